// The keys route: the built-in player plays from the menu through the fruit, the milk, the
// three fruits and the selection into the cone and back, by keyboard only: not one pointer or
// finger event, and what it makes is the same as by finger (the cone eaten, its sticker).
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(AutoplayKeys, PlaysFromTheMenuThroughTheConeToItsEndByKeysOnly) {
    const autoplay::Route* route = autoplay::findRoute("keys");
    ASSERT_NE(route, nullptr);
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    std::FILE* quiet = std::tmpfile();
    autoplay::Autoplay player(h.rt(), quiet, *route);
    h.load(scene::MainMenu);
    std::vector<int> scenes{scene::MainMenu};
    bool ringSeen = false;
    while (!player.finished() && h.rt().time().unscaledTime < 600) {
        player.beforeFrame();
        h.frame();
        ringSeen = ringSeen || h.rt().keyboard().shown();
        const int now = h.rt().activeSceneIndex();
        if (now != scenes.back() && now != scene::Loading) scenes.push_back(now);
    }
    EXPECT_EQ(player.exitCode(), 0);
    EXPECT_EQ(scenes, (std::vector<int>{scene::MainMenu, scene::FruitDelivery, scene::MilkDelivery,
                                        scene::Strawberry, scene::Mango, scene::Grape,
                                        scene::Selection, scene::Cone, scene::Selection}));
    EXPECT_EQ(h.rt().input().pointerEventsQueued(), 0u);
    EXPECT_GT(h.rt().input().keyEventsQueued(), 100u);
    EXPECT_TRUE(ringSeen);
    EXPECT_GT(h.rt().prefs().getInt("Sticker.Cone"), 0) << "the cone made and eaten";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    std::fclose(quiet);
}

}  // namespace
