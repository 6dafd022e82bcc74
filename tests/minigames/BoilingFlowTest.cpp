// The boiling kitchen's flow over scenes 16 and 17: its controller's six steps, the two
// burners, the resume in the second scene, the end back at the main menu, and each panel's
// play.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "audio/SoundManager_Own.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "minigames/KitchenPlay.h"
#include "minigames/MainScript.h"
#include "minigames/MainScriptP.h"
#include "shell/SceneIndex.h"

namespace {

using kitchen_play::Harness;
using kitchen_play::Touch;

// A null from find is read as hidden. Things that are hidden but must be reached, such as next in
// skipStep, go through h.object instead.
bool shown(Harness& h, const char* name) {
    return h.rt().find(name) != nullptr;
}

// One panel with its touches in the order they are played. The touches are a copy, while the name
// is only a pointer to the one in the kitchen's table.
struct PanelPlay {
    const char* panel;
    std::vector<Touch> touches;
    bool knobFirst = false;  // the pot takes things only once its burner is hot
};

// The kitchen's rows of one of its two scenes. The bowl chosen is the one on the right, so the
// chosen bowl's glide to the middle is seen.
std::vector<PanelPlay> rowsOf(scene::Index scene) {
    // In these two panels the first touch is the burner's knob, and the touches after it work only
    // when the warm-up is over.
    const std::set<std::string> warmsUpFirst{"BoilMeet", "BoilHarminary"};
    std::vector<PanelPlay> rows;
    for (const scenes::kitchen::Panel& p : scenes::kitchen::boiling()) {
        if (p.scene != scene) continue;
        PanelPlay play{p.name, p.touches, warmsUpFirst.contains(p.name)};
        // play owns its copy of the touches, so swapping the blue bowl for the green one leaves
        // the shared table as it was.
        for (Touch& t : play.touches)
            if (std::string(t.thing) == "BowlBlue") t.thing = "BowlGreen";
        rows.push_back(play);
    }
    return rows;
}

// Built on the first call and kept, so references to its rows stay valid. The table's order is
// kept too, and tests rely on it: row 0 is the BoilMeet panel, with the knob as its first touch.
const std::vector<PanelPlay>& firstScene() {
    static const std::vector<PanelPlay> rows = rowsOf(scene::Boiling);
    return rows;
}

const std::vector<PanelPlay>& secondScene() {
    static const std::vector<PanelPlay> rows = rowsOf(scene::Boiling2);
    return rows;
}

// For a panel with a burner, the knob is turned first and the 2 s warm-up is waited out; the
// remaining touches then go to kitchen_play. Without that wait the pot would refuse them. Such a
// row needs at least one touch, since touches[0] is read unchecked.
void playPanel(Harness& h, const PanelPlay& p) {
    if (p.knobFirst) {
        kitchen_play::touch(h, p.touches[0]);
        h.seconds(2.0);
        kitchen_play::playPanel(h, p.panel, {p.touches.begin() + 1, p.touches.end()});
        return;
    }
    kitchen_play::playPanel(h, p.panel, p.touches);
}

// Presses next without playing the panel (its play is tested on its own).
void skipStep(Harness& h) {
    // The button stays hidden until a panel's touches are done, so it has to be shown by hand
    // before it can be pressed.
    h.object("next").setActive(true);
    kitchen_play::pressNext(h);
}

TEST(BoilingFlow, AFreshRunWaitsThenRunsStepOneAfterThePause) {
    Harness h(true);
    h.load(scene::Boiling);
    h.frames(2);
    EXPECT_EQ(MainScriptP::reachedStep(), 0);
    EXPECT_TRUE(shown(h, "BoilMeet"));
    EXPECT_TRUE(shown(h, "FirstBurnerOff"));
    EXPECT_FALSE(shown(h, "SecondBurnerOff"));
    EXPECT_FALSE(shown(h, "MakePozole"));
    playPanel(h, firstScene()[0]);
    EXPECT_TRUE(shown(h, "FirstBurnerOn"));
    h.click("next");
    // The step is counted at the press itself, while the panels change only after the pause.
    EXPECT_EQ(MainScriptP::reachedStep(), 1);
    // The pause before a step is 0.7 s: after 0.6 s the old panel still stands, and after 0.75 s
    // in all the new one has taken its place.
    h.seconds(0.6);
    EXPECT_TRUE(shown(h, "BoilMeet"));
    h.seconds(0.15);
    EXPECT_FALSE(shown(h, "BoilMeet"));
    EXPECT_FALSE(shown(h, "FirstBurnerOn"));
    EXPECT_TRUE(shown(h, "SauseMixture"));
    EXPECT_FALSE(shown(h, "next"));
}

TEST(BoilingFlow, EveryStepIsPlayedThroughBothScenesAndTheFlowEndsAtTheMainMenu) {
    Harness h(true);
    h.load(scene::MainMenu);
    h.frames(2);
    // The privacy panel is closed first when it is there, so the tap that follows reaches the
    // mini-game's button.
    if (shown(h, "PrivacyPanel")) h.click("PrivacyCloseButton");
    h.frames(2);
    h.click("MiniGameButton16");
    ASSERT_TRUE(h.runUntil([&] { return h.rt().activeSceneIndex() == scene::Boiling; }, 10));
    h.frames(2);
    for (const PanelPlay& p : firstScene()) {
        playPanel(h, p);
        kitchen_play::pressNext(h);
        // The step after the sauce uses the second burner, so its off light must have appeared
        // with that step.
        if (std::string(p.panel) == "SauseMixture") {
            EXPECT_TRUE(shown(h, "SecondBurnerOff"));
        }
    }
    // Step 3 opens the flow's own second scene (not the mango scene) with the step kept; the
    // first burner's light is lit again there.
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Boiling2);
    EXPECT_EQ(MainScriptP::reachedStep(), 3);
    h.frames(2);
    EXPECT_TRUE(shown(h, "MakePozole"));
    EXPECT_FALSE(shown(h, "BoilMeet"));
    EXPECT_TRUE(shown(h, "FirstBurnerOn"));
    EXPECT_FALSE(shown(h, "FirstBurnerOff"));
    EXPECT_FALSE(shown(h, "next"));
    EXPECT_FALSE(h.logged("3")) << "the boiling flow logs nothing at scene start";
    for (const PanelPlay& p : secondScene()) {
        // These are checked before the panel is played: the bowls are already out, and the
        // burner's light that was lit at the scene's start has gone.
        if (std::string(p.panel) == "SelectionOfbowl") {
            EXPECT_TRUE(shown(h, "BowlGrid"));
            EXPECT_FALSE(shown(h, "FirstBurnerOn"));
        }
        playPanel(h, p);
        if (std::string(p.panel) == "SelectionOfbowl") {
            // The chosen bowl stays, in the middle; the others are gone.
            EXPECT_FALSE(shown(h, "BowlPink"));
            EXPECT_FALSE(shown(h, "BowlBlue"));
            EXPECT_NEAR(h.object("BowlGreen").transform().localPosition().x, 0, 1e-3);
            EXPECT_FALSE(shown(h, "BowlGreenStew")) << "three spoonfuls leave the bowl clean";
            EXPECT_TRUE(shown(h, "BowlGreenServed"));
        }
        kitchen_play::pressNext(h);
    }
    // The last press sets the step back to 0 and goes through the loading scene, so the main menu
    // is waited for and not expected at once.
    EXPECT_EQ(MainScriptP::reachedStep(), 0);
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Loading);
    ASSERT_TRUE(h.runUntil([&] { return h.rt().activeSceneIndex() == scene::MainMenu; }, 10));

    // The step is static and outlives a scene. Loading the first scene again therefore shows that
    // the end of the flow really cleared it; a step left at 3 could bring up a later panel.
    h.load(scene::Boiling);  // a fresh flow
    h.frames(2);
    EXPECT_TRUE(shown(h, "BoilMeet"));
    EXPECT_FALSE(shown(h, "MakePozole"));
}

