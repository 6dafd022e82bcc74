// Over whole plays: wherever a route goes, at most one hint hand is drawn in any frame, and a
// drag hint carries a copy of its thing, drawn with its hand above the thing.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"
#include "support/HintChecks.h"

namespace {

using testing_support::Harness;

TEST(OneHintAtATime, OnEveryRouteAtMostOneHandIsDrawn) {
    for (const autoplay::Route& route : autoplay::allRoutes()) {
        SCOPED_TRACE(route.name);
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        std::FILE* quiet = std::tmpfile();
        autoplay::Autoplay player(h.rt(), quiet, route);
        h.load(scene::MainMenu);
        std::string twice;
        std::set<std::string> faults;  // drag hints without their thing, or under it
        for (int frame = 0; !player.finished() && h.rt().time().unscaledTime < 600; ++frame) {
            player.beforeFrame();
            h.frame();
            const std::vector<std::string> drawn = testing_support::handsDrawn(h);
            if (drawn.size() > 1 && twice.empty()) {
                twice = h.rt().activeSceneName() + ":";
                for (const std::string& n : drawn) twice += " " + n;
            }
            if (const std::string f = testing_support::dragHintFault(h); !f.empty())
                faults.insert(h.rt().activeSceneName() + ": " + f);
        }
        EXPECT_EQ(player.exitCode(), 0);
        EXPECT_EQ(twice, "");
        std::string all;
        for (const std::string& f : faults) all += "\n  " + f;
        EXPECT_EQ(all, "");
        std::fclose(quiet);
    }
}

}  // namespace
