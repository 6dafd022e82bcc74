// The built-in player on the two kitchen routes: from the menu's button through both scenes of
// the flow and back at the main menu, entering the scenes in the route's order.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(AutoplayKitchens, EachKitchenRouteCooksThroughAndEndsAtTheMainMenu) {
    const struct {
        const char* route;
        std::vector<int> scenes;
    } rows[] = {
        {"stove", {0, 1, scene::Stove, scene::Stove2, 1, 0}},
        {"boiling", {0, 1, scene::Boiling, scene::Boiling2, 1, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.route);
        const autoplay::Route* route = autoplay::findRoute(r.route);
        ASSERT_NE(route, nullptr);
        Harness h(true);
        std::FILE* quiet = std::tmpfile();
        autoplay::Autoplay player(h.rt(), quiet, *route);
        h.load(scene::MainMenu);
        std::vector<int> entered{scene::MainMenu};
        while (!player.finished() && h.rt().time().unscaledTime < 200) {
            player.beforeFrame();
            h.frame();
            if (h.rt().activeSceneIndex() != entered.back())
                entered.push_back(h.rt().activeSceneIndex());
        }
        EXPECT_TRUE(player.finished());
        EXPECT_EQ(player.exitCode(), 0);
        EXPECT_EQ(entered, r.scenes);
        EXPECT_TRUE(h.errors().empty());
        std::fclose(quiet);
    }
}

}  // namespace
