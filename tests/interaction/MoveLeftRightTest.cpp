/*
 * Drives a MoveLeftRight component through a simulated runtime and checks its position, direction
 * flags, speed and sounds after a known number of frames. Each test builds its own Harness, makes
 * a prop in it, sets the mover's public fields, then steps time and reads the results back. At the
 * default speed of 300 units a second and 60 frames a second a step is 5 units, which most
 * expected positions are built from. Timed effects are checked just before and just after their
 * five seconds.
 */
#include "interaction/MoveLeftRight.h"

#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Borrowed pointers to an object created through the runtime and to its mover. Nothing here
// deletes them, so use them only while that test's Harness exists.
struct Prop {
    rt::GameObject* object;
    MoveLeftRight* mover;
};

// A prop at local x `x`, moving left with a positive scale, between -400 and 400.
Prop makeProp(rt::Runtime& rt, float x, bool running = true) {
    auto& object = rt.createObject("Prop");
    object.transform().setLocalPosition({x, 10, 3});
    auto& mover = object.addComponent<MoveLeftRight>();
    mover.Left_X_Pos = -400;
    mover.Right_X_Pos = 400;
    // A turn flips the sign of this value and the local x scale follows it, so 1 while moving left
    // becomes -1 while moving right.
    mover.tempScale = 1;
    mover.isStart = running;
    return {&object, &mover};
}

float x(const Prop& p) {
    return p.object->transform().localPosition().x;
}
float scaleX(const Prop& p) {
    return p.object->transform().localScale().x;
}

TEST(MoveLeftRight, DefaultSpeedIsThreeHundredUnitsPerSecondAndYZStay) {
    Harness h;
    Prop p = makeProp(h.rt(), 0);
    h.frame();  // start pass and the first step
    const float afterFirst = x(p);
    EXPECT_NEAR(afterFirst, -5, 1e-3);
    h.frames(60);
    EXPECT_NEAR(x(p) - afterFirst, -300, 1e-2);
    EXPECT_EQ(p.object->transform().localPosition().y, 10);
    EXPECT_EQ(p.object->transform().localPosition().z, 3);
}

TEST(MoveLeftRight, TurnsOnTheFirstFrameAtOrBeyondTheBoundWithoutClamping) {
    Harness h;
    Prop p = makeProp(h.rt(), -392);  // 5 units per frame: -397, -402 (beyond), then the turn
    h.frame();
    EXPECT_NEAR(x(p), -397, 1e-3);
    h.frame();
    EXPECT_NEAR(x(p), -402, 1e-3);  // passed by less than one step, not clamped back
    EXPECT_TRUE(p.mover->left);
    h.frame();  // at or beyond the bound: turn, and move right in the same frame
    EXPECT_TRUE(p.mover->right);
    EXPECT_FALSE(p.mover->left);
    EXPECT_EQ(scaleX(p), -1);
    EXPECT_EQ(p.mover->tempScale, -1);
    EXPECT_NEAR(x(p), -397, 1e-3);
}

TEST(MoveLeftRight, StartingLeftOfTheLeftBoundTurnsAndMovesRightInTheFirstFrame) {
    Harness h;
    Prop p = makeProp(h.rt(), -600);
    h.frame();
    EXPECT_TRUE(p.mover->right);
    EXPECT_EQ(scaleX(p), -1);
    // The turn adds one ordinary step, -600 + 5 = -595, and does not snap the prop to the bound at
    // -400.
    EXPECT_NEAR(x(p), -595, 1e-3);
}

TEST(MoveLeftRight, TurnsBackAtTheRightBound) {
    Harness h;
    Prop p = makeProp(h.rt(), 398);
    // Sets up the state a left turn would have left behind. Both flags, tempScale and the object's
    // scale have to agree, or the turn back would not end at scale 1.
    p.mover->left = false;
    p.mover->right = true;
    p.mover->tempScale = -1;
    p.object->transform().setLocalScale({-1, 1, 1});
    h.frame();  // 403: beyond
    h.frame();  // turn; left was tested before right this frame, so no left step yet
    EXPECT_TRUE(p.mover->left);
    EXPECT_EQ(scaleX(p), 1);
    h.frame();
    // The turning frame left the prop at 403, so the first left step brings it to 403 - 5 = 398.
    EXPECT_NEAR(x(p), 398, 1e-3);
}

TEST(MoveLeftRight, StoppedOrSwitchedOffDoesNotMove) {
    Harness h;
    Prop stopped = makeProp(h.rt(), 0, false);
    Prop off = makeProp(h.rt(), 0, true);
    // This mover keeps isStart true, so only the enabled switch holds it still, while the other
    // prop is held by isStart alone.
    off.mover->setEnabled(false);
    h.frames(30);
    EXPECT_EQ(x(stopped), 0);
    EXPECT_EQ(x(off), 0);
    off.mover->setEnabled(true);
    h.frames(2);
    EXPECT_LT(x(off), 0);
}

TEST(MoveLeftRight, StartCarFlipsRunningAndTheSmoke) {
    Harness h;
    Prop p = makeProp(h.rt(), 0, false);
    auto& smoke = h.rt().createObject("Smoke").addComponent<rt::ParticleSystem>();
    smoke.emitter.kind = rt::EmitterKind::Flow;
    p.mover->Smoke = &smoke;
    h.frame();
    EXPECT_FALSE(p.mover->isStart) << "outside 2.Selection nothing starts by itself";
    p.mover->StartCar();
    EXPECT_TRUE(p.mover->isStart);
    EXPECT_TRUE(smoke.isPlaying());
    h.frame();
    EXPECT_LT(x(p), 0);
    p.mover->StartCar();
    EXPECT_FALSE(p.mover->isStart);
    EXPECT_FALSE(smoke.isPlaying());
}