TEST(BoilingFlow, TheSecondSceneResumesOnlyWhileTheFirstBurnersOffLightIsShown) {
    for (bool offLightShown : {true, false}) {
        SCOPED_TRACE(offLightShown);
        Harness h(true);
        h.load(scene::Boiling);
        h.frames(2);
        // The step must be 3 before the second scene is loaded again, because the resume depends
        // on both the kept step and the light.
        for (int k = 0; k < 3; ++k) skipStep(h);  // the third opens the second scene
        ASSERT_EQ(MainScriptP::reachedStep(), 3);
        h.load(scene::Boiling2);  // built; its scene start runs with the next frame
        // Hidden before the first frame, so the scene's start already finds the light gone. It
        // then shows the first panel, although the kept step is still 3.
        if (!offLightShown) h.object("FirstBurnerOff").setActive(false);
        h.frames(2);
        EXPECT_EQ(shown(h, "MakePozole"), offLightShown);
        EXPECT_EQ(shown(h, "BoilMeet"), !offLightShown);
        EXPECT_EQ(shown(h, "FirstBurnerOn"), offLightShown);
    }
}

TEST(BoilingFlow, EveryPressOfNextSilencesTheBoardEvenWhenItIsSilent) {
    Harness h(true);
    h.load(scene::Boiling);
    h.frames(2);
    SoundManager_Own* board = SoundManager_Own::Instance.get();
    ASSERT_NE(board, nullptr);
    // Gives the first press a sound to stop; the second press then meets a board that is already
    // silent.
    board->frying();
    ASSERT_TRUE(board->controller()->isPlaying());
    skipStep(h);
    EXPECT_FALSE(board->controller()->isPlaying());
    skipStep(h);  // nothing was playing: still fine, and the step runs
    EXPECT_FALSE(board->controller()->isPlaying());
    EXPECT_EQ(MainScriptP::reachedStep(), 2);
    EXPECT_TRUE(shown(h, "BoilHarminary"));
    EXPECT_TRUE(h.errors().empty());
}

