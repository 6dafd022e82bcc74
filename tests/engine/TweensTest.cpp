// Tweens of the first facility: end values written exactly however the time is cut into
// frames, one completion each in the order the tweens ended, kill, and the things completions
// may do (start tweens, destroy targets, kill tweens, load scenes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"
#include "support/Assertions.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Lines = std::vector<std::string>;
using Values = std::vector<float>;

// Flattens a vector so that three-part and single-number tweens share one result type. Comparing
// two such lists is exact, with no tolerance.
Values values(rt::Vec3 v) {
    return {v.x, v.y, v.z};
}

// One scene object with every tweenable component, at a known start.
struct Stage {
    // The harness must stay the first member. The references below are initialised from its
    // runtime in declaration order, with parent before obj and obj before its components, and
    // members are destroyed in reverse.
    Harness h;
    rt::GameObject& parent;
    rt::GameObject& obj;
    rt::Image& image;
    rt::SpriteRenderer& sprite;
    rt::Text& text;
    rt::AudioSource& source;
    // The expected values in the table of kinds lean on these start values: a tween of x alone
    // must leave y at 7 and z at 3. The parent's offset and 30 degree turn make local and world
    // values differ, so a tween that mixes up the two spaces is noticed.
    Stage()
        : parent(h.rt().createObject("parent")),
          obj(h.rt().createObject("obj", &parent)),
          image(obj.addComponent<rt::Image>()),
          sprite(obj.addComponent<rt::SpriteRenderer>()),
          text(obj.addComponent<rt::Text>()),
          source(obj.addComponent<rt::AudioSource>()) {
        parent.transform().setLocalPosition({100, -50, 0});
        parent.transform().setLocalEulerAngles({0, 0, 30});
        obj.transform().setLocalPosition({10, 7, 3});
        obj.transform().setLocalEulerAngles({0, 0, 20});
    }
};

// ---- every kind of tween ends exactly on its value, whatever the frames ----

struct TweenKind {
    const char* name;
    // Takes the stage as an argument instead of holding one, so that the same entry can be started
    // on a fresh stage for each framing.
    std::function<rt::TweenHandle(Stage&)> start;
    std::function<Values(Stage&)> read;
    Values expected;  // empty: compare across framings only (world values through a parent)
};

