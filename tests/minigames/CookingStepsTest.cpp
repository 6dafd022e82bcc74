// What both kitchens share: a burner's 2 s warm-up (nothing the heat makes ready is usable
// before it), the 0.7 s pause before a step, and the effects board's burst at the finger on
// every press of next, in the stove's scenes and in the boiling pots' scenes.
#include <gtest/gtest.h>

#include <string>

#include "audio/SoundManager_Own.h"
#include "engine/Button.h"
#include "engine/ParticleSystem.h"
#include "minigames/CookingSteps.h"
#include "minigames/CookingTask.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

class Host : public rt::Component {};

struct Stove {
    Harness h;
    Host& host = h.rt().createObject("Host").addComponent<Host>();
    cooking::Object off = &h.rt().createObject("Off");
    cooking::Object fire = &h.rt().createObject("Fire");
    cooking::Object on = &h.rt().createObject("On");
    cooking::Object smoke = &h.rt().createObject("Smoke");
    int warmed = 0;

    Stove() {
        fire->setActive(false);
        on->setActive(false);
        smoke->setActive(false);
    }
    void turnKnob() {
        cooking::lightBurner(host, {off, "Off", fire, "Fire", on, "On", smoke, "Smoke"},
                             [this] { ++warmed; });
    }
};

TEST(CookingSteps, AKnobLightsTheFireAtOnceAndTheHeatIsReadyTwoSecondsLater) {
    Stove s;
    s.turnKnob();
    EXPECT_FALSE(s.off->activeSelf());
    EXPECT_TRUE(s.fire->activeSelf());
    EXPECT_TRUE(s.on->activeSelf());
    s.h.seconds(1.95);
    EXPECT_FALSE(s.smoke->activeSelf()) << "no smoke before 2 s";
    EXPECT_EQ(s.warmed, 0) << "nothing the heat makes ready is usable before 2 s";
    s.h.seconds(0.1);
    EXPECT_TRUE(s.smoke->activeSelf());
    EXPECT_EQ(s.warmed, 1);
    s.h.seconds(3);
    EXPECT_EQ(s.warmed, 1) << "one warm-up per turn";
}

TEST(CookingSteps, EachTurnOfTheKnobWarmsUpOnItsOwnTwoSeconds) {
    Stove s;
    s.turnKnob();
    s.h.seconds(1.5);
    s.turnKnob();
    s.h.seconds(0.55);
    EXPECT_EQ(s.warmed, 1) << "the first turn's 2 s";
    s.h.seconds(1.4);
    EXPECT_EQ(s.warmed, 1) << "the second turn waits its own 2 s";
    s.h.seconds(0.1);
    EXPECT_EQ(s.warmed, 2);
}

TEST(CookingSteps, AStepRunsSevenTenthsOfASecondAfterNext) {
    Harness h;
    Host& host = h.rt().createObject("Host").addComponent<Host>();
    int ran = 0;
    cooking::afterStepPause(host, [&] { ++ran; });
    h.seconds(0.65);
    EXPECT_EQ(ran, 0);
    h.seconds(0.1);
    EXPECT_EQ(ran, 1);
}

// Every press of next fires the board's burst where the finger is and locks next for the
// step's pause, in all four scenes.
TEST(CookingSteps, EveryPressOfNextBurstsAtTheFingerInBothKitchens) {
    for (const int scene : {scene::Stove, scene::Stove2, scene::Boiling, scene::Boiling2}) {
        SCOPED_TRACE(scene);
        Harness h(true);
        h.load(scene);
        h.frames(2);
        ASSERT_TRUE(SoundManager_Own::Instance);
        rt::ParticleSystem* hit = SoundManager_Own::Instance.get()->hit.get();
        ASSERT_NE(hit, nullptr);
        for (int press = 1; press <= 3; ++press) {
            SCOPED_TRACE(press);
            rt::GameObject& next = h.object("next");
            next.setActive(true);
            next.getComponent<rt::Button>()->interactable = true;
            const int before = hit->playCount();
            const rt::Vec3 finger = next.transform().position();
            h.click("next");
            EXPECT_EQ(hit->playCount(), before + 1);
            EXPECT_NEAR(hit->transform().position().x, finger.x, 1e-2);
            EXPECT_NEAR(hit->transform().position().y, finger.y, 1e-2);
            // Locked until the step has run: a second press in the pause does nothing.
            EXPECT_FALSE(next.getComponent<rt::Button>()->interactable);
            h.click("next");
            EXPECT_EQ(hit->playCount(), before + 1);
            h.seconds(0.8);
            if (h.rt().activeSceneIndex() != scene) break;  // the flow went on to its next scene
        }
    }
}

// A kitchen step's hint hand: the first touch not yet done shows its hand, after its delay
// when it has one (a thing that is ready only a moment later); the next button shows once
// every touch is done.
TEST(CookingSteps, TheHandOfTheFirstTouchNotDoneShowsAfterItsDelay) {
    Harness h;
    rt::GameObject& panel = h.rt().createObject("Panel");
    panel.setActive(false);
    auto& task = panel.addComponent<CookingTask>();
    rt::GameObject* hands[3];
    for (int i = 0; i < 3; ++i) {
        hands[i] = &h.rt().createObject("Hand" + std::to_string(i));
        hands[i]->setActive(false);
        task.hints.push_back(hands[i]);
    }
    task.hintDelays = {0, 2, 0};  // the second thing is ready 2 s after the first is done
    rt::GameObject& next = h.rt().createObject("next");
    next.setActive(false);
    task.next = &next;
    panel.setActive(true);
    EXPECT_TRUE(hands[0]->activeSelf()) << "at once";
    task.Done(0);
    EXPECT_FALSE(hands[0]->activeSelf());
    h.seconds(1.95);
    EXPECT_FALSE(hands[1]->activeSelf()) << "the second hand waits its 2 s";
    h.seconds(0.1);
    EXPECT_TRUE(hands[1]->activeSelf());
    task.Done(2);  // out of turn: the third is done, the second still waits for its touch
    EXPECT_FALSE(hands[2]->activeSelf());
    EXPECT_FALSE(next.activeSelf());
    task.Done(1);
    for (rt::GameObject* hand : hands) EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(next.activeSelf());
}

}  // namespace
