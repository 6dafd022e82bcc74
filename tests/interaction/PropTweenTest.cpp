/*
 * Runs the mover, turner and scaler components on plain objects and compares the transform at
 * chosen moments of simulated time. Adding a component does not start its tween at once, so the
 * tests set its fields straight after addComponent and only then advance the harness. The calls in
 * rt::named count or stop the tweens running on an object, which shows whether a finished, looping
 * or removed tween is left behind.
 */
#include <gtest/gtest.h>

#include "engine/NamedTweens.h"
#include "interaction/EndPointMover.h"
#include "interaction/EndPointScaler.h"
#include "interaction/EndRotationTurner.h"
#include "support/Assertions.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

rt::Vec3 pos(rt::GameObject& o) {
    return o.transform().position();
}

TEST(EndPointMover, DefaultsMoveLinearlyInOneSecondToTheWorldOriginKeepingZ) {
    Harness h;
    auto& o = h.rt().createObject("Topping");
    o.transform().setPosition({200, -100, 7});
    o.addComponent<EndPointMover>();
    // Half of the default second covers half the way: x goes from 200 to 100 and y from -100 to
    // -50.
    h.seconds(0.5);
    EXPECT_TRUE(testing_support::near({100, -50, 7}, pos(o), 0.5f));
    h.seconds(0.5);
    EXPECT_TRUE(testing_support::near({0, 0, 7}, pos(o)));
    EXPECT_EQ(rt::named::count(o), 0);
}

TEST(EndPointMover, PlayOnceStartsNothing) {
    Harness h;
    auto& o = h.rt().createObject("Topping");
    o.transform().setPosition({50, 50, 0});
    // Set before the first frame, so the mover sees it when it would start. The wait is longer
    // than the default second, so a tween that ran would have reached the origin.
    o.addComponent<EndPointMover>().playOnce = true;
    h.seconds(1.5);
    EXPECT_EQ(pos(o), (rt::Vec3{50, 50, 0}));
}

TEST(EndPointMover, StartsOnlyWhenFirstEnabledAndOnlyOnce) {
    Harness h;
    auto& o = h.rt().createObject("Topping");
    auto& mover = o.addComponent<EndPointMover>();
    // Disabled before a frame has passed, so the mover has had no chance to start its tween.
    mover.setEnabled(false);
    mover.EndPoint = {100, 0, 0};
    mover.time = 0.5f;
    h.seconds(1);
    EXPECT_EQ(pos(o).x, 0) << "a disabled mover starts nothing";
    mover.setEnabled(true);
    h.frame();
    EXPECT_EQ(rt::named::count(o), 1);
    h.seconds(0.6);
    EXPECT_NEAR(pos(o).x, 100, 1e-3);
    // Moved off the end point so that a second tween would show: in 0.6 s, with a time of 0.5 s,
    // it would bring x back to 100.
    o.transform().setPosition({0, 0, 0});
    mover.setEnabled(false);
    mover.setEnabled(true);
    h.seconds(0.6);
    EXPECT_EQ(pos(o).x, 0) << "a second enabling starts nothing new";
}

TEST(EndPointMover, LocalEndPointFromTweenDelayAndEasing) {
    Harness h;
    auto& parent = h.rt().createObject("Shelf");
    parent.transform().setPosition({1000, 0, 0});
    auto& o = h.rt().createObject("Topping", &parent);
    o.transform().setLocalPosition({10, 20, 0});
    auto& mover = o.addComponent<EndPointMover>();
    // The parent stands at x 1000, so an end point taken in the world would give a local x of 110
    // - 1000 = -890.
    mover.islocal = true;
    // The tween runs backwards: from EndPoint to the place where the object stood when it started,
    // here {10, 20, 0}.
    mover.toTransform = EndPointMover::ToTransform::MoveFrom;
    mover.EndPoint = {110, 220, 0};
    mover.delay = 0.5f;
    mover.EaseType = rt::Ease::InQuad;
    h.frame();
    EXPECT_TRUE(testing_support::near({110, 220, 0}, o.transform().localPosition()))
        << "a from-tween puts the object at the end value at once";
    h.seconds(0.5);
    EXPECT_TRUE(testing_support::near({110, 220, 0}, o.transform().localPosition(), 1))
        << "nothing moves during the delay";
    h.seconds(0.5);
    // InQuad at half time (one frame more) has covered about a quarter of the way back; a
    // linear tween would be half way.
    EXPECT_NEAR(o.transform().localPosition().x, 110 - 25, 3);
    // The delay of 0.5 s and the default 1 s of movement are both over by now.
    h.seconds(0.5);
    EXPECT_TRUE(testing_support::near({10, 20, 0}, o.transform().localPosition()));
}

TEST(EndRotationTurner, FromTweenJumpsToTheEndRotationAndTurnsBack) {
    Harness h;
    auto& o = h.rt().createObject("Sign");
    o.transform().setEulerAngles({0, 0, 10});
    auto& turner = o.addComponent<EndRotationTurner>();
    turner.toTransform = EndRotationTurner::ToTransform::RotateFrom;
    turner.EndingRotation = {0, 0, 90};
    turner.time = 2;
    h.frame();
    EXPECT_NEAR(o.transform().eulerAngles().z, 90, 1);
    // Half of the 2 s covers half of the 80 degrees from 90 back to 10, which gives 50.
    h.seconds(1);
    EXPECT_NEAR(o.transform().eulerAngles().z, 50, 1);
    h.seconds(1);
    EXPECT_NEAR(o.transform().eulerAngles().z, 10, 1e-3);
}

