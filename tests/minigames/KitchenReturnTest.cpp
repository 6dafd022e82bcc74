// A child who leaves a kitchen in the middle of its flow and comes back later: the kitchen opens
// on exactly one step panel, the one the flow had reached, and the next press plays on from
// there (one panel again, the next one). Regression: the return used to show the salad (or
// dish) panel, and the next press then showed the stored step's panel beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/KitchenPlay.h"
#include "minigames/MainScript.h"
#include "minigames/MainScriptP.h"
#include "shell/SceneIndex.h"

namespace {

using kitchen_play::Harness;

struct Flow {
    const char* name;
    int firstScene;
    int secondScene;
    int sceneChangeStep;              // the press that opens the second scene
    std::vector<std::string> panels;  // in the order the flow shows them
    int (*reached)();
};

const Flow kFlows[] = {
    {"stove",
     scene::Stove,
     scene::Stove2,
     5,
     {"DoughMaking", "DoughFlatten", "DoughFrying", "DoughShape", "MeetMixer", "SaladMixer",
      "MakerSause", "TacoPreparation", "TabToEat"},
     &MainScript::reachedStep},
    {"boiling",
     scene::Boiling,
     scene::Boiling2,
     3,
     {"BoilMeet", "SauseMixture", "BoilHarminary", "MakePozole", "Decorate", "SelectionOfbowl"},
     &MainScriptP::reachedStep},
};

std::vector<std::string> shownPanels(Harness& h, const Flow& f) {
    std::vector<std::string> shown;
    for (const std::string& p : f.panels)
        if (h.rt().find(p)) shown.push_back(p);
    return shown;
}

// Presses next without playing the panel (each panel's play is tested with its flow).
void skipStep(Harness& h) {
    h.object("next").setActive(true);
    kitchen_play::pressNext(h);
}

TEST(KitchenReturn, AReturningFlowShowsOnePanelTheOneItReachedAndPlaysOnFromThere) {
    for (const Flow& f : kFlows) {
        // Every step a child can leave at (the last press ends the flow instead).
        const int steps = static_cast<int>(f.panels.size());
        for (int left = 1; left < steps; ++left) {
            SCOPED_TRACE(std::string(f.name) + ", left after step " + std::to_string(left));
            Harness h(true);
            h.load(f.firstScene);
            h.frames(2);
            for (int k = 0; k < left; ++k) {
                skipStep(h);
                h.frames(2);
            }
            ASSERT_EQ(f.reached(), left);
            h.load(scene::MainMenu);  // away through the pause panel's home button
            h.frames(2);
            // Back in from the menu's button: the flow's first scene.
            h.load(f.firstScene);
            h.frames(2);
            EXPECT_EQ(f.reached(), left);
            EXPECT_EQ(shownPanels(h, f),
                      std::vector<std::string>{f.panels[static_cast<std::size_t>(left)]});
            EXPECT_FALSE(h.rt().find("next")) << "next shows before the panel's play is done";

            skipStep(h);
            h.frames(2);
            if (left + 1 == steps) {  // the flow's end: a fresh flow next time
                EXPECT_EQ(f.reached(), 0);
                EXPECT_EQ(h.rt().activeSceneIndex(), scene::Loading);
                continue;
            }
            EXPECT_EQ(f.reached(), left + 1);
            if (left + 1 == f.sceneChangeStep) {
                EXPECT_EQ(h.rt().activeSceneIndex(), f.secondScene);
            }
            EXPECT_EQ(shownPanels(h, f),
                      std::vector<std::string>{f.panels[static_cast<std::size_t>(left + 1)]});
        }
    }
}

}  // namespace
