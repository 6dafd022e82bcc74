// Sequences: a flat chain of tweens, waits and calls on one owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "runtime/Runtime.h"
#include "support/Assertions.h"

namespace {

// Chains are built step by step on an owner, started, and then driven by stepping the runtime by
// hand. Callbacks append to the fixture's log, which shows which steps ran and in what order,
// while positions, fill and colour show how far a tween has got. Most lengths are chosen to fall
// on whole frames of 1/60 s, so a check one frame early and one on time pins down the moment a
// step ends.
constexpr double kFrame = 1.0 / 60;

struct SequenceTest : ::testing::Test {
    rt::Runtime rt;
    rt::GameObject& owner = rt.createObject("owner");
    rt::GameObject& prop = rt.createObject("prop");
    std::vector<std::string> log;

    // The text is copied into the callback, so it is still there when a step runs many frames
    // later. The fixture is held by pointer, so the callback is only good while the test is
    // running.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    void frames(int n, double seconds = kFrame) {
        for (int i = 0; i < n; ++i) rt.step(seconds);
    }
};

TEST_F(SequenceTest, StepsRunInOrderOnTheClock) {
    rt::Sequence(owner)
        .call(note("start"))
        .localMove(prop, {60, 0, 0}, 1.f, rt::Ease::Linear)
        .call(note("moved"))
        .wait(0.5f)
        .call(note("waited"))
        .start();
    frames(30);  // half way through the move
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(prop.transform().localPosition().x, 30, 0.01);
    // Frame 60 completes the 1 s move, and the call behind it runs in the same frame.
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "moved"}));
    EXPECT_NEAR(prop.transform().localPosition().x, 60, 1e-4);
    // The 0.5 s wait takes 30 frames from frame 60: at frame 89 the call is still out, at frame 90
    // it has run.
    frames(29);
    EXPECT_EQ(log.size(), 2u);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "moved", "waited"}));
    EXPECT_EQ(rt.sequences().runningCount(), 0);
}

TEST_F(SequenceTest, OneLongFrameCompletesEverySkippedStepOnceAndInOrder) {
    auto& image = prop.addComponent<rt::Image>();
    int ends = 0;
    rt::Sequence(owner)
        .localMove(prop, {10, 0, 0}, 0.3f)
        .call([&] {
            // Reading the position inside the call shows that the move was brought to its end
            // value before the next step ran, even though a single frame passed over both.
            ++ends;
            log.push_back("x=" +
                          std::to_string(static_cast<int>(prop.transform().localPosition().x)));
        })
        .wait(0.2f)
        .fade(image, 0.f, 0.4f)
        .call(note("faded"))
        .localMove(prop, {20, 0, 0}, 5.f)
        .start();
    rt.step(2.0);  // jumps past the first move, the wait, the fade and two calls
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"x=10", "faded"}));
    EXPECT_FLOAT_EQ(image.color.a, 0.f);
    // 2 s - 0.9 s of earlier steps = 1.1 s into the last move: time carried over.
    EXPECT_GT(prop.transform().localPosition().x, 10.f);
    EXPECT_LT(prop.transform().localPosition().x, 20.f);
    rt.step(10.0);
    EXPECT_FLOAT_EQ(prop.transform().localPosition().x, 20.f);
    EXPECT_EQ(ends, 1);
}

TEST_F(SequenceTest, WithRunsTweensTogetherForTheLongerOfThem) {
    rt::Sequence(owner)
        .localMove(prop, {10, 0, 0}, 0.5f)
        .with()
        .scale(prop, 2.f, 1.f)
        .call(note("both"))
        .start();
    // 31 frames are about 0.52 s: the 0.5 s move is over, but the 1 s scale is not, so the call is
    // held back. The 29 frames after that make up the full second.
    frames(31);
    EXPECT_FLOAT_EQ(prop.transform().localPosition().x, 10.f);
    EXPECT_TRUE(log.empty());
    frames(29);
    EXPECT_EQ(log, (std::vector<std::string>{"both"}));
}

