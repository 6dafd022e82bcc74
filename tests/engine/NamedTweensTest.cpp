// The second tween facility: named arguments, to and from, only the named axes, delay, loop
// modes, and removal from the object.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/NamedTweens.h"
#include "runtime/Runtime.h"
#include "support/Assertions.h"
#include "support/Harness.h"

namespace {

using rt::TweenArgs;
using testing_support::Harness;
using testing_support::near;

// An object at (10, 20, 30), turned 15 degrees, under a parent at (1000, 0, 0).
struct Stage {
    // Must stay the first member: the two references below are initialised from its runtime, and
    // members are initialised in order of declaration.
    Harness h;
    rt::GameObject& parent;
    rt::GameObject& obj;
    Stage() : parent(h.rt().createObject("parent")), obj(h.rt().createObject("obj", &parent)) {
        // The offset separates world from local coordinates: the object's local x of 10 is 1010 in
        // the world. The parent is neither turned nor scaled, so the other axes read the same in
        // both.
        parent.transform().setLocalPosition({1000, 0, 0});
        obj.transform().setLocalPosition({10, 20, 30});
        obj.transform().setLocalEulerAngles({0, 0, 15});
    }
};

using Start = rt::TweenHandle (*)(rt::GameObject&, const TweenArgs&);
// Selects which transform value a case compares, since a move may be given in world or in local
// coordinates.
enum class Read { LocalPosition, Position, LocalEuler, LocalScale };

rt::Vec3 read(const Stage& s, Read r) {
    const rt::Transform& t = s.obj.transform();
    switch (r) {
        case Read::LocalPosition:
            return t.localPosition();
        case Read::Position:
            return t.position();
        case Read::LocalEuler:
            return t.localEulerAngles();
        case Read::LocalScale:
            return t.localScale();
    }
    // Reached only if the value is none of the enumerators; it keeps every path returning a value.
    return {};
}

struct NamedCase {
    const char* name;
    Start start;
    TweenArgs args;
    Read read;
    rt::Vec3 atOnce;  // right after the call, before any frame
    // Compared 1.5 s after the call, which is longer than the default duration of one second.
    rt::Vec3 atEnd;
};

class NamedTween : public ::testing::TestWithParam<NamedCase> {};

// The same steps serve both directions. A "to" tween must leave the object untouched at first and
// end on the named value; a "from" tween must jump to the named value at once and end where the
// object stood before the call.
TEST_P(NamedTween, ChangesOnlyTheNamedAxesAndEndsOnTheValue) {
    const NamedCase& c = GetParam();
    Stage s;
    c.start(s.obj, c.args);
    EXPECT_TRUE(near(c.atOnce, read(s, c.read))) << "at once";
    // Holds for the case that names no axis as well: such a tween moves nothing but still counts
    // as running until its time is up.
    EXPECT_EQ(1, rt::named::count(s.obj));
    s.h.seconds(0.5);
    s.h.seconds(1);
    EXPECT_TRUE(near(c.atEnd, read(s, c.read))) << "at the end";
    EXPECT_EQ(0, rt::named::count(s.obj));
}

// Moves are in world coordinates unless "islocal" is set: MoveToX goes from 1010 to 1100, while
// MoveToLocal goes from 10 to 100. MoveFromX swaps the roles, starting at 1500 and returning to
// 1010. Axes left out of the arguments keep their value, as y and z do in these three.
INSTANTIATE_TEST_SUITE_P(Cases, NamedTween,
                         ::testing::Values(NamedCase{"MoveToX",
                                                     rt::named::moveTo,
                                                     {{"x", 1100.f}},
                                                     Read::Position,
                                                     {1010, 20, 30},
                                                     {1100, 20, 30}},
                                           NamedCase{"MoveToYZ",
                                                     rt::named::moveTo,
                                                     {{"y", -5.f}, {"z", 0.f}},
                                                     Read::Position,
                                                     {1010, 20, 30},
                                                     {1010, -5, 0}},
                                           NamedCase{"MoveToLocal",
                                                     rt::named::moveTo,
                                                     {{"x", 100.f}, {"islocal", true}},
                                                     Read::LocalPosition,
                                                     {10, 20, 30},
                                                     {100, 20, 30}},
                                           NamedCase{"MoveFromX",
                                                     rt::named::moveFrom,
                                                     {{"x", 1500.f}},
                                                     Read::Position,
                                                     {1500, 20, 30},
                                                     {1010, 20, 30}},
                                           NamedCase{"MoveFromLocalY",
                                                     rt::named::moveFrom,
                                                     {{"y", 0.f}, {"islocal", true}},
                                                     Read::LocalPosition,
                                                     {10, 0, 30},
                                                     {10, 20, 30}},
                                           NamedCase{"RotateToZ",
                                                     rt::named::rotateTo,
                                                     {{"z", 90.f}},
                                                     Read::LocalEuler,
                                                     {0, 0, 15},
                                                     {0, 0, 90}},
                                           NamedCase{"RotateFromZ",
                                                     rt::named::rotateFrom,
                                                     {{"z", 90.f}, {"islocal", true}},
                                                     Read::LocalEuler,
                                                     {0, 0, 90},
                                                     {0, 0, 15}},
                                           NamedCase{"ScaleToXY",
                                                     rt::named::scaleTo,
                                                     {{"x", 2.f}, {"y", 3.f}},
                                                     Read::LocalScale,
                                                     {1, 1, 1},
                                                     {2, 3, 1}},
                                           NamedCase{"ScaleFromX",
                                                     rt::named::scaleFrom,
                                                     {{"x", 0.f}},
                                                     Read::LocalScale,
                                                     {0, 1, 1},
                                                     {1, 1, 1}},
                                           NamedCase{"NoAxisNamedMovesNothing",
                                                     rt::named::moveTo,
                                                     {{"time", 0.5f}},
                                                     Read::LocalPosition,
                                                     {10, 20, 30},
                                                     {10, 20, 30}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(NamedTweens, DefaultsToOneSecondOfOutExpo) {
    Stage s;
    // Starting from zero makes x equal to 100 times the eased progress.
    s.obj.transform().setLocalPosition({});
    rt::named::moveTo(s.obj, {{"x", 100.f}, {"islocal", true}});
    s.h.rt().step(0.25);
    // The expected value comes from the library's own ease function, so this pins down which curve
    // and duration are the defaults, not the shape of the curve. A quarter of a second is progress
    // 0.25 only if the duration is one second.
    EXPECT_NEAR(100 * rt::ease(rt::Ease::OutExpo, 0.25f), s.obj.transform().localPosition().x,
                1e-3f);
    s.h.rt().step(0.75);
    // Compared exactly: the last step must land on the target itself, without a rounding
    // remainder.
    EXPECT_EQ(100.f, s.obj.transform().localPosition().x);
    EXPECT_EQ(0, rt::named::count(s.obj));
}

TEST(NamedTweens, TimeEaseAndDelayAreTaken) {
    Stage s;
    s.obj.transform().setLocalPosition({});
    rt::named::moveTo(s.obj, {{"x", 100.f},
                              {"islocal", true},
                              {"time", 2.f},
                              {"delay", 0.5f},
                              {"easetype", rt::Ease::Linear}});
    // Stops 0.05 s short of the 0.5 s delay.
    s.h.seconds(0.45);
    EXPECT_EQ(0.f, s.obj.transform().localPosition().x) << "still in the delay";
    // Total time is now 1.5 s. Less the 0.5 s delay, that is 1 s of a 2 s linear move, so x is
    // half of 100.
    s.h.seconds(1.05);
    EXPECT_NEAR(50.f, s.obj.transform().localPosition().x, 1e-2f);
    // Brings the total to 2.5 s, the delay plus the full duration.
    s.h.seconds(1);
    EXPECT_EQ(100.f, s.obj.transform().localPosition().x);
}

TEST(NamedTweens, FromTweenJumpsAtOnceAndWaitsOutItsDelayThere) {
    Stage s;
    // The delay holds back the movement but not the jump to the starting value, so the object
    // waits at 300 and not at its old place.
    rt::named::moveFrom(s.obj, {{"y", 300.f}, {"islocal", true}, {"delay", 1.f}});
    EXPECT_EQ(300.f, s.obj.transform().localPosition().y);
    s.h.seconds(0.9);
    EXPECT_EQ(300.f, s.obj.transform().localPosition().y);
    // 2.4 s in total, past the 1 s delay and the default 1 s of movement, so y is back at the 20
    // it had before the call.
    s.h.seconds(1.5);
    EXPECT_EQ(20.f, s.obj.transform().localPosition().y);
}

struct LoopCase {
    const char* name;
    rt::LoopType loop;
    // Seconds after the start, reached in a single step.
    float at;
    float expectedX;  // linear 0 -> 100 over 1 s
};

class NamedLoop : public ::testing::TestWithParam<LoopCase> {};

// Loop starts again from 0 on each pass: at 3.25 s three passes are over and the fourth is a
// quarter done, giving 25. PingPong turns round instead: at 1.25 s it is a quarter of the way
// back, giving 75, and at 2.25 s it is going forward again, giving 25.
TEST_P(NamedLoop, RepeatsForEver) {
    const LoopCase& c = GetParam();
    Stage s;
    s.obj.transform().setLocalPosition({});
    rt::named::moveTo(
        s.obj,
        {{"x", 100.f}, {"islocal", true}, {"easetype", rt::Ease::Linear}, {"looptype", c.loop}});
    // One large step may cross several ends of the range, so the time left over must be carried
    // into the pass it falls in and not dropped at the first end.
    s.h.rt().step(c.at);
    EXPECT_NEAR(c.expectedX, s.obj.transform().localPosition().x, 1e-3f);
    // Twenty more seconds are far beyond the one-second pass, so a tween that ended after some
    // passes would show up in the count.
    s.h.seconds(20);
    EXPECT_EQ(1, rt::named::count(s.obj)) << "a looping tween never ends";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedLoop,
    ::testing::Values(LoopCase{"LoopRestarts", rt::LoopType::Loop, 1.5f, 50},
                      LoopCase{"LoopLate", rt::LoopType::Loop, 3.25f, 25},
                      LoopCase{"PingPongReturns", rt::LoopType::PingPong, 1.25f, 75},
                      LoopCase{"PingPongAgain", rt::LoopType::PingPong, 2.25f, 25}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NamedTweens, StopLeavesTheObjectWhereItStands) {
    Stage s;
    rt::named::moveTo(s.obj,
                      {{"x", 500.f}, {"islocal", true}, {"looptype", rt::LoopType::PingPong}});
    // Lasts 3 s, so both tweens are still under way at 0.4 s and stop has two to report.
    rt::named::rotateTo(s.obj, {{"z", 180.f}, {"time", 3.f}});
    s.h.seconds(0.4);
    EXPECT_EQ(2, rt::named::stop(s.obj));
    // Read after the stop, so any later difference can only come from a tween that was still
    // driving the object.
    const rt::Vec3 where = s.obj.transform().localPosition();
    const rt::Vec3 turn = s.obj.transform().localEulerAngles();
    // Without this the checks below would also hold for a tween that never moved anything.
    EXPECT_NE(10.f, where.x) << "it had moved before the stop";
    s.h.seconds(2);
    EXPECT_EQ(where, s.obj.transform().localPosition());
    EXPECT_EQ(turn, s.obj.transform().localEulerAngles());
    EXPECT_EQ(0, rt::named::count(s.obj));
    // Stopping an object that has no named tweens is allowed and reports zero.
    EXPECT_EQ(0, rt::named::stop(s.obj));
}

// Fault: the count of an object's named tweens included its first-facility tweens.
TEST(NamedTweens, CountAndStopConcernNamedTweensOnly) {
    Stage s;
    // Runs beside the named move on the same object, so each count and return value of 1 below
    // shows that one facility leaves out the other's tweens.
    rt::TweenHandle action = rt::tween::localMoveY(s.obj, 400, 2);
    rt::named::moveTo(s.obj, {{"x", 500.f}, {"islocal", true}, {"time", 2.f}});
    EXPECT_EQ(1, rt::named::count(s.obj));
    s.h.seconds(0.5);
    EXPECT_EQ(1, rt::named::stop(s.obj));
    EXPECT_TRUE(action.running()) << "stop leaves first-facility tweens alone";
    // The named move has just been stopped, so a new named tween is needed to test the opposite
    // direction.
    rt::named::scaleTo(s.obj, {{"x", 2.f}, {"time", 2.f}});
    EXPECT_EQ(1, rt::tween::kill(s.obj));
    EXPECT_EQ(1, rt::named::count(s.obj)) << "kill leaves named tweens alone";
    // Longer than the 2 s of the scaling. Reaching the target shows that kill left the tween
    // working, not merely counted.
    s.h.seconds(3);
    EXPECT_EQ(2.f, s.obj.transform().localScale().x);
}

TEST(NamedTweens, DestroyedObjectDropsItsNamedTweens) {
    Stage s;
    // A looping tween never finishes by itself, so a running count of zero can only be the result
    // of the destruction.
    rt::named::moveTo(s.obj, {{"x", 500.f}, {"looptype", rt::LoopType::Loop}});
    s.h.frame();
    // Destroys the parent, not the animated object, so the clean-up must also reach tweens on
    // children.
    s.h.rt().destroy(s.parent);
    s.h.frames(2);
    EXPECT_EQ(0, s.h.rt().tweens().runningCount());
    // The frames after the destruction must not record an error either, for instance from a tween
    // updating an object that is gone.
    EXPECT_TRUE(s.h.errors().empty());
}

TEST(NamedTweens, ArgumentsTakeTheLastValueAndFallBackOnTheWrongKind) {
    // "time" and "easetype" deliberately hold values of the wrong kind, a flag and a number, for
    // the fallback checks below.
    TweenArgs args{{"x", 1.f}, {"time", true}, {"easetype", 3.f}};
    // Setting "x" again replaces the 1 given above, and the calls can be chained.
    args.set("x", 5.f).set("islocal", true);
    EXPECT_EQ(5.f, args.number("x", 0));
    EXPECT_EQ(1.f, args.number("time", 1)) << "a flag is not a number";
    // A plain number is not converted into an easing; the caller's fallback is returned.
    EXPECT_EQ(rt::Ease::OutExpo, args.easing("easetype", rt::Ease::OutExpo));
    EXPECT_TRUE(args.flag("islocal", false));
    EXPECT_FALSE(args.has("y"));
    // An absent name gives the fallback as well, so readers need not call has() first.
    EXPECT_EQ(rt::LoopType::None, args.loop("looptype", rt::LoopType::None));
}

}  // namespace
