// The built-in player on the memory match's two routes: from the main menu's memory-match
// button to a won game, and to a game whose time runs out; both end in the product selection.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(AutoplayMemoryMatch, BothRoutesPlayThroughTheBoardToTheProductSelection) {
    struct Case {
        const char* route;
        int matches;
        double longerThan;  // seconds of game time in the memory match
    };
    const Case cases[] = {{"memory", 7, 2}, {"memory-timeout", 0, 71}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        const autoplay::Route* route = autoplay::findRoute(c.route);
        ASSERT_NE(route, nullptr);
        std::FILE* quiet = std::tmpfile();
        autoplay::Autoplay player(h.rt(), quiet, *route);
        h.load(scene::MainMenu);
        std::vector<int> scenes{0};
        double entered = 0, left = 0;
        while (h.rt().time().unscaledTime < 200 && !player.finished()) {
            player.beforeFrame();
            h.frame();
            const int now = h.rt().activeSceneIndex();
            if (now == scenes.back()) continue;
            if (now == 13) entered = h.rt().time().unscaledTime;
            if (scenes.back() == 13) left = h.rt().time().unscaledTime;
            scenes.push_back(now);
        }
        EXPECT_EQ(player.exitCode(), 0);
        EXPECT_EQ(scenes, (std::vector<int>{0, 1, 13, 1, 2}));
        EXPECT_EQ(h.logCount("Match"), c.matches);
        EXPECT_GT(left - entered, c.longerThan);
        for (const std::string& line : h.logLines())
            EXPECT_EQ(line.find("missing reference"), std::string::npos) << line;
        std::fclose(quiet);
    }
}

}  // namespace