TEST_F(SequenceTest, KillingTheOwnerMidChainEndsIt) {
    rt::Sequence(owner).wait(0.5f).call(note("late")).start();
    // 10 frames are about 0.17 s, so the owner goes while the 0.5 s wait is still running. The 60
    // frames after that would be enough for the call if the chain lived on.
    frames(10);
    rt.destroy(owner);
    frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rt.sequences().runningCount(), 0);
}

TEST_F(SequenceTest, AKillFromACallStopsTheRestAndAGoneTargetIsSkipped) {
    rt::GameObject& doomed = rt.createObject("doomed");
    // Declared before the chain because a callback captures it by reference. start() returns and
    // fills it before any frame is stepped, so the kill below has a running chain to act on.
    rt::SequenceHandle handle;
    handle = rt::Sequence(owner)
                 .call([&] { rt.destroy(doomed); })
                 .localMove(doomed, {5, 0, 0}, 0.2f)
                 .call(note("after the gone target"))
                 .call([&] { handle.kill(); })
                 .call(note("never"))
                 .start();
    // 0.5 s leaves room for the 0.2 s move on the destroyed object, so the check holds whether
    // that step is passed at once or waited out.
    frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"after the gone target"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(SequenceTest, AChainStartedFromACallBeginsInTheNextPass) {
    rt::Sequence(owner)
        .call([&] {
            log.push_back("outer");
            // Started while a pass over the chains is under way, so its first step is expected one
            // frame later, not in the frame that logs "outer".
            rt::Sequence(owner).call(note("inner")).start();
        })
        .start();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(SequenceTest, RealTimeIgnoresTheTimeScale) {
    rt.time().timeScale = 0;
    rt::Sequence(owner).wait(0.5f).call(note("scaled")).start();
    rt::Sequence(owner).wait(0.5f).call(note("real")).realTime().start();
    // 40 frames are about 0.67 s, past both waits in real time. At time scale 0 the scaled wait
    // makes no progress at all.
    frames(40);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
}

// A step that ends on a frame's end leaves nothing of that frame to the next one: the next tween
// shows its start value in that frame, as a tween started from a completion would, and a fill
// that follows a full one reads exactly 1 until its first frame.
TEST_F(SequenceTest, AStepEndingOnAFrameEndLeavesTheNextAtItsStartValue) {
    auto& wipe = prop.addComponent<rt::Image>();
    rt::Sequence(owner)
        .fill(wipe, 1, 0.4f)
        .localMove(prop, {0, 100, 0}, 0.5f)
        .fill(wipe, 0, 0.8f)
        .start();
    frames(24);  // 0.4 s in steps of 1/60 s
    // Compared exactly, not with a tolerance: a tiny rest from adding up 24 frame times would
    // already have moved the next step off its start.
    EXPECT_EQ(wipe.fillAmount(), 1);
    EXPECT_EQ(prop.transform().localPosition().y, 0) << "the move has not begun";
    // 54 frames make 0.9 s, which is where the move ends, so the second fill must not have taken
    // any of this frame.
    frames(30);
    EXPECT_EQ(prop.transform().localPosition().y, 100);
    EXPECT_EQ(wipe.fillAmount(), 1) << "the emptying has not begun";
    frames(1);
    EXPECT_LT(wipe.fillAmount(), 1);
}

TEST_F(SequenceTest, AMoveAlongXLeavesTheOtherAxesFree) {
    // The other two axes are given values other than zero, so a move that wrote them would show.
    prop.transform().setLocalPosition({0, 5, 7});
    rt::Sequence(owner).localMoveX(prop, 30, 0.5f).moveX(owner, -4, 0.5f).start();
    frames(60);
    EXPECT_TRUE(testing_support::near({30, 5, 7}, prop.transform().localPosition()));
    EXPECT_TRUE(testing_support::near({-4, 0, 0}, owner.transform().position()));
}

}  // namespace
