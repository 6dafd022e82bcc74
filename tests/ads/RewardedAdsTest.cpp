// Rewarded ads: the ad manager's, shown plainly or with actions, and the standalone component.
#include "AdFixture.h"
#include "ads/RewardedVideo.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"

namespace ads_test {
namespace {

const std::string kNotReady = "Rewarded ad is not ready yet";
// The unit that both the ad manager and the standalone component are expected to request in these
// tests.
const std::string kRewardedId = "ca-app-pub-3940256099942544/5224354917";

class RewardedAds : public AdFixture {
protected:
    // The tests call the show handlers straight, as their buttons would.
    RewardedAds() { h.ads().setRewardedOnlyFromPresses(false); }
    // Counters for the two actions handed to the manager. The actions capture this and may be
    // stored by the manager beyond the call, so the counts cover later shows too.
    int successes = 0, failures = 0;
    std::function<void()> success() {
        return [this] { ++successes; };
    }
    std::function<void()> failure() {
        return [this] { ++failures; };
    }
    MobAdsNetwork& bootLoaded() {
        MobAdsNetwork& m = boot();
        // A load takes 1 s by default, so 1.5 s is enough for the first ad to arrive.
        h.seconds(1.5);
        EXPECT_TRUE(MobAdsNetwork::rewardedAd && MobAdsNetwork::rewardedAd->isLoaded());
        return m;
    }
};

// A rewarded ad comes up from the child's press on a button, never on its own: the same
// request from a delayed call is refused and reported through the failure action.
TEST_F(RewardedAds, OfferedOnlyFromAButtonTheChildPressed) {
    // Turns the press rule back on, which the fixture's constructor has switched off for the other
    // tests.
    h.ads().setRewardedOnlyFromPresses(true);
    // The button looks the manager up when it is clicked, not when the scene is built, so it uses
    // whichever instance is current at that moment.
    h.rt().scenes().add(kLaterScene, "rewarded button", [this](rt::Runtime& rt) {
        auto& cam = rt.createObject("Main Camera");
        cam.addComponent<rt::Camera>().orthographicSize = 500;
        auto& button = rt.createObject("VideoButton");
        button.addComponent<rt::Image>().size = {200, 200};
        button.addComponent<rt::Button>().onClick(
            [this] { MobAdsNetwork::instance->ShowRewardedAd(success(), failure()); });
    });
    bootLoaded();
    h.rt().loadScene(kLaterScene);
    h.frame();
    // On its own, from a timed step of the game: refused, the ad stays loaded.
    h.rt().timers().startRoutine(*MobAdsNetwork::instance.get(), 0, rt::TimeKind::Scaled, [this] {
        MobAdsNetwork::instance->ShowRewardedAd(success(), failure());
    });
    // Several frames are needed: the routine has to run, and the network's refusal arrives as an
    // event in a later dispatch.
    h.frames(3);
    EXPECT_FALSE(h.ads().shownAd());
    EXPECT_EQ(failures, 1);
    h.seconds(1.5);  // the failed show reloads it
    ASSERT_TRUE(MobAdsNetwork::rewardedAd->isLoaded());
    h.click("VideoButton");
    ASSERT_TRUE(h.ads().shownAd());
    EXPECT_EQ(h.ads().shownAd()->kind, rt::LocalAdNetwork::ShownKind::Rewarded);
    // Still the one failure from the timed call; the press itself has added none.
    EXPECT_EQ(failures, 1);
}

TEST_F(RewardedAds, BeforeInitialisationFailsAtOnceSilently) {
    h.ads().setInitializationLatency(10);  // online, but the network has not answered yet
    MobAdsNetwork& m = boot();
    ASSERT_FALSE(m.initialized);
    // Drops the lines written during boot, so that the empty log below speaks for the show call
    // alone.
    h.clearLog();
    m.ShowRewardedAd(success(), failure());
    // Checked without running a frame, so the failure action must have run inside the call.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(h.logLines(), std::vector<std::string>{});
    EXPECT_EQ(MobAdsNetwork::rewardedAd, nullptr);
    EXPECT_EQ(requested(Kind::Rewarded), std::vector<std::string>{});
}

TEST_F(RewardedAds, WithoutAnAdYetFailsSilentlyAndStartsALoadOnlyWhenUsed) {
    // With the flag off the manager creates no rewarded ad, even after the 1.5 s in which one
    // would have loaded.
    MobAdsNetwork& m = boot([](MobAdsNetwork& a) { a.rewardedAdUsed = false; });
    h.seconds(1.5);
    ASSERT_EQ(MobAdsNetwork::rewardedAd, nullptr);
    h.clearLog();
    m.ShowRewardedAd(success(), failure());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(requested(Kind::Rewarded).size(), 0u) << "not used: no load";
    m.rewardedAdUsed = true;
    // With the flag on, the call still fails at once, as there is no ad to show, but it now asks
    // for one: the requests go from 0 to 1.
    m.ShowRewardedAd(success(), failure());
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(h.logLines(), std::vector<std::string>{}) << "no ad existed, so nothing is logged";
    EXPECT_EQ(requested(Kind::Rewarded).size(), 1u);
}

TEST_F(RewardedAds, EarnedRewardThenCloseSucceedsOnceAndReloads) {
    MobAdsNetwork& m = bootLoaded();
    m.ShowRewardedAd(success(), failure());
    ASSERT_TRUE(h.ads().shownAd().has_value());
    EXPECT_EQ(h.ads().shownAd()->kind, rt::LocalAdNetwork::ShownKind::Rewarded);
    h.frame();
    EXPECT_TRUE(h.logged("RewardedAdOpening event received"));
    h.ads().grantReward();
    h.frame();
    // Success is reported with the reward event, while the ad is still up. Closing it afterwards
    // must not report it a second time.
    EXPECT_EQ(successes, 1);
    h.ads().closeShownAd();
    h.frame();
    EXPECT_TRUE(h.logged("RewardedAdClosed event received"));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0) << "closing never reports failure";
    // The first request is the load at boot, the second the reload that follows closing.
    EXPECT_EQ(requested(Kind::Rewarded), (std::vector<std::string>{kRewardedId, kRewardedId}));
    h.seconds(1.5);
    EXPECT_EQ(count("RewardedAdLoaded event received"), 2);
}

TEST_F(RewardedAds, ClosingWithoutTheRewardIsNeitherSuccessNorFailure) {
    MobAdsNetwork& m = bootLoaded();
    m.ShowRewardedAd(success(), failure());
    h.frame();
    // Closed before any reward was granted. Neither action runs then, so code that calls
    // ShowRewardedAd must not wait for one of the two to answer.
    h.ads().closeShownAd();
    h.frame();
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 0);
}

