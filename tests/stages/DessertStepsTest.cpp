// The press-by-press desserts (the cone, the cup) played through their buttons: the main path
// of each scene, and presses made twice or out of turn. (Serving the box: BoxServingTest.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StagePlay.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/DessertSteps.h"

namespace {

using namespace stage_play;

struct Dessert {
    Harness h{true};
    DessertSteps* d = nullptr;

    explicit Dessert(int scene) {
        h.load(scene);
        d = h.rt().findObjectOfType<DessertSteps>();
        EXPECT_NE(d, nullptr);
    }
    std::size_t phaseCount() const { return d->phases.size(); }
    const DessertSteps::Step& step(int phase, int step) const {
        return d->phases[static_cast<std::size_t>(phase)].steps[static_cast<std::size_t>(step)];
    }
    std::string buttonOf(int phase, int s) const {
        return step(phase, s).button.get()->gameObject().name();
    }
    bool waitForOffer(double limit = 8) {
        return h.runUntil([&] { return d->offering(); }, limit);
    }
    // Presses the offered step's button once it is offered.
    void pressNext() {
        ASSERT_TRUE(waitForOffer()) << "phase " << d->phase() << " step " << d->step();
        h.click(buttonOf(d->phase(), d->step()));
    }
    int totalSteps() const {
        int n = 0;
        for (const auto& p : d->phases) n += static_cast<int>(p.steps.size());
        return n;
    }
};

struct SceneCase {
    int scene;
    std::vector<const char*> panels;                // of the phases, in order
    std::vector<std::pair<const char*, int>> ways;  // finishing buttons and where they go
};

const std::vector<SceneCase>& sceneCases() {
    static const std::vector<SceneCase> cases{
        {scene::Cone,
         {"ScoopPanel", "ToppingPanel", "EatPanel"},
         {{"CompleteButton", scene::Selection}}},
        {scene::IceCreamCup,
         {"ScoopPanel", "FruitPanel", "EatPanel"},
         {{"CompleteButton", scene::Selection}}},
    };
    return cases;
}

TEST(DessertScenes, EachIsPlayedStepByStepToItsFinishAndLeavesThroughTheLoadingScreen) {
    for (const SceneCase& c : sceneCases())
        for (const auto& [button, target] : c.ways) {
            SCOPED_TRACE(std::string(scene::name(c.scene)) + " " + button);
            Dessert s(c.scene);
            ASSERT_EQ(s.phaseCount(), c.panels.size());
            s.h.frame();
            // A first phase without a tray offers its first step at once.
            const rt::Button* offered = s.d->offering() ? s.step(0, 0).button.get() : nullptr;
            for (std::size_t p = 0; p < s.phaseCount(); ++p) {
                for (const auto& st : s.d->phases[p].steps)
                    if (st.button.get() != offered) {
                        EXPECT_FALSE(st.button.get()->interactable) << "locked until offered";
                    }
                EXPECT_EQ(active(s.h, c.panels[p]), p == 0) << c.panels[p];
            }
            EXPECT_FALSE(active(s.h, s.d->Finish.get()->name()));

            int presses = 0;
            for (std::size_t p = 0; p < s.phaseCount(); ++p) {
                for (std::size_t i = 0; i < s.d->phases[p].steps.size(); ++i) {
                    s.pressNext();
                    ++presses;
                    EXPECT_EQ(s.d->step(), static_cast<int>(i));
                    EXPECT_FALSE(s.d->offering()) << "the show runs";
                }
                // The phase ends: ribbons and "wow" once; then the wipe to the next panel.
                EXPECT_TRUE(s.h.runUntil(
                    [&] { return s.h.audio().audibleStarts("wow") == static_cast<int>(p) + 1; },
                    5));
                if (p + 1 < s.phaseCount()) {
                    EXPECT_TRUE(s.h.runUntil([&] { return !active(s.h, "SettingsButton"); }, 4))
                        << "the settings button is hidden while the wipe runs";
                    EXPECT_TRUE(s.h.runUntil([&] { return active(s.h, c.panels[p + 1]); }, 4));
                    EXPECT_FALSE(active(s.h, c.panels[p]));
                }
            }
            EXPECT_EQ(presses, s.totalSteps());
            waitUntilActive(s.h, s.d->Finish.get()->name(), 4);
            EXPECT_TRUE(s.d->finished());
            EXPECT_TRUE(active(s.h, "SettingsButton"));

            s.h.click(button);
            s.h.frame();
            EXPECT_EQ(s.h.rt().activeSceneIndex(), scene::Loading);
            EXPECT_EQ(LoadingScene::sceneInd, target);
        }
}

TEST(DessertScenes, APressMadeTwiceTakesOneStep) {
    Dessert s(scene::Cone);
    ASSERT_TRUE(s.waitForOffer());
    s.h.click("StrawberryTub");
    s.h.click("StrawberryTub");
    s.d->Press(0, 0);  // straight to the handler, as a second binding would
    s.h.seconds(0.2);
    EXPECT_EQ(s.d->step(), 0) << "the first scoop's show is still running";
    EXPECT_EQ(s.h.audio().audibleStarts("cream"), 1);
    ASSERT_TRUE(s.waitForOffer());
    EXPECT_EQ(s.d->step(), 1);
    EXPECT_TRUE(active(s.h, "StrawberryScoop"));
    EXPECT_FALSE(active(s.h, "MangoScoop"));
    EXPECT_FALSE(s.h.object("StrawberryTub").getComponent<rt::Button>()->interactable);
}

TEST(DessertScenes, APressOutOfTurnDoesNothing) {
    Dessert s(scene::Cone);
    s.h.click("StrawberryTub");  // before the tray has arrived
    EXPECT_EQ(s.h.audio().audibleStarts("Clicked"), 0);
    ASSERT_TRUE(s.waitForOffer());
    s.h.click("GrapeTub");  // locked: not its turn
    s.d->Press(0, 2);       // straight to the handler
    s.d->Press(2, 0);
    s.h.seconds(1.5);
    EXPECT_EQ(s.d->step(), 0);
    EXPECT_TRUE(s.d->offering());
    EXPECT_FALSE(active(s.h, "GrapeScoop"));
    EXPECT_FALSE(active(s.h, "Cherry"));
    EXPECT_EQ(s.h.audio().audibleStarts("Clicked"), 0);
    EXPECT_TRUE(active(s.h, "StrawberryTubHint")) << "the hint still shows what comes next";
    EXPECT_FALSE(active(s.h, "GrapeTubHint"));
}

TEST(DessertScenes, ABiteDuringTheLastBiteCountsNothingAndEachBiteEatsTheTopPiece) {
    Dessert s(scene::Cone);
    for (std::size_t i = 0; i < s.d->phases[0].steps.size() + s.d->phases[1].steps.size(); ++i)
        s.pressNext();
    ASSERT_TRUE(s.h.runUntil([&] { return s.d->phase() == 2 && s.d->offering(); }, 10));
    const char* order[] = {"Cherry",     "Sprinkles",       "GrapeScoop",
                           "MangoScoop", "StrawberryScoop", "Waffle"};
    for (const char* piece : order) {
        SCOPED_TRACE(piece);
        EXPECT_TRUE(active(s.h, piece));
        s.pressNext();
        s.h.click("ConeBite");  // while the bite's show runs
        EXPECT_TRUE(s.h.runUntil([&] { return s.h.rt().find(piece) == nullptr; }, 2));
    }
    EXPECT_EQ(s.h.audio().audibleStarts("bite"), 6);
    waitUntilActive(s.h, "CompleteButton", 3);
}

TEST(DessertScenes, TheWayOnIsTakenOnceAndNotBeforeTheDessertIsDone) {
    Dessert s(scene::IceCreamCup);
    s.d->Leave(scene::MainMenu);
    s.h.frame();
    EXPECT_EQ(s.h.rt().activeSceneIndex(), scene::IceCreamCup) << "not done yet";
    for (int i = 0; i < s.totalSteps(); ++i) s.pressNext();
    waitUntilActive(s.h, s.d->Finish.get()->name(), 4);
    const int clicks = s.h.audio().audibleStarts("Clicked");
    s.d->Leave(scene::Selection);
    s.d->Leave(scene::MainMenu);
    EXPECT_EQ(LoadingScene::sceneInd, scene::Selection);
    EXPECT_EQ(s.h.audio().audibleStarts("Clicked"), clicks + 1);
    EXPECT_FALSE(s.h.object("CompleteButton").getComponent<rt::Button>()->interactable);
}

TEST(DessertScenes, TheSettingsPanelHoldsAStepUntilItCloses) {
    Dessert s(scene::IceCreamCup);
    s.pressNext();
    s.h.click("SettingsButton");
    ASSERT_TRUE(active(s.h, "SettingPanel"));
    s.h.seconds(5);
    EXPECT_FALSE(s.d->offering()) << "the scoop's show stands still";
    EXPECT_EQ(s.d->step(), 0);
    s.h.click("SettingCloseButton");
    ASSERT_TRUE(s.waitForOffer(2));
    EXPECT_EQ(s.d->step(), 1);
}

TEST(DessertScenes, AMissingWipeIsLoggedAndThePhasesStillChange) {
    Dessert s(scene::IceCreamCup);
    s.d->CutScene = nullptr;
    for (int i = 0; i < 3; ++i) s.pressNext();
    ASSERT_TRUE(s.h.runUntil([&] { return active(s.h, "FruitPanel"); }, 6));
    EXPECT_TRUE(s.h.logged("missing reference: DessertSteps.CutScene"));
    EXPECT_FALSE(active(s.h, "ScoopPanel"));
    EXPECT_TRUE(s.waitForOffer());
    EXPECT_EQ(s.d->phase(), 1);
}

}  // namespace
