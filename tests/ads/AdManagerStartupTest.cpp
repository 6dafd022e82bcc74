// The ad manager's single instance, start-up, offline retry, banner and rate-us.
#include "AdFixture.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "shell/SceneIndex.h"

namespace ads_test {
namespace {

// Drives MobAdsNetwork through real scene loads against the harness's simulated ad network and
// checks what it requests, logs and shows. A test loads the main menu or calls boot(), which
// returns the manager, then advances time with h.seconds() or h.frame() so that queued answers
// arrive. Latencies, failures and the offline state are set before boot(), because start-up begins
// there. The banner, slots and rewarded ad are static members of the manager, so they survive a
// scene change, and the tests compare them across loads.
const std::string kRetry = "ads offline: retrying in 5 s";
// Expected both from the main menu scene and from the scene boot() builds, so changing the banner
// id in either one breaks a test here.
const std::string kTestBanner = "ca-app-pub-3940256099942544/6300978111";
const std::string kTestRewarded = "ca-app-pub-3940256099942544/5224354917";

// Counts, on creation, the ad managers of the scene it is built in, after the objects built
// before it have been created.
class ManagerCount : public rt::Component {
public:
    // Points at a counter owned by the test, which has to outlive the scene load. Null makes the
    // probe record nothing.
    std::size_t* seen = nullptr;

protected:
    void awake() override {
        // The scene builder sets the pointer on the reference that addComponent returns. If awake
        // ran inside addComponent it would still find null here, and the count would stay 0.
        if (seen) *seen = runtime().findObjectsOfType<MobAdsNetwork>().size();
    }
};

using AdManagerStartup = AdFixture;

TEST_F(AdManagerStartup, SceneZeroPreloadsEverythingOnline) {
    h.load(scene::MainMenu);
    h.seconds(3);
    EXPECT_TRUE(h.logged("Package Name IS :studio.scoop.frozendesserts"));
    // An exact count of 1 catches a second load of the same ad as well as a missing one.
    for (const char* line :
         {"HandleAdLoaded event received", "HandleInterstitialLoaded event received 1",
          "HandleInterstitialLoaded event received 2", "HandleInterstitialLoaded event received 3",
          "RewardedAdLoaded event received"})
        EXPECT_EQ(count(line), 1) << line;
    // Comparing the whole list rather than its size makes a failure print the error messages
    // themselves.
    EXPECT_EQ(h.errors(), std::vector<std::string>{});
    ASSERT_TRUE(h.ads().visibleBanner().has_value());
    EXPECT_EQ(h.ads().visibleBanner()->adUnitId, kTestBanner);
    EXPECT_EQ(h.ads().visibleBanner()->position, rt::AdPosition::Top);
    EXPECT_EQ(h.ads().visibleBanner()->size, rt::AdSize::SmartBanner);
    EXPECT_TRUE(h.ads().appPauseOnBackground());
    for (const rt::LocalAdNetwork::LoadRecord& load : h.ads().loads())
        EXPECT_EQ(load.request.keywords, std::vector<std::string>{}) << load.adUnitId;
}

TEST_F(AdManagerStartup, LaterCopyRemovesItselfAtOnceAndTheFirstKeepsItsAds) {
    std::size_t seenByTheNextObject = 0;
    // The stored builder keeps a reference to the local counter, so this scene must not be loaded
    // after the test body ends.
    h.rt().scenes().add(kLaterScene, "later", [&seenByTheNextObject](rt::Runtime& rt) {
        scenes::addPersistentObjects(rt);
        rt.createObject("probe").addComponent<ManagerCount>().seen = &seenByTheNextObject;
    });
    h.load(scene::MainMenu);
    h.seconds(3);
    // The reference stays valid only because the first manager survives the scene change. A
    // manager that went away with its scene would leave it dangling in the checks below.
    MobAdsNetwork& first = manager();
    ASSERT_TRUE(first.initialized);
    const auto banner = MobAdsNetwork::bannerView;
    // Holding the shared pointer keeps the old ad alive, so a replacement could not land at the
    // same address and pass the comparison by chance.
    const auto slot1 = MobAdsNetwork::interstitial1;
    const auto rewarded = MobAdsNetwork::rewardedAd;

    h.load(kLaterScene);
    EXPECT_EQ(seenByTheNextObject, 1u) << "the copy is gone at once, not at the end of the frame";
    EXPECT_EQ(h.rt().findObjectsOfType<MobAdsNetwork>().size(), 1u);
    EXPECT_EQ(MobAdsNetwork::instance.get(), &first);
    h.seconds(3);
    EXPECT_TRUE(first.initialized);
    EXPECT_EQ(MobAdsNetwork::bannerView, banner);
    EXPECT_EQ(MobAdsNetwork::interstitial1, slot1);
    EXPECT_EQ(MobAdsNetwork::rewardedAd, rewarded);
    EXPECT_EQ(count("Package Name IS :studio.scoop.frozendesserts"), 1);
    // A copy that reached its own start-up before being removed would raise this to 2.
    EXPECT_EQ(h.ads().initializeCalls(), 1);
}

// The used flags decide what initialisation preloads, and the loads must keep their fixed order
// when some are left out. For example, without slot 2 and the rewarded ad, the list is banner,
// slot 1, slot 3.
TEST_F(AdManagerStartup, InitialisationLoadsBannerSlotsOneToThreeThenRewardedAsFlagged) {
    struct Case {
        const char* flags;
        // Runs on the manager before its start-up. An empty function leaves the settings of boot()
        // as they are.
        std::function<void(MobAdsNetwork&)> configure;
        std::vector<std::string> loads;  // in order
    };
    const Case cases[] = {
        {"all used", {}, {kTestBanner, "s1-a", "s2-a", "s3-a", kTestRewarded}},
        {"no slot 2, no rewarded",
         [](MobAdsNetwork& m) { m.intersitial2Used = m.rewardedAdUsed = false; },
         {kTestBanner, "s1-a", "s3-a"}},
        {"no banner, no slots 1 and 3",
         [](MobAdsNetwork& m) { m.bannerUsed = m.intersitial1Used = m.intersitial3Used = false; },
         {"s2-a", kTestRewarded}},
    };
    for (const Case& c : cases) {
        // The load record grows with each request, so every case gets its own harness to begin
        // with an empty one.
        Harness fresh{true};
        // With no latency the initialisation completes within boot(), so the requests can be read
        // below without advancing time. Only the requests matter here, not their answers.
        fresh.ads().setInitializationLatency(0);
        boot(fresh, c.configure);
        std::vector<std::string> loads;
        for (const rt::LocalAdNetwork::LoadRecord& load : fresh.ads().loads())
            loads.push_back(load.adUnitId);
        EXPECT_EQ(loads, c.loads) << c.flags;
    }
}

TEST_F(AdManagerStartup, EmptyPackageNameIsAnError) {
    boot([](MobAdsNetwork& m) { m.PackageName.clear(); });
    EXPECT_EQ(h.errors(),
              std::vector<std::string>{"Enter a valid package name in inspector view!"});
    // The counter is -1 before scene start, so 0 shows that the set-up ran on after reporting the
    // error.
    EXPECT_EQ(manager().interstitialCounterP1, 0);
    EXPECT_EQ(manager().nextInterstitialSlot(), 1);
}

// The retry fires 5, 10 and 15 s after boot while offline, and the one at 20 s finds the network
// back. With the trace written at boot, that makes 1, 2 and then 4 lines.
TEST_F(AdManagerStartup, OfflineRetriesEveryFiveRealSecondsWithOnePendingRetry) {
    offline();
    MobAdsNetwork& m = boot();
    EXPECT_EQ(traceCount(kRetry), 1);
    // Stays true while a retry is waiting and is cleared once initialisation succeeds, as the
    // check near the end shows.
    EXPECT_TRUE(m.initializedCalled);
    for (int i = 0; i < 20; ++i) m.InitializeAds();
    m.InitializeWithTimeDelay();
    EXPECT_EQ(traceCount(kRetry), 1) << "many calls still leave one pending retry";

    h.rt().time().timeScale = 0;  // the retry runs on real time, also while paused
    // 4.9 s and then 0.2 s bracket the 5 s mark, so a retry that comes early or late fails one of
    // the two counts.
    h.seconds(4.9);
    EXPECT_EQ(traceCount(kRetry), 1);
    h.seconds(0.2);
    EXPECT_EQ(traceCount(kRetry), 2);
    // Simulated time goes from 5.1 to 15.1 s, which takes in the retries at 10 and 15 s.
    h.seconds(10);
    EXPECT_EQ(traceCount(kRetry), 4);
    EXPECT_EQ(h.ads().initializeCalls(), 0) << "no network call while offline";
    EXPECT_FALSE(m.initialized);
    EXPECT_EQ(count("HandleAdLoaded event received"), 0);

    online();
    // Ends at 20.1 s, just past the retry that finds the network and starts the initialisation.
    h.seconds(5);
    EXPECT_EQ(h.ads().initializeCalls(), 1);
    EXPECT_TRUE(m.initialized);
    EXPECT_FALSE(m.initializedCalled);
    h.seconds(10);
    EXPECT_EQ(traceCount(kRetry), 4) << "no retries once online";
    EXPECT_EQ(count("HandleAdLoaded event received"), 1);
}

// InitializeAds is stopped by a finished initialisation, not by one still in flight. Both calls
// therefore reach the network, and each answer runs the whole preload again.
TEST_F(AdManagerStartup, StartingTwiceBeforeTheAnswerRunsTheCompletionTwice) {
    // Keeps the first start unanswered long enough for the second call to fall before it.
    h.ads().setInitializationLatency(0.5);
    MobAdsNetwork& m = boot();
    m.InitializeAds();  // e.g. the privacy panel, before the network has answered
    h.seconds(3);
    EXPECT_EQ(h.ads().initializeCalls(), 2);
    EXPECT_EQ(requested(Kind::Banner).size(), 2u) << "the second completion replaces the banner";
    EXPECT_EQ(count("HandleAdLoaded event received"), 1) << "the replaced banner was destroyed";
    // The second completion loads slot 1 again, but only one of the two ads reports back, as with
    // the banner.
    EXPECT_EQ(count("HandleInterstitialLoaded event received 1"), 1);
    // The first rewarded ad was dropped, not destroyed: it still answers its subscriber.
    EXPECT_EQ(count("RewardedAdLoaded event received"), 2);
    m.InitializeAds();
    EXPECT_EQ(h.ads().initializeCalls(), 2) << "no start once initialised";
}

// The hide is stored in statusOfBanner and applied by the load handler. Initialisation finishes at
// 1 s and requests the banner, whose load takes another second, so at 1.1 s it is requested but
// not loaded, and at 2.2 s it is loaded and hidden.
TEST_F(AdManagerStartup, HideBeforeInitialisationHidesTheBannerWhenItLoads) {
    h.ads().setInitializationLatency(1);
    MobAdsNetwork& m = boot();
    m.ShowBanner();
    EXPECT_EQ(m.statusOfBanner, BannerStatus::Show);
    m.HideBanner();
    EXPECT_EQ(m.statusOfBanner, BannerStatus::Hide);
    EXPECT_EQ(MobAdsNetwork::bannerView, nullptr) << "before initialisation only the wish counts";
    h.seconds(1.1);
    ASSERT_NE(MobAdsNetwork::bannerView, nullptr) << "requested on initialisation";
    EXPECT_TRUE(MobAdsNetwork::isBannerCreated) << "a requested banner counts as on screen";
    h.seconds(1.1);
    EXPECT_TRUE(h.logged("HandleAdLoaded event received"));
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);
    EXPECT_FALSE(h.ads().bannerVisible());
    // The loaded view is still there, so showing it needs no new request.
    m.ShowBanner();
    EXPECT_TRUE(h.ads().bannerVisible());
    EXPECT_EQ(requested(Kind::Banner).size(), 1u);
}

TEST_F(AdManagerStartup, HideWhileLoadingHidesAtOnceAndAgainOnLoad) {
    // Two seconds keep the load in flight while the banner is hidden.
    h.ads().setFill(kTestBanner, 2);
    MobAdsNetwork& m = boot();
    // Separates this case from the previous one: the view exists already, so the hide acts on it
    // directly and the load handler must not undo it.
    ASSERT_TRUE(m.initialized);
    m.HideBanner();
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);
    h.seconds(2.1);
    EXPECT_TRUE(h.logged("HandleAdLoaded event received"));
    EXPECT_FALSE(h.ads().bannerVisible());
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);
}

