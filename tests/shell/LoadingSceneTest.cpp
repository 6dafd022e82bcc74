// The loading screen: two 2 s halves, the banner rule by target, the interstitial half-way,
// and what it delivers when the stored target is unusual.
#include <gtest/gtest.h>

#include "ads/MobAdsNetwork.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "shell/LoadingScene.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "shell/SplashScreen.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr int kSplashScene = 46;

// Boots the game on the main menu and waits until the ad service is up and the banner shows.
void bootToMenu(Harness& h) {
    h.load(scene::MainMenu);
    h.seconds(2);
}

// Steps until the scene is active; the game time at that moment, or -1.
double timeOfScene(Harness& h, int index, double limit = 30) {
    if (!h.runUntil([&] { return h.rt().activeSceneIndex() == index; }, limit)) return -1;
    return h.rt().time().unscaledTime;
}

int loadsOf(const Harness& h, int index) {
    const std::string prefix = "scene " + std::to_string(index) + " ";
    int n = 0;
    for (const auto& t : h.traces()) n += t.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

float fill(Harness& h) {
    return h.object("BarFill").getComponent<rt::Image>()->fillAmount();
}

TEST(LoadingSceneTest, BannerRuleByTarget) {
    struct Case {
        int target;
        bool bannerShown;
    };
    const Case cases[] = {{0, true},  {2, false},  {3, true},   {4, true},
                          {5, false}, {6, false},  {7, false},  {8, false},
                          {9, false}, {10, false}, {11, false}, {12, false}};
    for (const Case& c : cases) {
        Harness h(true);
        bootToMenu(h);
        ASSERT_TRUE(h.ads().bannerVisible()) << "target " << c.target;
        shell::routeTo(h.rt(), c.target);
        const double opened = timeOfScene(h, scene::Loading);
        const double arrived = timeOfScene(h, c.target);
        ASSERT_GT(arrived, 0) << "target " << c.target;
        EXPECT_NEAR(arrived - opened, 4, 1.5 / 60) << "target " << c.target;
        EXPECT_EQ(h.ads().bannerVisible(), c.bannerShown) << "target " << c.target;
        EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner,
                  c.bannerShown ? BannerStatus::Show : BannerStatus::Hide)
            << "target " << c.target;
        EXPECT_EQ(h.rt().sceneRouting().sceneInd, c.target);  // never reset after use
    }
}

// A routed transition set off while the settings panel's pause holds (time stopped, sound
// paused and silent): the bar still fills in 2 s + 2 s and the target never arrives paused.
TEST(LoadingSceneTest, RoutedFromAPausedSceneTheBarFillsAndTheTargetArrivesRunning) {
    for (int target : {int{scene::MainMenu}, int{scene::Selection}, 3}) {
        SCOPED_TRACE("target " + std::to_string(target));
        Harness h(true);
        bootToMenu(h);
        h.rt().time().timeScale = 0;
        h.rt().audioListener().setPaused(true);
        h.rt().audioListener().setVolume(0);
        shell::routeTo(h.rt(), target);
        const double opened = timeOfScene(h, scene::Loading);
        ASSERT_GT(opened, 0);
        h.seconds(1);
        EXPECT_NEAR(fill(h), 0.25, 0.02);
        const double arrived = timeOfScene(h, target, 10);
        ASSERT_GT(arrived, 0) << "the loading screen stayed frozen";
        EXPECT_NEAR(arrived - opened, 4, 1.5 / 60);
        EXPECT_EQ(h.rt().time().timeScale, 1);
        EXPECT_TRUE(h.rt().audioListener().audible());
    }
}

// Only the loading screen ends the pause: a direct load keeps it.
TEST(LoadingSceneTest, ADirectLoadKeepsThePause) {
    Harness h(true);
    bootToMenu(h);
    h.rt().time().timeScale = 0;
    h.rt().audioListener().setPaused(true);
    shell::loadDirect(h.rt(), scene::MilkDelivery);
    ASSERT_GT(timeOfScene(h, scene::MilkDelivery), 0);
    h.seconds(1);
    EXPECT_EQ(h.rt().time().timeScale, 0);
    EXPECT_TRUE(h.rt().audioListener().paused());
}