TEST(EndPointScaler, ScalesXAndYOnlyAndDoesNothingWhenDisabled) {
    Harness h;
    auto& o = h.rt().createObject("Balloon");
    // The z of 3 differs from the z of 0 in EndPoint, so a scaler that wrote z as well would be
    // caught.
    o.transform().setLocalScale({1, 1, 3});
    auto& scaler = o.addComponent<EndPointScaler>();
    scaler.EndPoint = {2, 4, 0};
    auto& idle = h.rt().createObject("Idle");
    auto& off = idle.addComponent<EndPointScaler>();
    off.setEnabled(false);
    off.EndPoint = {5, 5, 5};
    h.seconds(1.1);
    EXPECT_TRUE(testing_support::near({2, 4, 3}, o.transform().localScale()));
    EXPECT_TRUE(testing_support::near({1, 1, 1}, idle.transform().localScale()));
}

// Loop starts again from 0 each second, so 2.75 s stands at 0.75 of the way, x 75. PingPong goes
// back on every second pass: 1.25 s is a quarter of the way back, x 75, and 2.25 s is a quarter
// into the third pass, x 25.
TEST(PropTweens, LoopModes) {
    struct Case {
        rt::LoopType loop;
        double at;
        float expectedX;
    };
    // A 1 s move from x 0 to x 100.
    const Case cases[] = {
        {rt::LoopType::None, 1.5, 100},     {rt::LoopType::Loop, 1.25, 25},
        {rt::LoopType::Loop, 2.75, 75},     {rt::LoopType::PingPong, 1.25, 75},
        {rt::LoopType::PingPong, 2.25, 25},
    };
    for (const Case& c : cases) {
        // A new harness for each case puts the object back at x 0 and the tween at its beginning.
        Harness h;
        auto& o = h.rt().createObject("Prop");
        auto& mover = o.addComponent<EndPointMover>();
        mover.EndPoint = {100, 0, 0};
        mover.loopType = c.loop;
        h.seconds(c.at);
        EXPECT_NEAR(pos(o).x, c.expectedX, 1)
            << "loop " << static_cast<int>(c.loop) << " at " << c.at;
        // A tween without a loop has ended by 1.5 s and is no longer counted; a looping one never
        // ends by itself.
        EXPECT_EQ(rt::named::count(o), c.loop == rt::LoopType::None ? 0 : 1);
    }
}

TEST(PropTweens, RemovingTheTweenLeavesTheObjectWhereItIs) {
    Harness h;
    auto& o = h.rt().createObject("Prop");
    auto& mover = o.addComponent<EndPointMover>();
    mover.EndPoint = {100, 0, 0};
    // PingPong would keep the object moving through the second that follows, so standing still
    // proves that the tween was removed.
    mover.loopType = rt::LoopType::PingPong;
    h.seconds(0.5);
    const rt::Vec3 at = pos(o);
    // The result is the number of tweens stopped, here the mover's one.
    EXPECT_EQ(rt::named::stop(o), 1);
    h.seconds(1);
    EXPECT_EQ(pos(o), at);
    EXPECT_EQ(rt::named::count(o), 0);
}

TEST(EndRotationTurner, ToTweenTurnsToTheEndRotation) {
    Harness h;
    auto& o = h.rt().createObject("Sign");
    o.transform().setEulerAngles({0, 0, 10});
    auto& turner = o.addComponent<EndRotationTurner>();
    turner.EndingRotation = {0, 0, 90};
    turner.time = 2;
    // The turn runs at 40 degrees a second, so one frame of it stays within the tolerance of 1.
    h.frame();
    EXPECT_NEAR(o.transform().eulerAngles().z, 10, 1) << "it starts where it stands";
    h.seconds(2);
    EXPECT_NEAR(o.transform().eulerAngles().z, 90, 1e-3);
}

TEST(EndPointScaler, FromTweenJumpsToTheEndScaleAndGrowsBack) {
    Harness h;
    auto& o = h.rt().createObject("Balloon");
    o.transform().setLocalScale({1, 1, 3});
    auto& scaler = o.addComponent<EndPointScaler>();
    scaler.toTransform = EndPointScaler::ToTransform::ScaleFrom;
    // The z of 0 must not be used: the object keeps its own z of 3 to the end.
    scaler.EndPoint = {0.2f, 0.2f, 0};
    h.frame();
    EXPECT_NEAR(o.transform().localScale().x, 0.2f, 0.05f);
    h.seconds(1.1);
    EXPECT_TRUE(testing_support::near({1, 1, 3}, o.transform().localScale()));
}

// Under a parent that stands elsewhere, the default end point is in the world, not the parent.
TEST(EndPointMover, TheEndPointIsInTheWorldUnlessLocal) {
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local ? "local" : "world");
        Harness h;
        auto& parent = h.rt().createObject("Shelf");
        parent.transform().setPosition({500, 300, 0});
        auto& o = h.rt().createObject("Topping", &parent);
        o.transform().setLocalPosition({0, 0, 2});
        auto& mover = o.addComponent<EndPointMover>();
        mover.EndPoint = {100, 50, 0};
        mover.islocal = local;
        h.seconds(1.1);
        // The local end point is added to the parent's place: 500 + 100 = 600 and 300 + 50 = 350.
        // In both cases z stays the object's own 2.
        const rt::Vec3 world = local ? rt::Vec3{600, 350, 2} : rt::Vec3{100, 50, 2};
        EXPECT_TRUE(testing_support::near(world, pos(o)));
    }
}

}  // namespace