TEST(BoilingFlow, EachTurnOfEitherKnobStartsItsOwnWarmUp) {
    // The two burners follow the same rules with their own objects. stepsBefore is the number of
    // steps to skip until the knob can be used: none for the first burner, two for the second.
    const struct {
        const char* knob;
        const char* fire;
        const char* steam;
        const char* water;
        const char* offLight;
        const char* onLight;
        int stepsBefore;
    } burners[] = {
        {"FirstKnob", "FirstFire", "FirstSteam", "FirstWater", "FirstBurnerOff", "FirstBurnerOn",
         0},
        {"SecondKnob", "SecondFire", "SecondSteam", "SecondWater", "SecondBurnerOff",
         "SecondBurnerOn", 2},
    };
    for (const auto& b : burners) {
        SCOPED_TRACE(b.knob);
        Harness h(true);
        h.load(scene::Boiling);
        h.frames(2);
        for (int i = 0; i < b.stepsBefore; ++i) skipStep(h);
        // The water's collider is what lets the pot take things, so it stays disabled until the
        // heat is ready.
        rt::BoxCollider2D* water = h.object(b.water).getComponent<rt::BoxCollider2D>();
        EXPECT_FALSE(water->enabled());
        h.click(b.knob);
        EXPECT_TRUE(shown(h, b.fire));
        EXPECT_TRUE(shown(h, b.onLight));
        EXPECT_FALSE(shown(h, b.offLight));
        h.seconds(1.0);
        // The second turn comes about a second after the first, so at the checks below only the
        // first turn's warm-up has ended.
        h.click(b.knob);
        h.seconds(0.95);
        EXPECT_TRUE(shown(h, b.steam));
        EXPECT_TRUE(water->enabled());
        // The results of the first warm-up are undone by hand. If they come back, it is the second
        // turn's doing: 0.95 + 1.1 = 2.05 s after it, just past its own 2 s.
        h.object(b.steam).setActive(false);
        water->setEnabled(false);
        h.seconds(1.1);
        EXPECT_TRUE(shown(h, b.steam));
        EXPECT_TRUE(water->enabled());
    }
}

}  // namespace