TEST(MoveLeftRight, RunsByItselfOnlyInTheSelectionScene) {
    for (const char* scene : {"2.Selection", "3.FruitDelivery"}) {
        Harness h;
        // Both rounds register under the same scene index and differ only in the name, so the name
        // alone decides whether the mover starts.
        h.rt().scenes().add(scene::Selection, scene,
                            [](rt::Runtime& rt) { makeProp(rt, 0, false); });
        h.load(scene::Selection);
        h.frame();
        auto* mover = h.rt().findObjectOfType<MoveLeftRight>();
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->isStart, std::string(scene) == "2.Selection") << scene;
    }
}

TEST(MoveLeftRight, WheelsTurnFiveDegreesPerFrame) {
    Harness h;
    Prop p = makeProp(h.rt(), 0);
    auto& tyre = h.rt().createObject("Tyre", p.object);
    p.mover->tyre1 = &tyre;
    h.frames(3);
    EXPECT_NEAR(tyre.transform().localEulerAngles().z, 15, 1e-3);
}

TEST(MoveLeftRight, BoostLastsFiveSecondsFromTheLastTapAndNeverStacks) {
    Harness h;
    Prop p = makeProp(h.rt(), 0, false);
    h.frame();
    p.mover->AquraimClicked();
    EXPECT_EQ(p.mover->MovingSpeed, 500);
    h.seconds(3);
    p.mover->AquraimClicked();
    EXPECT_EQ(p.mover->MovingSpeed, 500) << "a second tap keeps the boost, it does not add";
    // Now 3 + 4.9 = 7.9 s after the first tap, well past its own five seconds, so the boost can
    // only be lasting because of the second.
    h.seconds(4.9);
    EXPECT_EQ(p.mover->MovingSpeed, 500) << "the second tap restarted the 5 s";
    h.seconds(0.2);
    EXPECT_EQ(p.mover->MovingSpeed, 300);
}

TEST(MoveLeftRight, ChangeDirectionTurnsAtOnceWherever) {
    Harness h;
    Prop p = makeProp(h.rt(), 0);
    h.frame();
    p.mover->ChangeDirection();
    EXPECT_TRUE(p.mover->right);
    EXPECT_FALSE(p.mover->left);
    EXPECT_EQ(scaleX(p), -1);
    const float before = x(p);
    h.frame();
    EXPECT_NEAR(x(p) - before, 5, 1e-3);
}

// Members are initialised in declaration order, and p and horn are both built from h, so h must
// stay first.
struct Horn {
    Harness h;
    Prop p = makeProp(h.rt(), 0, false);
    rt::AudioSource* horn = &h.rt().createObject("Horn").addComponent<rt::AudioSource>();
    Horn() {
        horn->clip = {"horn"};
        // With looping on, the sound does not run out by itself, so a silent horn means that the
        // mover stopped it.
        horn->loop = true;
        p.mover->carHorn = horn;
        h.frame();
    }
};

TEST(MoveLeftRight, HornSoundsAtMostFiveSecondsAndASecondTapStopsItAtOnce) {
    {
        Horn f;
        f.p.mover->PlayCarHorn();
        EXPECT_TRUE(f.horn->isPlaying());
        f.h.seconds(4.9);
        EXPECT_TRUE(f.horn->isPlaying());
        f.h.seconds(0.2);
        EXPECT_FALSE(f.horn->isPlaying()) << "the 5 s call stops the horn";
    }
    {
        Horn f;
        f.p.mover->PlayCarHorn();
        f.h.seconds(1);
        f.p.mover->PlayCarHorn();
        EXPECT_FALSE(f.horn->isPlaying());
        // Reaches 7 s after the first tap, past the moment when the pending call would have run
        // and flipped the toggle.
        f.h.seconds(6);
        EXPECT_FALSE(f.horn->isPlaying()) << "the pending call was cancelled";
    }
}

TEST(MoveLeftRight, CrabSoundSharesTheHornToggleButLeavesThePendingCall) {
    Horn f;
    f.p.mover->PlayCarHorn();
    f.h.seconds(1);
    f.p.mover->PlayCrabSound();
    EXPECT_FALSE(f.horn->isPlaying()) << "the shared toggle was on: the crab sound stops it";
    // 1 + 4.1 = 5.1 s after the horn tap, just past its pending call. The toggle went on with the
    // horn, off with the crab sound, and on again with that call.
    f.h.seconds(4.1);
    EXPECT_TRUE(f.horn->isPlaying()) << "the horn's pending call found the toggle off and played";
}

// Both wheels turn, and the drive follows the game's time scale: half speed at half scale,
// standing still while the game is paused.
TEST(MoveLeftRight, BothWheelsTurnAndTheDriveStepsOnScaledTime) {
    Harness h;
    Prop p = makeProp(h.rt(), 0);
    auto& front = h.rt().createObject("Tyre1", p.object);
    auto& back = h.rt().createObject("Tyre2", p.object);
    p.mover->tyre1 = &front;
    p.mover->tyre2 = &back;
    h.frames(3);
    // Three frames of 5 degrees. The wheels are checked before the time scale changes, so the
    // later steps cover only the drive.
    EXPECT_NEAR(front.transform().localEulerAngles().z, 15, 1e-3);
    EXPECT_NEAR(back.transform().localEulerAngles().z, 15, 1e-3);
    const float before = x(p);
    h.rt().time().timeScale = 0.5f;
    h.frames(60);
    // Half scale halves the step to 2.5 units, and 60 of them make 150.
    EXPECT_NEAR(x(p) - before, -150, 1e-2);
    h.rt().time().timeScale = 0;
    const float paused = x(p);
    h.frames(30);
    EXPECT_EQ(x(p), paused);
}

}  // namespace