// An ad that has been closed, or failed to show, is replaced and keeps none of the manager's
// five handlers: a late event from it cannot reach the manager. Its replacement has them all.
TEST_F(RewardedAds, AReplacedAdKeepsNoneOfTheManagersHandlers) {
    for (const bool failShow : {false, true}) {
        // Each way of losing the ad gets a run of its own, so handlers and requests of the first
        // pass cannot disturb the second.
        Harness fresh{true};
        fresh.ads().setInitializationLatency(0);
        fresh.ads().setRewardedOnlyFromPresses(false);
        boot(fresh);
        fresh.seconds(1.5);
        MobAdsNetwork* m = MobAdsNetwork::instance.get();
        ASSERT_NE(m, nullptr);
        // The manager subscribes with its own serial as the key, so asking each event for this key
        // finds its handlers and no others.
        const std::uint64_t tag = m->ref().serial;
        // Each subscribed call gives 0 or 1, so the sum runs from 0 to 5 and a single forgotten
        // handler shows.
        const auto handlersOn = [tag](const rt::RewardedAd& ad) {
            return int{ad.onAdLoaded.subscribed(tag)} + int{ad.onAdOpening.subscribed(tag)} +
                   int{ad.onAdFailedToShow.subscribed(tag)} +
                   int{ad.onUserEarnedReward.subscribed(tag)} + int{ad.onAdClosed.subscribed(tag)};
        };
        // A pointer of the test's own keeps the old ad alive after the manager has let it go, so
        // it can still be inspected and compared with its successor.
        const std::shared_ptr<rt::RewardedAd> shown = MobAdsNetwork::rewardedAd;
        ASSERT_TRUE(shown && shown->isLoaded());
        EXPECT_EQ(handlersOn(*shown), 5);
        if (failShow) fresh.ads().failNextRewardedShow("Internal error");
        m->ShowRewardedAd();
        // Raises the failed show or the opening. In the second case the ad still has to be closed,
        // and the closed event needs a frame more.
        fresh.frame();
        if (!failShow) {
            fresh.ads().closeShownAd();
            fresh.frame();
        }
        ASSERT_NE(MobAdsNetwork::rewardedAd, shown) << (failShow ? "failed show" : "closed");
        EXPECT_EQ(handlersOn(*shown), 0) << (failShow ? "failed show" : "closed");
        EXPECT_EQ(handlersOn(*MobAdsNetwork::rewardedAd), 5)
            << (failShow ? "failed show" : "closed");
    }
}