TEST_F(AdManagerStartup, ShowAndHideToggleTheLoadedBanner) {
    MobAdsNetwork& m = boot();
    h.seconds(1.1);
    ASSERT_TRUE(h.ads().bannerVisible());
    // Each call, and whether the banner is on screen after it.
    using Call = void (MobAdsNetwork::*)();
    const Call show = &MobAdsNetwork::ShowBanner, hide = &MobAdsNetwork::HideBanner;
    // The doubled hide and doubled show check that repeating a call in the state it already
    // reached changes nothing.
    const std::pair<Call, bool> steps[] = {{show, true}, {hide, false}, {hide, false},
                                           {show, true}, {show, true},  {hide, false}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const auto [call, visible] = steps[i];
        (m.*call)();
        EXPECT_EQ(h.ads().bannerVisible(), visible) << "step " << i;
        EXPECT_EQ(MobAdsNetwork::isBannerCreated, visible) << "step " << i;
    }
    EXPECT_EQ(requested(Kind::Banner).size(), 1u) << "an existing banner view is never replaced";
}

// The flag switches off only the preload. ShowBanner creates and requests the banner itself when
// there is no view yet.
TEST_F(AdManagerStartup, UnusedBannerIsRequestedByTheFirstShow) {
    MobAdsNetwork& m = boot([](MobAdsNetwork& a) { a.bannerUsed = false; });
    h.seconds(1.1);
    EXPECT_EQ(MobAdsNetwork::bannerView, nullptr);
    m.ShowBanner();
    EXPECT_EQ(requested(Kind::Banner).size(), 1u);
    h.seconds(1.1);
    EXPECT_TRUE(h.ads().bannerVisible());
}