TEST(LoadingSceneTest, TwoHalvesOfTwoSecondsWithTheInterstitialBetweenThem) {
    Harness h(true);
    bootToMenu(h);
    shell::routeTo(h.rt(), scene::FruitDelivery);
    const double opened = timeOfScene(h, scene::Loading);
    EXPECT_EQ(h.object("LoadingAd").getComponent<rt::Text>()->text,
              "A short break");  // the scene's
    h.seconds(1);
    EXPECT_EQ(h.object("LoadingAd").getComponent<rt::Text>()->text, "LOADING AD...");
    EXPECT_NEAR(fill(h), 0.25, 0.02);
    EXPECT_FALSE(h.ads().shownAd());
    EXPECT_EQ(MobAdsNetwork::instance->nextInterstitialSlot(), 1);
    h.runUntil([&] { return h.ads().shownAd().has_value(); }, 2);
    EXPECT_NEAR(h.rt().time().unscaledTime - opened, 2, 1.5 / 60);
    EXPECT_NEAR(fill(h), 0.5, 0.02);
    EXPECT_EQ(h.ads().shownAd()->kind, rt::LocalAdNetwork::ShownKind::Interstitial);
    EXPECT_EQ(MobAdsNetwork::instance->nextInterstitialSlot(), 2);
    // The second half does not wait for the interstitial to be closed.
    const double arrived = timeOfScene(h, scene::FruitDelivery);
    EXPECT_NEAR(arrived - opened, 4, 1.5 / 60);
    EXPECT_TRUE(h.ads().shownAd().has_value());
}

TEST(LoadingSceneTest, WithoutNetworkTheNoticeKeepsItsTextNoAdShowsAndTheTimingHolds) {
    Harness h(true);
    h.device().setReachability(rt::Reachability::NotReachable);
    bootToMenu(h);
    shell::routeTo(h.rt(), scene::FruitDelivery);
    const double opened = timeOfScene(h, scene::Loading);
    h.frame();
    EXPECT_EQ(h.object("LoadingAd").getComponent<rt::Text>()->text, "A short break");
    bool adShown = false;
    const double arrived = [&] {
        h.runUntil([&] {
            adShown = adShown || h.ads().shownAd().has_value();
            return h.rt().activeSceneIndex() == scene::FruitDelivery;
        });
        return h.rt().time().unscaledTime;
    }();
    EXPECT_NEAR(arrived - opened, 4, 1.5 / 60);
    EXPECT_FALSE(adShown);
    EXPECT_EQ(MobAdsNetwork::instance->nextInterstitialSlot(), 2);  // the rotation still moved
}

// Regression: a stored target of 1 made the loading screen load itself for ever.
TEST(LoadingSceneTest, StoredTargetOfOneDeliversTheMainMenuInsteadOfLoopingForEver) {
    Harness h(true);
    bootToMenu(h);
    h.rt().sceneRouting().sceneInd = scene::Loading;  // as GamePlay's LoadMain leaves it
    shell::loadDirect(h.rt(), scene::Loading);        // a kitchen routine or the splash
    const double opened = timeOfScene(h, scene::Loading);
    const double arrived = timeOfScene(h, scene::MainMenu);
    EXPECT_NEAR(arrived - opened, 4, 1.5 / 60);
    h.seconds(10);
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::MainMenu);
    EXPECT_EQ(loadsOf(h, scene::Loading), 1);
    EXPECT_EQ(h.logCount("loading screen: the stored target is the loading screen itself; "
                         "opening the main menu"),
              1);
    EXPECT_TRUE(h.ads().bannerVisible());
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, scene::Loading);  // the stored value is left alone
}

TEST(LoadingSceneTest, OpenedWithoutANewTargetItDeliversTheLastStoredOne) {
    Harness h(true);
    bootToMenu(h);
    shell::routeTo(h.rt(), scene::Strawberry);
    ASSERT_GT(timeOfScene(h, scene::Strawberry), 0);
    shell::loadDirect(h.rt(), scene::Loading);  // a kitchen routine: no target stored
    ASSERT_GT(timeOfScene(h, scene::Loading), 0);
    h.frame();
    EXPECT_GT(timeOfScene(h, scene::Strawberry), 0);
    EXPECT_EQ(loadsOf(h, 5), 2);
}