TEST_F(RewardedAds, ShowWhileLoadingReplacesTheAdAndFails) {
    // A fill after 5 s keeps the ad loading while the test calls show.
    h.ads().setFill(kRewardedId, 5);
    MobAdsNetwork& m = boot();
    const auto loading = MobAdsNetwork::rewardedAd;
    ASSERT_NE(loading, nullptr);
    m.ShowRewardedAd(success(), failure());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(count(kNotReady), 1);
    EXPECT_NE(MobAdsNetwork::rewardedAd, loading) << "a fresh ad replaces the one not ready";
    // One request from boot and one for the replacement. The new ad is asked for inside the show
    // call, since no frame has run.
    EXPECT_EQ(requested(Kind::Rewarded).size(), 2u);
}

TEST_F(RewardedAds, OfflineShowFailsWithoutLoading) {
    h.ads().setFill(kRewardedId, 5);
    MobAdsNetwork& m = boot();
    // Goes offline after boot, so the one request counted below is the load made at boot. Online,
    // the same show would have made a second one, as in the test above.
    offline();
    m.ShowRewardedAd(success(), failure());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(count(kNotReady), 1);
    EXPECT_EQ(requested(Kind::Rewarded).size(), 1u);
}

TEST_F(RewardedAds, FailedShowFailsAndReloads) {
    MobAdsNetwork& m = bootLoaded();
    h.ads().failNextRewardedShow("Internal error");
    m.ShowRewardedAd(success(), failure());
    EXPECT_EQ(failures, 0) << "the failure comes with the network's event";
    h.frame();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(h.logged("RewardedAdFailedToShow event received with message: Internal error"));
    // The reload is asked for in the same frame that delivers the failure; only its answer takes
    // another second.
    EXPECT_EQ(requested(Kind::Rewarded).size(), 2u);
    h.seconds(1.5);
    EXPECT_TRUE(MobAdsNetwork::rewardedAd->isLoaded());
}

// The failure action runs before the reload is asked for.
TEST_F(RewardedAds, AFailedShowRunsItsFailureActionBeforeTheReload) {
    MobAdsNetwork& m = bootLoaded();
    h.ads().failNextRewardedShow("Internal error");
    // Takes the number of requests at the moment the failure action runs: 1 means only the load
    // from boot, while 2 would mean that the reload came first.
    std::size_t requestsAtFailure = 0;
    m.ShowRewardedAd(success(), [&] { requestsAtFailure = requested(Kind::Rewarded).size(); });
    h.frame();
    EXPECT_EQ(requestsAtFailure, 1u);
    EXPECT_EQ(requested(Kind::Rewarded).size(), 2u);
}

