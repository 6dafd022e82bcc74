// The kitchens' rows of what goes where agree with the kitchens as built, and a row that has
// drifted from its scene is named in the log as the scene is built.
#include "scenes/families/KitchenTouches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/CookingTask.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using scenes::kitchen::Gesture;
using scenes::kitchen::Panel;
using testing_support::Harness;

std::vector<std::string> kitchenLines(const Harness& h) {
    std::vector<std::string> out;
    for (const std::string& line : h.logLines())
        if (line.starts_with("kitchen: ")) out.push_back(line);
    return out;
}

TEST(KitchenTouches, EveryKitchenSceneIsBuiltAsItsRowsSay) {
    for (scene::Index s : {scene::Stove, scene::Stove2, scene::Boiling, scene::Boiling2}) {
        SCOPED_TRACE(s);
        Harness h(true);
        h.load(s);
        h.frames(2);
        EXPECT_TRUE(kitchenLines(h).empty()) << kitchenLines(h).front();
    }
}

TEST(KitchenTouches, ARowThatDriftedFromItsSceneIsNamedOnceForEachFault) {
    Harness h;
    rt::GameObject& panel = h.rt().createObject("Mixing");
    auto& task = panel.addComponent<CookingTask>();
    task.hints.resize(3);  // the panel's task counts three touches
    h.rt().createObject("Jug");
    h.rt().createObject("Bowl").setActive(false);  // hidden things count too
    const std::vector<Panel> rows{
        {.name = "Mixing",
         .scene = scene::Stove,
         .touches = {{.thing = "Jug", .onto = "Bowl", .gesture = Gesture::Pour},
                     {.thing = "Spoon", .onto = "Pot", .gesture = Gesture::Carry}}},
        {.name = "Frying", .scene = scene::Stove, .touches = {{.thing = "Jug"}}},
    };
    scenes::kitchen::checkBuilt(h.rt(), rows);
    EXPECT_EQ(kitchenLines(h), (std::vector<std::string>{
                                   "kitchen: Mixing has no thing \"Spoon\"",
                                   "kitchen: Mixing has no spot \"Pot\"",
                                   "kitchen: Mixing counts 3 touches, its row 2",
                                   "kitchen: Frying has no panel \"Frying\"",
                               }));

    // A long hold makes several of the task's touches.
    h.clearLog();
    const std::vector<Panel> held{
        {.name = "Mixing",
         .scene = scene::Stove,
         .touches = {{.thing = "Jug", .gesture = Gesture::Hold, .counts = 3}}},
    };
    scenes::kitchen::checkBuilt(h.rt(), held);
    EXPECT_TRUE(kitchenLines(h).empty());
}

}  // namespace
