// The built-in player through the desserts: from the selection into the chocolate cone and
// back, then on to the next dessert of the main line; and each dessert scene it makes itself
// opened on its own and played by pointer gestures until the scene it leads to opens.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "engine/Image.h"
#include "runtime/RatePrompt.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/ChocolateCone.h"
#include "stages/desserts/DessertSteps.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(AutoplayDesserts, MakesTheChocolateConeComesBackAndGoesOnToTheBox) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.rt().prefs().setInt(rt::LocalRatePrompt::kLaunchKey, 2);  // a returning player
    h.rt().localRatePrompt().eventsBeforePrompt = 3;  // up on the second visit of the selection
    std::FILE* quiet = std::tmpfile();
    autoplay::Autoplay player(h.rt(), quiet);
    h.load(scene::Selection);
    std::vector<int> scenes{scene::Selection};
    int bites = 0;
    while (h.rt().time().unscaledTime < 200 && !player.finished() &&
           h.rt().activeSceneIndex() != scene::IceCreamBox) {
        player.beforeFrame();
        h.frame();
        if (const auto* cone = h.rt().findObjectOfType<ChocolateCone>()) bites = cone->bites;
        if (h.rt().activeSceneIndex() != scenes.back()) scenes.push_back(h.rt().activeSceneIndex());
    }
    EXPECT_EQ(scenes, (std::vector<int>{scene::Selection, scene::Loading, scene::ChocolateCone,
                                        scene::Loading, scene::Selection, scene::Loading,
                                        scene::IceCreamBox}));
    EXPECT_GE(bites, 10);
    EXPECT_TRUE(h.rt().localRatePrompt().shownThisRun());
    for (const std::string& line : h.logLines())
        EXPECT_EQ(line.find("missing reference"), std::string::npos) << line;
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    std::fclose(quiet);
}

TEST(AutoplayDesserts, EachDessertSceneIsPlayedThroughToTheSceneItLeadsTo) {
    struct Case {
        const char* route;
        int scene;
        int next;
        double within;  // seconds of game time
    };
    const Case cases[] = {
        {"cone", scene::Cone, scene::Selection, 60},
        {"cup", scene::IceCreamCup, scene::Selection, 60},
        {"main", scene::IceCreamBox, scene::Finale, 60},
        {"box", scene::Finale, scene::Selection, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(scene::name(c.scene));
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        std::FILE* quiet = std::tmpfile();
        const autoplay::Route* route = autoplay::findRoute(c.route);
        ASSERT_NE(route, nullptr);
        autoplay::Autoplay player(h.rt(), quiet, *route);
        h.load(c.scene);
        std::vector<int> scenes{c.scene};
        while (h.rt().time().unscaledTime < c.within && !player.finished() &&
               h.rt().activeSceneIndex() != c.next) {
            player.beforeFrame();
            h.frame();
            if (h.rt().activeSceneIndex() != scenes.back())
                scenes.push_back(h.rt().activeSceneIndex());
        }
        EXPECT_EQ(scenes, (std::vector<int>{c.scene, scene::Loading, c.next}));
        for (const std::string& line : h.logLines())
            EXPECT_EQ(line.find("missing reference"), std::string::npos) << line;
        EXPECT_TRUE(h.errors().empty()) << h.errors().front();
        std::fclose(quiet);
    }
}

}  // namespace

namespace {

// The cone and cup routes make the dessert of their choice table: the creams it names in its
// scoops and its toppings on them, where the child's plan puts them, when the eating begins.
TEST(AutoplayDesserts, TheConeAndCupRoutesMakeTheDessertOfTheirChoiceTable) {
    const struct {
        const char* route;
        int scene;
        std::vector<const char*> creams;  // of the scoops, bottom first
        int toppings;
    } cases[] = {
        {"cone", scene::Cone, {"grape", "strawberry", "mango"}, 4},
        {"cup", scene::IceCreamCup, {"mango", "mango", "strawberry"}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        std::FILE* quiet = std::tmpfile();
        autoplay::Autoplay player(h.rt(), quiet, *autoplay::findRoute(c.route));
        h.load(c.scene);
        const auto eating = [&] {
            const auto* d = h.rt().findObjectOfType<DessertSteps>();
            return d && d->phase() == 2;
        };
        while (h.rt().time().unscaledTime < 60 && !player.finished() && !eating()) {
            player.beforeFrame();
            h.frame();
        }
        ASSERT_TRUE(eating());
        int stuck = 0;
        for (std::size_t i = 0; i < c.creams.size(); ++i) {
            rt::GameObject& scoop = h.object("Scoop" + std::to_string(i + 1));
            EXPECT_EQ(scoop.getComponent<rt::Image>()->sprite.name,
                      std::string("desserts/scoop_") + c.creams[i]);
            for (const rt::Transform* t : scoop.transform().children())
                if (t->gameObject().name().find("Topping") != std::string::npos) ++stuck;
        }
        EXPECT_EQ(stuck, c.toppings);
        std::fclose(quiet);
    }
}

}  // namespace