const std::vector<TweenKind> kKinds = {
    {"LocalMove",
     [](Stage& s) {
         return rt::tween::localMove(s.obj, {120, -40, 5}, 1);
     },
     [](Stage& s) { return values(s.obj.transform().localPosition()); },
     {120, -40, 5}},
    {"LocalMoveX",
     [](Stage& s) { return rt::tween::localMoveX(s.obj, 120, 1); },
     [](Stage& s) { return values(s.obj.transform().localPosition()); },
     {120, 7, 3}},
    {"LocalMoveY",
     [](Stage& s) { return rt::tween::localMoveY(s.obj, -33, 1); },
     [](Stage& s) { return values(s.obj.transform().localPosition()); },
     {10, -33, 3}},
    {"Move",
     [](Stage& s) {
         // Under a turned parent the world point is stored as a rounded local one, so reading it
         // back need not give these exact numbers. What is checked is that each framing gives the
         // same result.
         return rt::tween::move(s.obj, {-300, 200, 0}, 1);
     },
     [](Stage& s) { return values(s.obj.transform().position()); },
     {}},
    {"MoveX",
     [](Stage& s) { return rt::tween::moveX(s.obj, -300, 1); },
     [](Stage& s) { return values(s.obj.transform().position()); },
     {}},
    {"Rotate",
     [](Stage& s) {
         return rt::tween::rotate(s.obj, {0, 0, 270}, 1);
     },
     [](Stage& s) { return values(s.obj.transform().eulerAngles()); },
     {}},
    {"LocalRotate",
     [](Stage& s) {
         // The angle must be stored as given. Wrapping it to 160 would look the same on screen but
         // fail the exact comparison.
         return rt::tween::localRotate(s.obj, {0, 0, -200}, 1);
     },
     [](Stage& s) { return values(s.obj.transform().localEulerAngles()); },
     {0, 0, -200}},
    {"Scale",
     [](Stage& s) { return rt::tween::scale(s.obj, 2.5f, 1); },
     [](Stage& s) { return values(s.obj.transform().localScale()); },
     {2.5f, 2.5f, 2.5f}},
    {"ScaleY",
     [](Stage& s) { return rt::tween::scaleY(s.obj, 0.2f, 1); },
     [](Stage& s) { return values(s.obj.transform().localScale()); },
     {1, 0.2f, 1}},
    {"LocalJump",
     [](Stage& s) {
         // Three hops of height 80 on the way to the target. The hop height must be gone
         // completely at the end, leaving y at exactly -20.
         return rt::tween::localJump(s.obj, {300, -20, 0}, 80, 3, 1);
     },
     [](Stage& s) { return values(s.obj.transform().localPosition()); },
     {300, -20, 0}},
    {"Fill",
     [](Stage& s) { return rt::tween::fill(s.image, 0.25f, 1); },
     [](Stage& s) { return Values{s.image.fillAmount()}; },
     {0.25f}},
    {"FadeImage",
     [](Stage& s) { return rt::tween::fade(s.image, 0, 1); },
     [](Stage& s) { return Values{s.image.color.a}; },
     {0}},
    {"FadeSprite",
     [](Stage& s) { return rt::tween::fade(s.sprite, 0.3f, 1); },
     [](Stage& s) { return Values{s.sprite.color.a}; },
     {0.3f}},
    {"FadeText",
     [](Stage& s) { return rt::tween::fade(s.text, 0.6f, 1); },
     [](Stage& s) { return Values{s.text.color.a}; },
     {0.6f}},
    {"Volume",
     [](Stage& s) { return rt::tween::volume(s.source, 0.2f, 1); },
     [](Stage& s) { return Values{s.source.volume()}; },
     {0.2f}},
    {"LoopThreeTimes",
     [](Stage& s) { return rt::tween::localMoveX(s.obj, 50, 1).loops(3, rt::LoopType::Loop); },
     [](Stage& s) { return values(s.obj.transform().localPosition()); },
     {50, 7, 3}},
    {"PingPongTwiceEndsAtTheStart",
     [](Stage& s) { return rt::tween::localMoveX(s.obj, 50, 1).loops(2, rt::LoopType::PingPong); },
     [](Stage& s) { return values(s.obj.transform().localPosition()); },
     {10, 7, 3}},
    {"PingPongThriceEndsAtTheEnd",
     [](Stage& s) { return rt::tween::localMoveX(s.obj, 50, 1).loops(3, rt::LoopType::PingPong); },
     [](Stage& s) { return values(s.obj.transform().localPosition()); },
     {50, 7, 3}},
};

struct Framing {
    const char* name;
    std::vector<double> frames;  // frame lengths, repeated until the run is long enough
};

// Together these cover regular frames, one frame longer than the whole run, and uneven lengths
// that include an empty frame, in which no time passes.
const std::vector<Framing> kFramings = {
    {"Steady60", {1.0 / 60}},
    {"OneHugeFrame", {1000}},
    {"Ragged", {0.001, 0.05, 0.3, 1.0 / 60, 0.2, 0.0}},
    {"Steady30", {1.0 / 30}},
};

// Steps until the time is reached or passed, so the last frame may overshoot: OneHugeFrame takes a
// single step of 1000 s to cover 4 s. The lengths must not all be zero, or the loop would not end.
void run(Harness& h, const Framing& framing, double seconds) {
    double t = 0;
    for (std::size_t i = 0; t < seconds; ++i) {
        const double dt = framing.frames[i % framing.frames.size()];
        h.rt().step(dt);
        t += dt;
    }
}

class TweenEnd : public ::testing::TestWithParam<TweenKind> {};

