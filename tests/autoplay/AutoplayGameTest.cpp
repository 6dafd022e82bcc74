// The built-in player on the real game: the main menu on a first and a later launch, the
// loading screen with its interstitial, and on to the fruit delivery.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "services/AdNetwork.h"
#include "services/Device.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "shell/StoreListing.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Plays until `scene` opens; the game time of every scene's first arrival on the way.
std::map<int, double> playUntilScene(Harness& h, autoplay::Autoplay& player, int scene,
                                     double limit = 30) {
    std::map<int, double> arrivals;
    h.load(scene::MainMenu);
    while (h.rt().time().unscaledTime < limit && !player.finished()) {
        arrivals.emplace(h.rt().activeSceneIndex(), h.rt().time().unscaledTime);
        if (h.rt().activeSceneIndex() == scene) break;
        player.beforeFrame();
        h.frame();
    }
    return arrivals;
}

TEST(AutoplayGame, FirstLaunchClosesThePrivacyNotePressesPlayAndReachesTheFruitDelivery) {
    Harness h(true);
    std::FILE* quiet = std::tmpfile();
    autoplay::Autoplay player(h.rt(), quiet);
    const auto arrivals = playUntilScene(h, player, 3);
    ASSERT_TRUE(arrivals.contains(1) && arrivals.contains(3));
    EXPECT_NEAR(arrivals.at(3) - arrivals.at(1), 4, 2.0 / 60);
    EXPECT_EQ(h.rt().prefs().getInt("StartPolicy"), 100);
    EXPECT_EQ(h.rt().prefs().getInt("ConsentSet", -1), 0);
    EXPECT_EQ(h.audio().audibleStarts("Clicked"), 2);  // the note's close button, then Play
    // The interstitial of the loading screen was looked at and closed with its button.
    EXPECT_FALSE(h.ads().shownAd());
    EXPECT_EQ(h.logCount("HandleInterstitialOpened event received 1"), 1);
    EXPECT_EQ(h.logCount("HandleInterstitialClosed event received 1"), 1);
    std::fclose(quiet);
}

TEST(AutoplayGame, LaterLaunchGoesStraightToPlay) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    std::FILE* quiet = std::tmpfile();
    autoplay::Autoplay player(h.rt(), quiet);
    const auto arrivals = playUntilScene(h, player, 3);
    ASSERT_TRUE(arrivals.contains(1) && arrivals.contains(3));
    EXPECT_LT(arrivals.at(1), 1.5);
    EXPECT_EQ(h.audio().audibleStarts("Clicked"), 2);  // the note's own dismissal, then Play
    std::fclose(quiet);
}

}  // namespace

namespace {

int traced(const Harness& h, const std::string& line) {
    int n = 0;
    for (const std::string& t : h.traces()) n += t == line ? 1 : 0;
    return n;
}

// The gate route: the rate button twice, a wrong answer and then the right one; only the
// right one opens the store listing, once, and the player stops in the menu.
TEST(AutoplayGame, GateRouteOpensTheStoreListingOnlyAfterTheRightAnswer) {
    Harness h(true);
    std::FILE* quiet = std::tmpfile();
    const autoplay::Route* route = autoplay::findRoute("gate");
    ASSERT_NE(route, nullptr);
    autoplay::Autoplay player(h.rt(), quiet, *route);
    h.load(scene::MainMenu);
    std::size_t openedAtRefusal = 99;
    while (h.rt().time().unscaledTime < 60 && !player.finished()) {
        player.beforeFrame();
        h.frame();
        if (traced(h, "parental gate refused") == 1 && openedAtRefusal == 99)
            openedAtRefusal = h.device().openedUrls.size();
    }
    ASSERT_TRUE(player.finished());
    EXPECT_EQ(player.exitCode(), 0);
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::MainMenu);
    EXPECT_EQ(traced(h, "parental gate up"), 2);
    EXPECT_EQ(traced(h, "parental gate refused"), 1);
    EXPECT_EQ(traced(h, "parental gate passed"), 1);
    EXPECT_EQ(openedAtRefusal, 0u) << "the wrong answer opened something";
    EXPECT_EQ(h.device().openedUrls, std::vector<std::string>{shell::storeListing()});
    EXPECT_EQ(traced(h, "open address " + shell::storeListing()), 1);
    std::fclose(quiet);
}

// The main line has no reason to leave the game: it never raises the gate.
TEST(AutoplayGame, MainLineOpensNoAddress) {
    Harness h(true);
    std::FILE* quiet = std::tmpfile();
    autoplay::Autoplay player(h.rt(), quiet);
    h.load(scene::MainMenu);
    while (h.rt().time().unscaledTime < 600 && !player.finished()) {
        player.beforeFrame();
        h.frame();
    }
    EXPECT_TRUE(h.device().openedUrls.empty());
    EXPECT_EQ(traced(h, "parental gate up"), 0);
    std::fclose(quiet);
}

}  // namespace
