// The edition without ads: its network never becomes ready, so the ad manager runs as it does
// for an ad service that is never up (no banner, no interstitial, no rewarded ad, no ad ever
// made), the loading screen keeps its own notice and its 4 s, and the privacy note says that
// nothing leaves the device.
#include <gtest/gtest.h>

#include <string>

#include "ads/MobAdsNetwork.h"
#include "engine/Text.h"
#include "services/NoAdNetwork.h"
#include "shell/LoadingScene.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

double timeOfScene(Harness& h, int index, double limit = 30) {
    if (!h.runUntil([&] { return h.rt().activeSceneIndex() == index; }, limit)) return -1;
    return h.rt().time().unscaledTime;
}

std::string noteText(Harness& h) {
    std::string all;
    for (int n = 1; n <= 4; ++n)
        all += h.object("PrivacyText" + std::to_string(n)).getComponent<rt::Text>()->text + "\n";
    return all;
}

TEST(NoAdsEdition, TheAdManagerNeverStartsAndTheLoadingScreenKeepsItsNoticeAndItsFourSeconds) {
    Harness h(true);
    rt::NoAdNetwork none;
    h.rt().setAds(&none);
    h.load(scene::MainMenu);  // a first launch: the privacy note is up
    h.seconds(1);
    h.click("PrivacyOkButton");
    h.seconds(10);  // long past the 0.5 s in which the stand-in network would be up
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->initialized);
    EXPECT_GE(none.initializeCalls(), 1);  // asked, online, as the device is

    for (int target : {int{scene::FruitDelivery}, int{scene::MainMenu}, int{scene::Selection}}) {
        SCOPED_TRACE("target " + std::to_string(target));
        shell::routeTo(h.rt(), target);
        const double opened = timeOfScene(h, scene::Loading);
        ASSERT_GT(opened, 0);
        h.seconds(1);
        EXPECT_EQ(h.object("LoadingAd").getComponent<rt::Text>()->text, "A short break");
        const double arrived = timeOfScene(h, target);
        EXPECT_NEAR(arrived - opened, 4, 1.5 / 60);
    }
    // Three loading screens moved the rotation on by three, with nothing to show in any slot.
    EXPECT_EQ(ads->nextInterstitialSlot(), 1);
    EXPECT_FALSE(MobAdsNetwork::bannerView);
    EXPECT_FALSE(MobAdsNetwork::interstitial1 || MobAdsNetwork::interstitial2 ||
                 MobAdsNetwork::interstitial3);
    EXPECT_FALSE(MobAdsNetwork::rewardedAd);
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);

    // A reward asked for: refused at once, and still no ad is made.
    int success = 0, fail = 0;
    ads->ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
    EXPECT_EQ(success, 0);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(none.adsCreated(), 0);
    for (const std::string& line : h.logLines()) {
        EXPECT_EQ(line.find("event received"), std::string::npos) << line;
        EXPECT_EQ(line.find("Rewarded ad"), std::string::npos) << line;
    }
}

TEST(NoAdsEdition, ThePrivacyNoteSaysNothingLeavesTheDeviceAndNoAdShows) {
    struct Case {
        bool withAds;
        const char* says;
        const char* saysNot;
    };
    const Case cases[] = {
        {false,
         "It shows no advertisements and sends nothing anywhere: nothing leaves this device.",
         "Between scenes it shows advertisements."},
        {true, "Between scenes it shows advertisements.", "It shows no advertisements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withAds ? "with ads" : "without ads");
        Harness h(true);
        rt::NoAdNetwork none;
        if (!c.withAds) h.rt().setAds(&none);
        h.load(scene::MainMenu);
        h.frames(2);
        const std::string text = noteText(h);
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find(c.saysNot), std::string::npos) << text;
        EXPECT_NE(text.find("It collects nothing about you."), std::string::npos) << text;
    }
}

}  // namespace