// Each framing gets its own stage, so nothing carries over except the end value of the first
// framing, which the later ones must match bit for bit.
TEST_P(TweenEnd, IsExactAndTheSameForEveryFramingWithOneCompletion) {
    const TweenKind& kind = GetParam();
    Values first;
    for (const Framing& framing : kFramings) {
        SCOPED_TRACE(std::string("framing ") + framing.name);
        Stage s;
        int completions = 0;
        Values atCompletion;
        // InOutBack swings past both ends on its way, so the last eased sample before the end can
        // lie beyond the target. The exact end value has to be written as such.
        kind.start(s).ease(rt::Ease::InOutBack).delay(0.25f).onComplete([&] {
            ++completions;
            // Read inside the callback, because a value written only after the completion would
            // still look right once the run is over.
            atCompletion = kind.read(s);
        });
        // Four seconds cover the longest kind, which takes a delay of 0.25 s and three loops of 1
        // s, or 3.25 s.
        run(s.h, framing, 4);
        EXPECT_EQ(1, completions);
        const Values end = kind.read(s);
        EXPECT_EQ(end, atCompletion) << "the completion sees the end value";
        if (!kind.expected.empty()) {
            EXPECT_EQ(kind.expected, end);
        }
        // The first framing sets the reference. Every reader returns at least one number, so an
        // empty list can only mean that no framing has run yet.
        if (first.empty()) {
            first = end;
        } else {
            EXPECT_EQ(first, end) << "the end value must not depend on the frames";
        }
        EXPECT_EQ(0, s.h.rt().tweens().runningCount());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenEnd, ::testing::ValuesIn(kKinds),
                         [](const auto& p) { return std::string(p.param.name); });

// Fault: a world-space tween of a child ended off its world point when a tween of its parent
// stepped after it in the same pass; in one long frame, by the parent's whole motion.
TEST(Tweens, TenSecondsInOneFrameOrInSixHundredEndTheSame) {
    // Plays the same ten seconds in the given number of frames and returns the world values of the
    // child with the local position of its parent. With 600 frames each step is 1/60 s.
    auto runFor = [](int frames) {
        Stage s;
        // The child's world move is started before the parent's jump. If tweens are stepped in
        // that order, the world point is turned into a local one while the parent is still at its
        // old place, and has to be brought up to date after the parent moves.
        rt::tween::move(s.obj, {-321.5f, 77.25f, 4}, 10).ease(rt::Ease::OutElastic);
        rt::tween::localJump(s.parent, {40, 40, 0}, 120, 4, 10).ease(rt::Ease::InOutSine);
        rt::tween::rotate(s.obj, {0, 0, -135}, 10);
        for (int i = 0; i < frames; ++i) s.h.rt().step(10.0 / frames);
        return Values{s.obj.transform().position().x, s.obj.transform().position().y,
                      s.obj.transform().eulerAngles().z, s.parent.transform().localPosition().x,
                      s.parent.transform().localPosition().y};
    };
    EXPECT_EQ(runFor(1), runFor(600));
}

// Three levels move at once, two of them towards world values. The tweens are started from the
// leaf upwards, so each world tween comes before the tweens of the ancestors it depends on.
TEST(Tweens, WorldTweensEndOnTheirWorldValuesWhileTheParentsMoveToo) {
    Stage s;
    rt::GameObject& child = s.h.rt().createObject("child", &s.obj);
    rt::tween::move(child, {-300, 200, 0}, 1);
    rt::tween::rotate(child, {0, 0, 10}, 1);
    rt::tween::move(s.obj, {50, 50, 0}, 1);          // the parent, in world space
    rt::tween::localRotate(s.parent, {0, 0, 0}, 1);  // the grandparent, in its own space
    rt::tween::localMove(s.parent, {-80, 30, 0}, 1);
    s.h.seconds(1.5);
    EXPECT_TRUE(testing_support::near({-300, 200, 0}, child.transform().position()));
    EXPECT_TRUE(testing_support::near({50, 50, 0}, s.obj.transform().position()));
    EXPECT_NEAR(10.f, child.transform().eulerAngles().z, 1e-3f);
}

// The turn combined with uneven scale means the world point has to go through the full inverse of
// the parent. The tolerance allows for rounding on the way into local space and back.
TEST(Tweens, WorldMoveEndsAtItsWorldPointUnderATurnedScaledParent) {
    Stage s;
    s.parent.transform().setLocalScale({2, 0.5f, 1});
    rt::tween::move(s.obj, {-300, 200, 0}, 1);
    s.h.seconds(1.5);
    const rt::Vec3 p = s.obj.transform().position();
    EXPECT_NEAR(-300.f, p.x, 1e-3f);
    EXPECT_NEAR(200.f, p.y, 1e-3f);
}

// The expected frame is the runtime's frame count as seen from inside the completion, counted from
// 1 for the first step.
struct ZeroCase {
    const char* name;
    float delay;
    double frame;
    std::uint64_t expectedFrame;
};

class ZeroDuration : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroDuration, JumpsToTheEndAndCompletesOnce) {
    const ZeroCase& c = GetParam();
    Stage s;
    std::vector<std::uint64_t> completedAt;
    rt::tween::localMove(s.obj, {1, 2, 3}, 0).delay(c.delay).onComplete([&] {
        completedAt.push_back(s.h.rt().time().frameCount);
    });
    // Far more frames than the tween needs, so a second completion would show up as an extra entry
    // in the list.
    for (int i = 0; i < 120; ++i) s.h.rt().step(c.frame);
    // The braces build a list with one element, so this checks the number of completions and their
    // frame together. A delay of 0.5 s at 1/60 s gives frame 30, a 100 s frame covers the delay in
    // frame 1, and an empty frame still completes a tween that has no time left.
    EXPECT_EQ(std::vector<std::uint64_t>{c.expectedFrame}, completedAt);
    EXPECT_EQ((rt::Vec3{1, 2, 3}), s.obj.transform().localPosition());
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroDuration,
                         ::testing::Values(ZeroCase{"NoDelay", 0, 1.0 / 60, 1},
                                           ZeroCase{"Delayed", 0.5f, 1.0 / 60, 30},
                                           ZeroCase{"DelayedHugeFrame", 0.5f, 100, 1},
                                           ZeroCase{"EmptyFrames", 0, 0, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- order of completions ----

// Fault: when one long frame ran past the ends of several tweens, their completions ran in
// the order the tweens were started, not the order they ended.
TEST(Tweens, CompletionsRunInTheOrderTheTweensEndedAlsoInOneHugeFrame) {
    // At 1/60 s the tweens end mostly in different frames, at 0.1 s some share a frame, and at 100
    // s all of them end in one. The order must be the same each time.
    for (const double frame : {1.0 / 60, 0.1, 100.0}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Stage s;
        Lines order;
        // The returned callback keeps the label pointer by value and refers to the list outside,
        // so it stays valid after this helper has returned.
        auto note = [&](const char* what) { return [&order, what] { order.push_back(what); }; };
        rt::tween::localMoveX(s.obj, 5, 0.3f).onComplete(note("0.3 s"));
        rt::tween::fade(s.image, 0, 0.1f).onComplete(note("0.1 s"));
        rt::tween::scale(s.obj, 2, 0.1f).delay(0.1f).onComplete(note("0.1 s after 0.1 s"));
        rt::tween::fill(s.image, 0, 0).onComplete(note("at once"));
        rt::tween::fade(s.sprite, 0, 0.1f).onComplete(note("0.1 s too"));
        // Loops count towards the end time: 3 * 0.05 = 0.15 s, between the tweens ending at 0.1 s
        // and the one ending at 0.2 s after its delay. The two that end at 0.1 s tie, and the one
        // started first goes first.
        rt::tween::volume(s.source, 0, 0.05f).loops(3).onComplete(note("3 x 0.05 s"));
        for (int i = 0; i < 40; ++i) s.h.rt().step(frame);
        EXPECT_EQ(
            (Lines{"at once", "0.1 s", "0.1 s too", "3 x 0.05 s", "0.1 s after 0.1 s", "0.3 s"}),
            order);
    }
}

TEST(Tweens, ChainOfDozensOfTweensEachStartedByTheLastCompletion) {
    Stage s;
    constexpr int kLinks = 40;
    std::vector<std::uint64_t> frames;
    // Starts tween number i, whose completion starts the next one. The inner callback needs its
    // own copy of i, because the parameter is gone by the time it runs; the function itself is
    // held by reference and must outlive the chain.
    std::function<void(int)> link = [&](int i) {
        rt::tween::localMoveX(s.obj, static_cast<float>(10 * (i + 1)), 0.1f)
            .ease(rt::Ease::Linear)
            .onComplete([&, i] {
                frames.push_back(s.h.rt().time().frameCount);
                EXPECT_EQ(static_cast<float>(10 * (i + 1)), s.obj.transform().localPosition().x);
                if (i + 1 < kLinks) link(i + 1);
            });
    };
    link(0);
    // Forty links of 0.1 s take 4 s, so this leaves ample time for the chain to run out.
    s.h.seconds(10);
    ASSERT_EQ(static_cast<std::size_t>(kLinks), frames.size());
    // Each link starts counting in the pass after the one that started it: six frames each.
    for (int i = 0; i < kLinks; ++i) EXPECT_EQ(static_cast<std::uint64_t>(6 * (i + 1)), frames[i]);
    EXPECT_EQ(10.f * kLinks, s.obj.transform().localPosition().x);
    EXPECT_EQ(0, s.h.rt().tweens().runningCount());
}

TEST(Tweens, HugeFramesAdvanceAChainOneLinkPerFrame) {
    Stage s;
    int done = 0;
    // Counts a completion and, for the first four, starts another tween towards the new count. The
    // fifth starts nothing, so the last target is 4.
    std::function<void()> next = [&] {
        if (++done < 5) rt::tween::localMoveX(s.obj, static_cast<float>(done), 1).onComplete(next);
    };
    rt::tween::localMoveX(s.obj, 0, 1).onComplete(next);
    for (int i = 0; i < 5; ++i) {
        // The frame is a hundred times as long as a tween, but the time left over is not passed on
        // to the tween started by the completion. Otherwise the whole chain would finish in the
        // first frame.
        s.h.rt().step(100);
        EXPECT_EQ(i + 1, done) << "after huge frame " << i;
    }
    EXPECT_EQ(4.f, s.obj.transform().localPosition().x);
}

// ---- kill ----

TEST(Tweens, KillStopsWhereTheObjectStandsWithoutCompletion) {
    Stage s;
    int completions = 0;
    // Two tweens act on the transform and one on the image component, each halfway through when
    // the killing starts. All three share one counter, so the total tells whether a killed tween
    // still completed.
    rt::TweenHandle move =
        rt::tween::localMove(s.obj, {500, 0, 0}, 1).onComplete([&] { ++completions; });
    rt::TweenHandle spin =
        rt::tween::localRotate(s.obj, {0, 0, 90}, 1).onComplete([&] { ++completions; });
    rt::TweenHandle fade = rt::tween::fade(s.image, 0, 1).onComplete([&] { ++completions; });
    s.h.seconds(0.5);
    EXPECT_TRUE(move.running());
    move.kill();
    EXPECT_FALSE(move.running());
    const rt::Vec3 where = s.obj.transform().localPosition();
    // The returned count covers tweens still alive. The move was already killed through its
    // handle, so it is not counted again.
    EXPECT_EQ(1, rt::tween::kill(s.obj)) << "only the rotation was left on the transform";
    EXPECT_FALSE(spin.running());
    EXPECT_TRUE(fade.running()) << "killing the object's tweens leaves its components' tweens";
    // Long enough for all three to have ended if they were still running.
    s.h.seconds(1);
    EXPECT_EQ(where, s.obj.transform().localPosition());
    EXPECT_EQ(1, completions) << "only the fade completed";
    EXPECT_EQ(0, rt::tween::kill(s.obj));
    EXPECT_EQ(0, rt::tween::kill(s.image));
    move.kill();  // killing again, or after the end, is harmless
    // A handle that was never given a tween accepts kill and reports that it is not running.
    rt::TweenHandle().kill();
    EXPECT_FALSE(rt::TweenHandle().running());
}

TEST(Tweens, CompletionMayKillOtherTweensIncludingOnesEndingInTheSamePass) {
    Stage s;
    Lines order;
    // Declared before the first tween so that its completion can refer to them. They are filled in
    // further down, which is soon enough because the callback runs during a later step.
    rt::TweenHandle later, sameFrame;
    rt::tween::localMoveX(s.obj, 1, 0.5f).onComplete([&] {
        order.push_back("first");
        later.kill();
        sameFrame.kill();
    });
    // Ends at 0.5 s like the first tween but was started after it, so its completion is next in
    // line when the first one kills it. A pass that had already settled on its list of completions
    // would still run it.
    sameFrame = rt::tween::fade(s.image, 0, 0.5f).onComplete([&] { order.push_back("same"); });
    later = rt::tween::fade(s.sprite, 0, 2).onComplete([&] { order.push_back("later"); });
    s.h.seconds(3);
    EXPECT_EQ(Lines{"first"}, order);
    EXPECT_EQ(0, s.h.rt().tweens().runningCount());
}

// ---- completions and destroyed targets ----

enum class Kill { Deferred, AtOnce };

class CompletionDestroysTheTarget : public ::testing::TestWithParam<Kill> {};

TEST_P(CompletionDestroysTheTarget, OtherTweensOfItEndSilently) {
    Stage s;
    int others = 0;
    // The stage's own reference to obj must not be used once the object is gone. This handle can
    // still be asked, and then turns false.
    rt::Handle<rt::GameObject> obj(&s.obj);
    rt::tween::localMoveX(s.obj, 50, 0.5f).onComplete([&] {
        GetParam() == Kill::AtOnce ? s.h.rt().destroyImmediate(*obj.get())
                                   : s.h.rt().destroy(*obj.get());
    });
    // This tween of the transform and the fade of the image below would complete at 2 s, well
    // inside the 3 s run, if they survived the object they act on.
    rt::tween::localRotate(s.obj, {0, 0, 90}, 2).onComplete([&] { ++others; });
    rt::tween::fade(s.image, 0, 2).onComplete([&] { ++others; });
    s.h.seconds(3);
    EXPECT_FALSE(obj);
    EXPECT_EQ(0, others);
    EXPECT_EQ(0, s.h.rt().tweens().runningCount());
    EXPECT_TRUE(s.h.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionDestroysTheTarget,
                         ::testing::Values(Kill::Deferred, Kill::AtOnce), [](const auto& p) {
                             return std::string(p.param == Kill::AtOnce ? "AtOnce" : "Deferred");
                         });

// Both tweens end at 0.5 s in the same pass, and the first completion removes the target of the
// second. The runtime has to look at the target again just before running each completion.
TEST(Tweens, CompletionDestroyingAnotherTargetAtOnceCancelsItsCompletionInTheSamePass) {
    Stage s;
    rt::GameObject& other = s.h.rt().createObject("other");
    Lines order;
    rt::tween::localMoveX(s.obj, 50, 0.5f).onComplete([&] {
        order.push_back("first");
        s.h.rt().destroyImmediate(other);
    });
    rt::tween::localMoveX(other, 50, 0.5f).onComplete([&] { order.push_back("other"); });
    s.h.seconds(1);
    EXPECT_EQ(Lines{"first"}, order);
}

TEST(Tweens, DestroyedTargetDropsItsTweensSilently) {
    Stage s;
    int completions = 0;
    rt::GameObject& doomed = s.h.rt().createObject("doomed");
    rt::tween::localMoveX(doomed, 50, 1).onComplete([&] { ++completions; });
    rt::tween::fill(s.image, 0, 1).onComplete([&] { ++completions; });
    rt::tween::localMoveX(s.obj, 80, 1).onComplete([&] { ++completions; });
    s.h.seconds(0.5);
    // One target goes at once and the other, a single component, goes through the deferred
    // destroy. Three tweens were running, and only the one on obj may be left after both are gone.
    s.h.rt().destroyImmediate(doomed);
    s.h.rt().destroy(s.image);
    const float xBefore = s.obj.transform().localPosition().x;
    s.h.frames(2);  // the image goes at the end of the first; its tween ends in the next
    EXPECT_EQ(1, s.h.rt().tweens().runningCount());
    EXPECT_GT(s.obj.transform().localPosition().x, xBefore) << "the others go on";
    s.h.seconds(1);
    EXPECT_EQ(1, completions);
    EXPECT_TRUE(s.h.errors().empty());
}

// ---- shapes of motion ----

TEST(Tweens, LocalJumpRisesByItsHeightMidwayAndLandsExactly) {
    // Each hop is a parabola over its share of the run. With one jump, a quarter of the way gives
    // 4 * 80 * 0.25 * 0.75 = 60. With two jumps, 0.25 s is the top of the first and 0.5 s is the
    // landing between them. With three, 0.5 s is the top of the second.
    struct JumpCase {
        int jumps;
        float at;         // seconds into a 1 s linear jump
        float expectedY;  // above the straight line from (0, 0) to (200, 0)
    };
    for (const JumpCase& c : {JumpCase{1, 0.5f, 80}, JumpCase{1, 0.25f, 60}, JumpCase{2, 0.25f, 80},
                              JumpCase{2, 0.5f, 0}, JumpCase{3, 0.5f, 80}}) {
        SCOPED_TRACE(std::to_string(c.jumps) + " jumps at " + std::to_string(c.at) + " s");
        Stage s;
        s.obj.transform().setLocalPosition({});
        rt::tween::localJump(s.obj, {200, 0, 0}, 80, c.jumps, 1).ease(rt::Ease::Linear);
        s.h.rt().step(c.at);
        EXPECT_NEAR(200 * c.at, s.obj.transform().localPosition().x, 1e-3f);
        EXPECT_NEAR(c.expectedY, s.obj.transform().localPosition().y, 1e-2f);
        // The sample times are exact in binary, so the two steps add up to exactly 1 s and the
        // jump lands in this frame.
        s.h.rt().step(1 - c.at);
        EXPECT_EQ((rt::Vec3{200, 0, 0}), s.obj.transform().localPosition());
    }
    // With the default easing the peak still reaches the jump height.
    Stage s;
    s.obj.transform().setLocalPosition({});
    rt::tween::localJump(s.obj, {200, 0, 0}, 80, 1, 1);
    float peak = 0;
    // Seventy frames run a little past the 1 s jump. The height is sampled once per frame, and the
    // top can fall between two samples, hence the wide tolerance on the peak.
    for (int i = 0; i < 70; ++i) {
        s.h.frame();
        peak = std::max(peak, s.obj.transform().localPosition().y);
    }
    EXPECT_NEAR(80.f, peak, 0.5f);
    EXPECT_EQ((rt::Vec3{200, 0, 0}), s.obj.transform().localPosition());
}

// The turn goes by at most half a circle, and angles on the way may leave the 0 to 360 range: 350
// to 10 passes 360, and -170 to 170 passes -180. From 0 to 720 there is nothing to turn, so the
// angle stays at 0 and becomes 720 at the end.
TEST(Tweens, RotationTakesTheShortWayAndEndsOnTheValueGiven) {
    struct TurnCase {
        float from, to, midway;
    };
    for (const TurnCase& c : {TurnCase{350, 10, 360}, TurnCase{10, 350, 0}, TurnCase{0, 90, 45},
                              TurnCase{-170, 170, -180}, TurnCase{0, 720, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Stage s;
        s.obj.transform().setLocalEulerAngles({0, 0, c.from});
        rt::tween::localRotate(s.obj, {0, 0, c.to}, 1).ease(rt::Ease::Linear);
        s.h.rt().step(0.5);
        EXPECT_NEAR(c.midway, s.obj.transform().localEulerAngles().z, 1e-3f);
        s.h.rt().step(0.5);
        // Compared exactly, because going up from 350 by 20 degrees would otherwise end on 370
        // instead of the 10 that was asked for.
        EXPECT_EQ(c.to, s.obj.transform().localEulerAngles().z);
    }
}

TEST(Tweens, LoopsRestartAndPingPongsComeBack) {
    struct LoopCase {
        rt::LoopType type;
        float at, expectedX;  // linear 0 -> 100 over 1 s
    };
    // Loop starts each round at 0 again, so 2.5 s is halfway through the third. PingPong runs
    // every second round backwards: 1.25 s is a quarter of the way back, at 75, while 2.25 s is a
    // quarter of the way forward again, at 25.
    for (const LoopCase& c :
         {LoopCase{rt::LoopType::Loop, 1.25f, 25}, LoopCase{rt::LoopType::Loop, 2.5f, 50},
          LoopCase{rt::LoopType::PingPong, 0.5f, 50}, LoopCase{rt::LoopType::PingPong, 1.25f, 75},
          LoopCase{rt::LoopType::PingPong, 2.25f, 25}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " at " + std::to_string(c.at));
        Stage s;
        s.obj.transform().setLocalPosition({});
        int completions = 0;
        rt::tween::localMoveX(s.obj, 100, 1)
            .ease(rt::Ease::Linear)
            .loops(-1, c.type)
            .onComplete([&] { ++completions; });
        s.h.rt().step(c.at);
        EXPECT_NEAR(c.expectedX, s.obj.transform().localPosition().x, 1e-3f);
        s.h.seconds(30);
        EXPECT_EQ(0, completions) << "endless loops never complete";
        EXPECT_EQ(1, s.h.rt().tweens().runningCount());
    }
}

TEST(Tweens, FrozenTimeHoldsScaledTweensButNotRealTimeOnes) {
    Stage s;
    s.obj.transform().setLocalPosition({});
    rt::tween::localMoveX(s.obj, 100, 1).ease(rt::Ease::Linear);
    rt::tween::fade(s.image, 0, 1).ease(rt::Ease::Linear).realTime();
    s.h.seconds(0.5);
    // Stops scaled time halfway through both tweens. A quarter of a second later the move is still
    // at 50, while the real-time fade has reached 0.75 s and an alpha of 0.25.
    s.h.rt().time().timeScale = 0;
    s.h.seconds(0.25);
    EXPECT_NEAR(50.f, s.obj.transform().localPosition().x, 1e-3f);
    EXPECT_NEAR(0.25f, s.image.color.a, 1e-3f);
    s.h.seconds(5);
    EXPECT_NEAR(50.f, s.obj.transform().localPosition().x, 1e-3f);
    EXPECT_EQ(0.f, s.image.color.a);
    // At double speed a quarter of a second counts as half a second, just what the move still
    // needs to get from 50 to 100.
    s.h.rt().time().timeScale = 2;
    s.h.seconds(0.25);
    EXPECT_EQ(100.f, s.obj.transform().localPosition().x);
}

TEST(Tweens, StartValueIsReadWhenTheDelayRunsOut) {
    Stage s;
    s.obj.transform().setLocalPosition({});
    rt::tween::localMoveX(s.obj, 100, 1).ease(rt::Ease::Linear).delay(1);
    s.h.seconds(0.5);
    EXPECT_EQ(0.f, s.obj.transform().localPosition().x) << "nothing moves during the delay";
    // Moves the object while the delay is still running. The tween then goes from 60 to 100 and is
    // at 80 halfway; with the start value read at creation it would be at 50.
    s.obj.transform().setLocalPosition({60, 0, 0});
    s.h.seconds(1);  // half a second of the tween
    EXPECT_NEAR(80.f, s.obj.transform().localPosition().x, 1e-3f);
}

// Fault: a tween handle kept past its runtime reached into freed memory, or, since tween
// numbers started again at 1 in every runtime, killed a tween of the new runtime.
TEST(Tweens, HandleFromAnEarlierRuntimeTouchesNothingInANewOne) {
    rt::TweenHandle stale;
    {
        auto old = std::make_unique<Stage>();
        stale = rt::tween::localMoveX(old->obj, 100, 1);
        ASSERT_TRUE(stale.running());
    }
    // The first stage and its runtime are gone here, and the new one may get the same memory. Its
    // first tween is also the counterpart of the stale one, so neither an address nor a tween
    // number alone can tell them apart.
    auto fresh = std::make_unique<Stage>();
    rt::TweenHandle mine = rt::tween::localMoveX(fresh->obj, 100, 1);
    EXPECT_FALSE(stale.running());
    stale.kill();
    // Every setter on the stale handle has to do nothing. If one of them reached the new tween,
    // the 5 s delay or the three loops would keep it from finishing in the 1.5 s below.
    stale.ease(rt::Ease::Linear).delay(5).loops(3).realTime().onComplete([] {});
    EXPECT_TRUE(mine.running());
    fresh->h.seconds(1.5);
    EXPECT_EQ(100.f, fresh->obj.transform().localPosition().x);
}

}  // namespace