TEST_F(RewardedAds, PlainShowLogsWhenNotReadyAndUsesTheStoredActions) {
    h.ads().setFill(kRewardedId, 0.5);
    MobAdsNetwork& m = boot();
    m.ShowRewardedAd();
    EXPECT_EQ(count(kNotReady), 1);
    h.seconds(1);
    m.ShowRewardedAd(success(), failure());  // stores the actions and shows
    h.frame();
    // Closed without a reward, so neither counter moves and the success counted at the end can
    // only come from the second show.
    h.ads().closeShownAd();
    // Longer than the 0.5 s fill, so the reload after closing has arrived before the next show.
    h.seconds(1);
    m.ShowRewardedAd();  // the button: the actions of the last request still apply
    h.frame();
    h.ads().grantReward();
    h.frame();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(RewardedAds, ActionThatAsksAgainGetsTheNewActions) {
    h.ads().setFill(kRewardedId, 5);
    MobAdsNetwork& m = boot();
    int second = 0;
    std::vector<std::string> finished;
    // The first failure action is replaced while it runs, and still runs to its end.
    const std::string name = "the first failure action, with a capture on the heap";
    // Nothing is loaded for 5 s, so each show fails inside the call and the inner request replaces
    // the stored action while the outer one is running. Reading name after that works only if the
    // manager keeps the running action alive; run in place, its captures would be gone.
    m.ShowRewardedAd(success(), [&, name] {
        m.ShowRewardedAd(success(), [&] { ++second; });
        finished.push_back(name);
    });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(finished, std::vector<std::string>{name});
    // One request from boot and one for each of the two failed shows, as each replaces the ad that
    // is not ready.
    EXPECT_EQ(requested(Kind::Rewarded).size(), 3u);
}

// --- the standalone component ---

constexpr int kFirstScene = 110;
constexpr int kSecondScene = 111;

class RewardedVideoTest : public AdFixture {
protected:
    RewardedVideoTest() { h.ads().setRewardedOnlyFromPresses(false); }
    void addScenes() {
        // Returns a scene builder for one kind. The kind is captured by value because the builder
        // runs later, at scene load, when this call has long returned.
        auto scene = [](ActiveScene kind) {
            return [kind](rt::Runtime& rt) {
                rt.createObject("RewardedVideo").addComponent<RewardedVideo>().activeScene = kind;
            };
        };
        h.rt().scenes().add(kFirstScene, "selection", scene(ActiveScene::Selection));
        h.rt().scenes().add(kSecondScene, "gameplay", scene(ActiveScene::Gameplay));
    }
    // Looked up on each call, because loading another scene replaces the component. A scene that
    // has one must be loaded first.
    RewardedVideo& component() { return *h.rt().findObjectOfType<RewardedVideo>(); }
};

TEST_F(RewardedVideoTest, OneLoadPerRunOneSecondAfterTheFirstStart) {
    addScenes();
    h.load(kFirstScene);
    h.frame();
    // Changed between the first start and the load that follows 1 s later. The load must use the
    // id taken at the start.
    RewardedVideo::RewardedVideoId = "changed-after-first-start";
    // 0.9 s is just short of the delay and the next 0.2 s go past it, so the request must fall
    // between the two checks.
    h.seconds(0.9);
    EXPECT_EQ(requested(Kind::Rewarded), std::vector<std::string>{});
    h.seconds(0.2);
    ASSERT_EQ(requested(Kind::Rewarded), std::vector<std::string>{kRewardedId})
        << "the id as it was at the first start";
    EXPECT_EQ(h.ads().loads().back().request.keywords, std::vector<std::string>{"game"});
    h.seconds(1.1);
    EXPECT_TRUE(h.logged("RewardedAdLoaded event received"));

    h.load(kSecondScene);
    // Long enough for the 1 s delay and a 1 s load, so a second request would have shown up by
    // now.
    h.seconds(3);
    EXPECT_EQ(requested(Kind::Rewarded).size(), 1u) << "later starts load nothing";
    component().ShowRewardedAd();  // the second scene shows the shared ad
    ASSERT_TRUE(h.ads().shownAd().has_value());
    h.frame();
    h.ads().grantReward();
    h.frame();
    h.ads().closeShownAd();
    h.frame();
    // The second scene is a Gameplay one, yet the reward line ends in SS, the mark of Selection:
    // the ad keeps the handlers from the scene that loaded it, not from the one that shows it.
    for (const char* line :
         {"RewardedAdOpening event received", "onSuccess: SS", "RewardedAdClosed event received"})
        EXPECT_TRUE(h.logged(line)) << line;
    h.seconds(2);
    EXPECT_EQ(requested(Kind::Rewarded).size(), 1u) << "no reload";
    // The shared ad has been used and is not reloaded, so this show finds nothing ready and logs
    // it.
    component().ShowRewardedAd();
    EXPECT_EQ(count(kNotReady), 1);
}

TEST_F(RewardedVideoTest, RewardLineNamesTheKindOfScene) {
    const std::pair<ActiveScene, const char*> cases[] = {
        {ActiveScene::MainMenu, "onSuccess: MM"},
        {ActiveScene::Selection, "onSuccess: SS"},
        {ActiveScene::Level, "onSuccess: LS"},
        {ActiveScene::Gameplay, "onSuccess: GP"},
    };
    for (const auto& [kind, line] : cases) {
        // The component loads once per run, so each kind of scene needs a run of its own to get an
        // ad.
        Harness fresh{true};
        fresh.ads().setRewardedOnlyFromPresses(false);
        // A structured binding cannot be captured by name in C++17, hence the copy made with kind
        // = kind.
        fresh.rt().scenes().add(kFirstScene, "scene", [kind = kind](rt::Runtime& rt) {
            rt.createObject("RewardedVideo").addComponent<RewardedVideo>().activeScene = kind;
        });
        fresh.load(kFirstScene);
        // Covers the 1 s before the request, the 1 s of the load, and some slack.
        fresh.seconds(2.5);
        fresh.rt().findObjectOfType<RewardedVideo>()->ShowRewardedAd();
        fresh.frame();
        fresh.ads().grantReward();
        fresh.frame();
        EXPECT_EQ(fresh.logCount(line), 1) << line;
    }
}

TEST_F(RewardedVideoTest, FailedShowIsLoggedWithoutReload) {
    addScenes();
    h.load(kFirstScene);
    h.seconds(2.5);
    h.ads().failNextRewardedShow("Internal error");
    component().ShowRewardedAd();
    // Unlike the ad manager, the component does not replace an ad that failed to show. Two seconds
    // would be enough for the delay of a new request to pass.
    h.seconds(2);
    EXPECT_TRUE(h.logged("RewardedAdFailedToShow event received with message: Internal error"));
    EXPECT_EQ(requested(Kind::Rewarded).size(), 1u);
}

}  // namespace
}  // namespace ads_test
