// The stove kitchen's flow over scenes 14 and 15: the steps of its controller, the knob, the
// resume in the second scene, the end back at the main menu, and each panel's play.
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "interaction/Drag.h"
#include "minigames/KitchenPlay.h"
#include "minigames/MainScript.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"

namespace {

using kitchen_play::Harness;
using kitchen_play::Touch;

bool shown(Harness& h, const char* name) {
    return h.rt().find(name) != nullptr;
}

struct PanelPlay {
    const char* panel;
    std::vector<Touch> touches;
};

// The kitchen's rows of one of its two scenes.
std::vector<PanelPlay> rowsOf(scene::Index scene) {
    std::vector<PanelPlay> rows;
    for (const scenes::kitchen::Panel& p : scenes::kitchen::stove())
        if (p.scene == scene) rows.push_back({p.name, p.touches});
    return rows;
}

const std::vector<PanelPlay>& firstScene() {
    static const std::vector<PanelPlay> rows = rowsOf(scene::Stove);
    return rows;
}

const std::vector<PanelPlay>& secondScene() {
    static const std::vector<PanelPlay> rows = rowsOf(scene::Stove2);
    return rows;
}

void playPanel(Harness& h, const PanelPlay& p) {
    if (std::string(p.panel) == "DoughFrying") {
        // The oil can be carried only once the pan is hot.
        kitchen_play::touch(h, p.touches[0]);
        h.seconds(2.0);
        kitchen_play::playPanel(h, p.panel, {p.touches.begin() + 1, p.touches.end()});
        return;
    }
    kitchen_play::playPanel(h, p.panel, p.touches);
}

TEST(StoveFlow, AFreshFlowWaitsThenRunsStepOneAfterThePause) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    EXPECT_EQ(MainScript::reachedStep(), 0);
    EXPECT_TRUE(shown(h, "DoughMaking"));
    // The stove's "off" light is on, on the stove, which is put away until the frying.
    EXPECT_TRUE(h.rt().findIncludingInactive("StoveOff")->activeSelf());
    EXPECT_FALSE(shown(h, "StoveOff"));
    EXPECT_FALSE(shown(h, "SaladMixer"));
    EXPECT_FALSE(h.logged("0"));

    playPanel(h, firstScene()[0]);
    h.click("next");
    EXPECT_EQ(MainScript::reachedStep(), 1);
    h.seconds(0.6);
    EXPECT_TRUE(shown(h, "DoughMaking")) << "the step ran before its 0.7 s pause";
    h.seconds(0.15);
    EXPECT_FALSE(shown(h, "DoughMaking"));
    EXPECT_TRUE(shown(h, "DoughFlatten"));
    EXPECT_FALSE(shown(h, "next"));
}

TEST(StoveFlow, TheNextButtonCannotBePressedTwiceForOneStep) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    playPanel(h, firstScene()[0]);
    rt::GameObject& next = h.object("next");
    h.click("next");
    EXPECT_FALSE(next.getComponent<rt::Button>()->interactable);
    h.click("next");  // still shown during the pause, but not pressable
    EXPECT_EQ(MainScript::reachedStep(), 1);
    h.seconds(0.8);
    EXPECT_FALSE(next.activeSelf());
    EXPECT_TRUE(next.getComponent<rt::Button>()->interactable);
    EXPECT_EQ(MainScript::reachedStep(), 1);
}

TEST(StoveFlow, EveryStepIsPlayedThroughBothScenesAndTheFlowEndsAtTheMainMenu) {
    Harness h(true);
    h.load(scene::MainMenu);
    h.frames(2);
    if (shown(h, "PrivacyPanel")) h.click("PrivacyCloseButton");
    h.frames(2);
    h.click("MiniGameButton14");  // through the loading screen into the kitchen
    ASSERT_TRUE(h.runUntil([&] { return h.rt().activeSceneIndex() == scene::Stove; }, 10));
    h.frames(2);
    for (const PanelPlay& p : firstScene()) {
        playPanel(h, p);
        kitchen_play::pressNext(h);
    }
    // Step 5 opens the flow's own second scene (not the mango scene) with the step kept.
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Stove2);
    EXPECT_EQ(MainScript::reachedStep(), 5);
    h.frames(2);
    EXPECT_TRUE(h.logged("5"));
    EXPECT_TRUE(shown(h, "SaladMixer"));
    EXPECT_FALSE(shown(h, "DoughMaking"));
    EXPECT_FALSE(shown(h, "StoveOff"));
    EXPECT_FALSE(shown(h, "next"));
    for (const PanelPlay& p : secondScene()) {
        if (std::string(p.panel) == "TabToEat") {
            EXPECT_TRUE(shown(h, "Drink"));
        }
        playPanel(h, p);
        kitchen_play::pressNext(h);
        if (std::string(p.panel) == "TacoPreparation") {
            EXPECT_TRUE(shown(h, "Drink"));
        }
    }
    // Step 9: the step goes back to 0 and the loading screen takes the child to the menu.
    EXPECT_EQ(MainScript::reachedStep(), 0);
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Loading);
    ASSERT_TRUE(h.runUntil([&] { return h.rt().activeSceneIndex() == scene::MainMenu; }, 10));

    // A new visit starts a fresh flow.
    h.load(scene::Stove);
    h.frames(2);
    EXPECT_TRUE(shown(h, "DoughMaking"));
    EXPECT_FALSE(shown(h, "SaladMixer"));
}