namespace {

TEST(BoilingFlow, ThePotTakesNothingBeforeItsBurnerIsHot) {
    Harness h(true);
    h.load(scene::Boiling);
    h.frames(2);
    // Touch 0 is the knob and touch 1 the meat. The assertion below stops the test if the table's
    // order changes, since another touch would prove nothing here.
    const Touch meatIntoPot = firstScene()[0].touches[1];
    ASSERT_STREQ(meatIntoPot.thing, "BoilMeat");
    kitchen_play::touch(h, meatIntoPot);
    EXPECT_FALSE(shown(h, "MeatInPot"));
    EXPECT_TRUE(shown(h, "BoilMeat")) << "not taken: it glides back to the shelf";
    h.click("FirstKnob");
    h.seconds(2.1);
    // The very touch that was refused is made again, so the heat is the only thing that differs.
    kitchen_play::touch(h, meatIntoPot);
    EXPECT_TRUE(shown(h, "MeatInPot"));
    EXPECT_TRUE(kitchen_play::nextShown(h));
}

// Both controllers are created without a scene, so none of their references are set. Each handler
// has to log what it lacks and carry on, and the flow must still count its step.
TEST(KitchenControllers, MissingReferencesAreOneLineEachAndTheStepGoesOn) {
    Harness h(true);
    auto& stove = h.rt().createObject("Stove").addComponent<MainScript>();
    auto& pots = h.rt().createObject("Pots").addComponent<MainScriptP>();
    h.frame();
    stove.OnClickButton();
    pots.OnClickButton1();
    stove.OnClickNext();
    pots.OnClickNext();
    // Long enough for the 0.7 s pause and the 2 s warm-up, so the lines logged by the delayed
    // parts are there as well.
    h.seconds(2.1);
    EXPECT_EQ(MainScript::reachedStep(), 1);
    EXPECT_EQ(MainScriptP::reachedStep(), 1);
    for (const char* line :
         {"missing reference: MainScript.next", "missing reference: MainScript.DoughFlatten",
          "missing reference: MainScript.Smoke", "missing reference: MainScript.oilM",
          "missing reference: MainScriptP.SauseMixture", "missing reference: MainScriptP.waterBH",
          "missing reference: SoundManager_Own.Instance"})
        EXPECT_TRUE(h.logged(line)) << line;
}

}  // namespace

namespace {

TEST(BoilingFlow, AQuickDoubleTapOnABowlStillBringsItToTheMiddle) {
    Harness h(true);
    h.load(scene::Boiling);
    h.frames(2);
    // Three skips finish the first scene and two more pass the first panels of the second, which
    // leads to the bowl choice.
    for (int step = 0; step < 5; ++step) skipStep(h);
    ASSERT_TRUE(shown(h, "BowlGrid"));
    // The place is read once, before the bowl starts to glide, and both taps go there with no wait
    // between them. The first chooses the bowl and the second serves it, and neither may break off
    // the glide.
    const rt::Vec3 at = kitchen_play::aim(h, "BowlPink");
    h.pressAt(at);
    h.releaseAt(at);
    h.pressAt(at);
    h.releaseAt(at);
    h.seconds(0.5);
    EXPECT_NEAR(h.object("BowlPink").transform().localPosition().x, 0, 1e-3);
    EXPECT_FALSE(shown(h, "BowlBlue"));
    EXPECT_TRUE(shown(h, "BowlPinkServed"));
    // Served: the friend is fed from it next (the spoon shows), and next waits for that.
    EXPECT_TRUE(shown(h, "StewSpoon"));
    EXPECT_FALSE(kitchen_play::nextShown(h));
}

}  // namespace

namespace {

TEST(BoilingFlow, TheBowlChoiceHandPressesOnEachBowlInTurnOneHandAtATime) {
    Harness h(true);
    h.load(scene::Boiling);
    h.frames(2);
    for (int step = 0; step < 5; ++step) skipStep(h);
    ASSERT_TRUE(shown(h, "SelectionOfbowl"));
    std::set<std::string> visited;
    // The hint is watched frame by frame, so a moment with two hands, or with none, between one
    // bowl and the next would be caught too.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        h.frame();
        std::vector<const rt::GameObject*> hands;
        // A hand is any active direct child of the panel with Hint in its name.
        for (const rt::Transform* t : h.object("SelectionOfbowl").transform().children())
            if (t->gameObject().activeInHierarchy() &&
                t->gameObject().name().find("Hint") != std::string::npos)
                hands.push_back(&t->gameObject());
        ASSERT_EQ(hands.size(), 1u) << "one hand at a time";
        // The hand's own position counts as its fingertip. A bowl is visited when that point lies
        // inside its collider, so a hand on its way between bowls adds nothing.
        const rt::Vec3 tip = hands[0]->transform().position();
        for (const char* bowl : {"BowlPink", "BowlBlue", "BowlGreen"}) {
            const rt::Rect r = h.object(bowl).getComponent<rt::BoxCollider2D>()->worldBounds();
            if (r.contains({tip.x, tip.y})) visited.insert(bowl);
        }
    }
    EXPECT_EQ(visited, (std::set<std::string>{"BowlBlue", "BowlGreen", "BowlPink"}));
}

}  // namespace
