// The built-in player through the ingredient line: both deliveries and the three fruits, from
// the main menu to the product selection, by pointer gestures only.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The player acts before each frame and the scene is sampled after it, so the list of scenes
// entered is checked as a whole once the loop ends.
TEST(AutoplayIngredients, PlaysBothDeliveriesAndAllThreeFruitsToTheProductSelection) {
    Harness h(true);
    // The value closing the privacy note leaves behind, so this run starts as a later launch.
    h.rt().prefs().setInt("StartPolicy", 100);
    std::FILE* quiet = std::tmpfile();
    autoplay::Autoplay player(h.rt(), quiet);
    h.load(scene::MainMenu);
    std::vector<int> scenes{scene::MainMenu};
    // A timeout or an early finish also ends the loop, and then shows as a shorter scene list.
    while (h.rt().time().unscaledTime < 400 && !player.finished() &&
           h.rt().activeSceneIndex() != scene::Selection) {
        player.beforeFrame();
        h.frame();
        // Comparing with the last entry alone records a lasting scene once, yet keeps all three
        // visits to Loading.
        if (h.rt().activeSceneIndex() != scenes.back()) scenes.push_back(h.rt().activeSceneIndex());
    }
    EXPECT_EQ(scenes,
              (std::vector<int>{scene::MainMenu, scene::Loading, scene::FruitDelivery,
                                scene::MilkDelivery, scene::Loading, scene::Strawberry,
                                scene::Mango, scene::Grape, scene::Loading, scene::Selection}));
    EXPECT_EQ(h.rt().activeSceneName(), "2.Selection");
    for (const std::string& line : h.logLines())
        EXPECT_EQ(line.find("missing reference"), std::string::npos) << line;
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    std::fclose(quiet);
}

}  // namespace