TEST(StoveFlow, LeavingEarlyKeepsTheStepAndALaterStartShowsThePanelItReached) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    playPanel(h, firstScene()[0]);
    kitchen_play::pressNext(h);
    ASSERT_EQ(MainScript::reachedStep(), 1);
    h.load(scene::MainMenu);  // left through another route
    h.frames(2);
    EXPECT_EQ(MainScript::reachedStep(), 1);
    h.load(scene::Stove);
    h.frames(2);
    EXPECT_TRUE(h.logged("1"));
    EXPECT_TRUE(shown(h, "DoughFlatten"));
    EXPECT_FALSE(shown(h, "SaladMixer"));
    EXPECT_FALSE(shown(h, "DoughMaking"));
}

TEST(StoveFlow, EachTurnOfTheKnobStartsItsOwnWarmUp) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    playPanel(h, firstScene()[0]);
    kitchen_play::pressNext(h);
    playPanel(h, firstScene()[1]);
    kitchen_play::pressNext(h);
    ASSERT_TRUE(shown(h, "DoughFrying"));
    rt::GameObject& oil = h.object("Oil");
    const auto oilReady = [&] {
        return oil.getComponent<Drag>()->enabled() &&
               oil.getComponent<rt::BoxCollider2D>()->enabled();
    };
    EXPECT_FALSE(oilReady());
    h.click("Knob");
    EXPECT_TRUE(shown(h, "Fire"));
    EXPECT_TRUE(shown(h, "StoveOn"));
    EXPECT_FALSE(shown(h, "StoveOff"));
    h.seconds(1.0);
    h.click("Knob");
    h.seconds(0.95);
    EXPECT_TRUE(shown(h, "Smoke"));
    EXPECT_TRUE(oilReady());
    // Switched off again in between: the second turn's routine switches them on once more.
    h.object("Smoke").setActive(false);
    oil.getComponent<Drag>()->setEnabled(false);
    oil.getComponent<rt::BoxCollider2D>()->setEnabled(false);
    h.seconds(1.1);
    EXPECT_TRUE(shown(h, "Smoke"));
    EXPECT_TRUE(oilReady());
}

TEST(StoveFlow, TheStepsAnswerTheirNumbersWithoutTheirPlays) {
    // Step by step with next pressed as soon as it can be: each step's panels switch as listed.
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    const struct {
        const char* hidden;
        const char* shownAfter;
    } rows[] = {{"DoughMaking", "DoughFlatten"},
                {"DoughFlatten", "DoughFrying"},
                {"DoughFrying", "DoughShape"},
                {"DoughShape", "MeetMixer"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shownAfter);
        h.object("next").setActive(true);
        kitchen_play::pressNext(h);
        EXPECT_FALSE(shown(h, r.hidden));
        EXPECT_TRUE(shown(h, r.shownAfter));
        EXPECT_FALSE(shown(h, "next"));
        if (std::string(r.shownAfter) == "DoughFrying") {
            EXPECT_TRUE(shown(h, "Stove"));
        }
        if (std::string(r.shownAfter) == "DoughShape") {
            EXPECT_FALSE(shown(h, "Stove"));
            EXPECT_FALSE(shown(h, "StoveOn"));
        }
        if (std::string(r.shownAfter) == "MeetMixer") {
            // Its "off" light is back (on the stove, put away until it is needed again).
            EXPECT_TRUE(h.rt().findIncludingInactive("StoveOff")->activeSelf());
        }
    }
}

}  // namespace

namespace {

TEST(StoveFlow, TheHandPressesOnNextWhileItCanBePressed) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    playPanel(h, firstScene()[0]);
    h.frames(2);
    EXPECT_TRUE(shown(h, "nextHintPicture")) << "next shows with its hand";
    h.click("next");
    h.frames(2);
    EXPECT_FALSE(shown(h, "nextHintPicture")) << "no hand on a button held for the pause";
}

}  // namespace