TEST_F(AdManagerStartup, FailedBannerLoadIsLoggedAndNotRetried) {
    h.ads().setFail("banner-x", "No fill", 0.5);
    MobAdsNetwork& m = boot([](MobAdsNetwork& a) { a.BannerID = "banner-x"; });
    h.seconds(1);
    EXPECT_TRUE(h.logged("HandleFailedToReceiveAd event received with message: No fill"));
    ASSERT_NE(MobAdsNetwork::bannerView, nullptr) << "the empty banner view stays";
    m.HideBanner();
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);
    m.ShowBanner();
    // The flag follows the last show or hide on the view, not what is drawn: here it is true
    // although no ad arrived and bannerVisible() is false.
    EXPECT_TRUE(MobAdsNetwork::isBannerCreated);
    // Leaves time for a retry to show up, so that the single request below means there was none.
    h.seconds(2);
    EXPECT_EQ(requested(Kind::Banner).size(), 1u);
    EXPECT_FALSE(h.ads().bannerVisible());
}

TEST_F(AdManagerStartup, BannerTapLogsOpenedAndClosed) {
    boot();
    // A tap needs a loaded banner, and the default load takes 1 s.
    h.seconds(1.1);
    h.ads().clickBanner();
    // The tap and the close only queue their events, so each needs a frame before its log line can
    // appear.
    h.frame();
    EXPECT_TRUE(h.logged("HandleAdOpened event received"));
    h.ads().closeShownAd();
    h.frame();
    EXPECT_TRUE(h.logged("HandleAdClosed event received"));
}