// The stored target belongs to the game's runtime: a new run starts from the main menu's 0,
// whatever the run before it stored, and a target stored in one run is what its own loading
// screen delivers, as often as it is opened.
TEST(LoadingSceneTest, EachRunCarriesItsOwnTargetThroughTheLoadingScreen) {
    {
        Harness earlier(true);
        bootToMenu(earlier);
        shell::routeTo(earlier.rt(), scene::MilkDelivery);
        EXPECT_EQ(earlier.rt().sceneRouting().sceneInd, scene::MilkDelivery);
        ASSERT_GT(timeOfScene(earlier, scene::Loading), 0);
        ASSERT_GT(timeOfScene(earlier, scene::MilkDelivery), 0);
        for (int again = 0; again < 2; ++again) {
            shell::loadDirect(earlier.rt(), scene::Loading);
            ASSERT_GT(timeOfScene(earlier, scene::Loading), 0);
            EXPECT_GT(timeOfScene(earlier, scene::MilkDelivery), 0) << "opened again " << again;
        }
        EXPECT_EQ(loadsOf(earlier, scene::MilkDelivery), 3);
    }
    Harness h(true);
    bootToMenu(h);
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, scene::MainMenu);
    shell::loadDirect(h.rt(), scene::Loading);
    const double opened = timeOfScene(h, scene::Loading);
    const double arrived = timeOfScene(h, scene::MainMenu);
    EXPECT_NEAR(arrived - opened, 4, 1.5 / 60);
    EXPECT_EQ(loadsOf(h, scene::MilkDelivery), 0);
}

TEST(LoadingSceneTest, SplashOpensTheLoadingScreenAfterThreeSecondsAndThenTheMainMenu) {
    Harness h(true);
    h.rt().scenes().add(kSplashScene, "splash", [](rt::Runtime& rt) {
        rt.createObject("Splash").addComponent<SplashScreen>();
    });
    h.load(kSplashScene);
    const double opened = timeOfScene(h, scene::Loading, 10);
    EXPECT_NEAR(opened, 3, 1.5 / 60);
    // The ad manager lives in the main menu, which has not run yet: the loading screen says so
    // and still delivers.
    const double arrived = timeOfScene(h, scene::MainMenu);
    EXPECT_NEAR(arrived - opened, 4, 1.5 / 60);
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, scene::MainMenu);
}

TEST(LoadingSceneTest, AMissingFillBarKeepsTheTimingAndStillDelivers) {
    Harness h(true);
    bootToMenu(h);
    shell::routeTo(h.rt(), scene::MilkDelivery);
    ASSERT_GT(timeOfScene(h, scene::Loading), 0);
    const double opened = h.rt().time().unscaledTime;
    // Scene data lost its bar before the screen started.
    h.object("LoadingScene").getComponent<LoadingScene>()->fillBar.reset();
    h.rt().destroy(h.object("BarFill"));
    h.frame();
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Loading);
    EXPECT_NEAR(timeOfScene(h, scene::MilkDelivery) - opened, 4, 1.5 / 60);
}

// The loading screen asks for the banner as it starts (a banner hidden by an earlier target comes
// back for targets that keep it), and its second half fills as evenly as its first.
TEST(LoadingSceneTest, AsksForTheBannerAtItsStartAndFillsTheSecondHalfEvenly) {
    Harness h(true);
    bootToMenu(h);
    MobAdsNetwork::instance->HideBanner();
    h.seconds(0.5);
    ASSERT_FALSE(h.ads().bannerVisible());
    shell::routeTo(h.rt(), scene::FruitDelivery);
    const double opened = timeOfScene(h, scene::Loading);
    h.frame();
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Show);
    for (const double at : {2.5, 3.0, 3.5}) {
        h.runUntil([&] { return h.rt().time().unscaledTime >= opened + at; }, 4);
        EXPECT_NEAR(fill(h), at / 4, 0.02) << at << " s in";
    }
    EXPECT_TRUE(h.ads().bannerVisible());
}

}  // namespace