TEST_F(AdManagerStartup, RateUsOpensTheStorePageOfThePackage) {
    MobAdsNetwork& m = boot();
    m.RateUs();
    h.passGate();
    // RateUs reads the name when it is called, so the second address is the bare prefix.
    m.PackageName.clear();
    m.RateUs();
    h.passGate();
    EXPECT_EQ(h.device().openedUrls,
              (std::vector<std::string>{m.StoreDetailsPrefix + "studio.scoop.test",
                                        m.StoreDetailsPrefix}));
}

TEST_F(AdManagerStartup, ProcessRestartStartsFromScratch) {
    boot();
    h.seconds(2);
    // Makes the checks after the reset meaningful: without a live manager they would pass on
    // members that had never been set.
    ASSERT_TRUE(MobAdsNetwork::instance);
    scenes::resetProcessState();
    EXPECT_FALSE(MobAdsNetwork::instance);
    EXPECT_EQ(MobAdsNetwork::bannerView, nullptr);
    EXPECT_FALSE(MobAdsNetwork::isBannerCreated);
    EXPECT_EQ(MobAdsNetwork::interstitial1, nullptr);
    EXPECT_EQ(MobAdsNetwork::rewardedAd, nullptr);
}

// Every load the ad manager makes at start-up asks for child-directed, non-personalised ads,
// and the trace says so, one line a request.
TEST_F(AdManagerStartup, EveryRequestIsChildDirectedAndNotPersonalised) {
    boot();
    h.seconds(2);
    // Guards the loops below, which would pass on an empty record.
    ASSERT_GE(h.ads().loads().size(), 5u);  // banner, three slots, rewarded
    int lines = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    for (const std::string& t : h.traces())
        if (t.rfind("ad request ", 0) == 0) {
            ++lines;
            EXPECT_NE(t.find(": child-directed, non-personalised"), std::string::npos) << t;
        }
    EXPECT_EQ(lines, static_cast<int>(h.ads().loads().size()));
    for (const auto& load : h.ads().loads()) {
        EXPECT_TRUE(load.request.childDirected) << load.adUnitId;
        EXPECT_TRUE(load.request.nonPersonalised) << load.adUnitId;
    }
}

}  // namespace
}  // namespace ads_test
