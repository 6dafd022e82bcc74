// The local stand-in network: when events arrive, scripted outcomes, the shown card, banners.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/PlayerCause.h"
#include "services/LocalAdNetwork.h"

namespace {

using Net = rt::LocalAdNetwork;

// Writes down events as strings in the order they arrive, so a test can compare a whole sequence
// at once. The handlers capture this, so a recorder must stay in place for as long as a watched ad
// can still raise events.
struct Recorder {
    std::vector<std::string> events;
    // A template because banner, interstitial and rewarded ads have different types but share
    // these four event names.
    template <class Ad>
    void watch(Ad& ad) {
        ad.onAdLoaded.subscribe(1, [this](auto&, const auto&) { events.push_back("loaded"); });
        ad.onAdFailedToLoad.subscribe(
            1, [this](auto&, const auto& a) { events.push_back("failed:" + a.toString()); });
        ad.onAdOpening.subscribe(1, [this](auto&, const auto&) { events.push_back("opening"); });
        ad.onAdClosed.subscribe(1, [this](auto&, const auto&) { events.push_back("closed"); });
    }
    // Adds the two events that only the rewarded tests look at. A failed show carries its text in
    // Message, while a failed load is written through toString.
    void watchRewarded(rt::RewardedAd& ad) {
        watch(ad);
        ad.onAdFailedToShow.subscribe(
            1, [this](auto&, const auto& a) { events.push_back("failedToShow:" + a.Message); });
        ad.onUserEarnedReward.subscribe(1,
                                        [this](auto&, const auto&) { events.push_back("reward"); });
    }
};

using Events = std::vector<std::string>;

TEST(LocalAdNetwork, EventsArriveInALaterDispatchAfterTheirLatency) {
    Net net;
    net.setFill("unit", 0.5);
    Recorder r;
    int completions = 0;
    net.initialize([&](const rt::InitializationStatus&) { ++completions; });
    auto ad = net.createInterstitialAd("unit");
    r.watch(*ad);
    ad->loadAd({});
    EXPECT_EQ(completions, 0) << "initialize must not complete inside the call";
    EXPECT_EQ(r.events, Events{}) << "load must not answer inside the call";

    // The halves 0.25 and 0.5 are exact in binary, so two steps reach the latency of 0.5 without
    // rounding. The first dispatch stops short of both the load's latency and the default one of
    // initialize; the second passes both.
    net.dispatch(0.25);
    EXPECT_EQ(completions, 0);
    net.dispatch(0.25);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(r.events, (Events{"loaded"}));
    EXPECT_TRUE(ad->isLoaded());
}

TEST(LocalAdNetwork, WhatAHandlerStartsWaitsForTheNextDispatch) {
    Net net;
    net.setFail("unit", "No fill", 0);
    auto ad = net.createInterstitialAd("unit");
    int failures = 0;
    ad->onAdFailedToLoad.subscribe(1, [&](rt::InterstitialAd& sender, const auto&) {
        ++failures;
        // With a latency of 0 the retry is already due when it is posted. If the running dispatch
        // picked it up as well, handler and dispatch would feed each other without end.
        sender.loadAd({});  // an immediate retry, as a failover does
    });
    ad->loadAd({});
    for (int expected = 1; expected <= 3; ++expected) {
        net.dispatch(1.0 / 60);
        EXPECT_EQ(failures, expected) << "one failure per dispatch, never a recursion";
    }
}

// Every call that leads to an event only posts it: the event is raised by the next dispatch,
// never inside the call, whatever its latency.
TEST(LocalAdNetwork, NoEventIsRaisedInsideTheCallThatCausedIt) {
    const rt::player_cause::Scope pressed(true);  // the show calls stand for a button's press
    // One network with one ad of each kind and a recorder on each. The handlers hold the addresses
    // of the recorders inside this struct, so a World is built in place for each case and not
    // moved.
    struct World {
        Net net;
        Recorder banner, interstitial, rewarded;
        int completions = 0;
        std::shared_ptr<rt::BannerView> b;
        std::shared_ptr<rt::InterstitialAd> i;
        std::shared_ptr<rt::RewardedAd> r;
        World() {
            // All latencies are 0, so every event is due as soon as it is posted. That is the
            // hardest case for the rule, and it lets a single dispatch(0) deliver whatever a call
            // has caused.
            net.setInitializationLatency(0);
            for (const char* id : {"b", "i", "r"}) net.setFill(id, 0);
            b = net.createBannerView("b", rt::AdSize::SmartBanner, rt::AdPosition::Top);
            i = net.createInterstitialAd("i");
            r = net.createRewardedAd("r");
            banner.watch(*b);
            interstitial.watch(*i);
            rewarded.watchRewarded(*r);
        }
        // The sum covers the completions and all three recorders, so a stray event on an ad other
        // than the one under test also breaks the expected count.
        std::size_t events() const {
            return static_cast<std::size_t>(completions) + banner.events.size() +
                   interstitial.events.size() + rewarded.events.size();
        }
        // Ends with its own dispatch, which delivers the three loaded events. A case prepared this
        // way therefore starts from a count of 3, or 4 when an ad has been opened as well.
        void loadAll() {
            b->loadAd({});
            i->loadAd({});
            r->loadAd({});
            net.dispatch(0);
        }
    };
    using Step = std::function<void(World&)>;
    // The step prepare brings a new World to the state the call needs, with its events already
    // delivered; act is the one call being measured.
    struct Case {
        const char* call;
        Step prepare;
        Step act;
    };
    const Step nothing = [](World&) {};
    const Step loaded = [](World& w) { w.loadAll(); };
    // Each row's act must lead to exactly one event. A rewarded show before its load belongs here
    // too: its refusal arrives as a failedToShow event, by the same path as a success.
    const Case cases[] = {
        {"initialize", nothing,
         [](World& w) { w.net.initialize([&w](const auto&) { ++w.completions; }); }},
        {"banner load", nothing, [](World& w) { w.b->loadAd({}); }},
        {"interstitial load", nothing, [](World& w) { w.i->loadAd({}); }},
        {"rewarded load", nothing, [](World& w) { w.r->loadAd({}); }},
        {"interstitial show", loaded, [](World& w) { w.i->show(); }},
        {"interstitial close",
         [](World& w) {
             w.loadAll();
             w.i->show();
             w.net.dispatch(0);
         },
         [](World& w) { w.net.closeShownAd(); }},
        {"rewarded show", loaded, [](World& w) { w.r->show(); }},
        {"rewarded show before its load", nothing, [](World& w) { w.r->show(); }},
        {"reward",
         [](World& w) {
             w.loadAll();
             w.r->show();
             w.net.dispatch(0);
         },
         [](World& w) { w.net.grantReward(); }},
        {"rewarded close",
         [](World& w) {
             w.loadAll();
             w.r->show();
             w.net.dispatch(0);
         },
         [](World& w) { w.net.closeShownAd(); }},
        {"banner tap", loaded, [](World& w) { w.net.clickBanner(); }},
        {"banner page close",
         [](World& w) {
             w.loadAll();
             w.net.clickBanner();
             w.net.dispatch(0);
         },
         [](World& w) { w.net.closeShownAd(); }},
    };
    for (const Case& c : cases) {
        World w;
        c.prepare(w);
        // Counted after prepare, so only events caused by act make a difference. For the
        // interstitial close the count is 4 here (three loaded, one opening), still 4 after the
        // call and 5 after the dispatch.
        const std::size_t before = w.events();
        c.act(w);
        EXPECT_EQ(w.events(), before) << c.call << ": raised inside the call";
        w.net.dispatch(0);
        EXPECT_EQ(w.events(), before + 1) << c.call << ": raised by the next dispatch";
    }
}

TEST(LocalAdNetwork, ScriptedOutcomesComeBeforeTheStandingBehaviour) {
    Net net;
    net.setFail("unit", "Network error", 0);
    // The scripted outcomes are used up one per load, in order, and then the setFail from above
    // applies again. Three loads therefore give Timeout, a fill, and Network error.
    net.script("unit", {Net::LoadOutcome::failed("Timeout", 0), Net::LoadOutcome::filled(0)});
    Recorder r;
    auto ad = net.createInterstitialAd("unit");
    r.watch(*ad);
    // Each load is answered before the next one is made, so outcomes and requests pair up one to
    // one.
    for (int i = 0; i < 3; ++i) {
        ad->loadAd({});
        net.dispatch(0);
    }
    EXPECT_EQ(r.events, (Events{"failed:Timeout", "loaded", "failed:Network error"}));
    // Requests are listed whether they were filled or not, so the two failures count here as well.
    EXPECT_EQ(net.requestedIds(Net::AdKind::Interstitial), (Events{"unit", "unit", "unit"}));
}

TEST(LocalAdNetwork, UnknownUnitsFillAfterTheDefaultLatency) {
    Net net;
    auto ad = net.createRewardedAd("anything");
    ad->loadAd({{"game"}});
    // The two steps stop just short of the latency and then reach it, which tests both sides of
    // the edge.
    net.dispatch(1 - 0.01);  // a load takes 1 s unless told otherwise
    EXPECT_FALSE(ad->isLoaded());
    net.dispatch(0.01);
    EXPECT_TRUE(ad->isLoaded());
    ASSERT_EQ(net.loads().size(), 1u);
    EXPECT_EQ(net.loads()[0].request.keywords, (Events{"game"}));
}

TEST(LocalAdNetwork, ShownInterstitialIsACardUntilClosed) {
    Net net;
    net.setFill("a", 0);
    net.setFill("b", 0);
    Recorder r;
    auto a = net.createInterstitialAd("a");
    auto b = net.createInterstitialAd("b");
    r.watch(*a);
    a->loadAd({});
    b->loadAd({});
    // Both loads are due at 0, so one dispatch answers both.
    net.dispatch(0);
    a->show();
    b->show();  // one card at a time: b stays loaded
    // The card is there as soon as show returns and is gone as soon as closeShownAd returns. Only
    // the opening and closed events wait for a dispatch, so state and events must be checked at
    // different points.
    ASSERT_TRUE(net.shownAd().has_value());
    EXPECT_EQ(net.shownAd()->kind, Net::ShownKind::Interstitial);
    EXPECT_EQ(net.shownAd()->adUnitId, "a");
    EXPECT_FALSE(a->isLoaded()) << "an interstitial shows once per load";
    EXPECT_TRUE(b->isLoaded());
    // Delivers the opening event before the ad is closed, so that closed is the only event left
    // for the last dispatch.
    net.dispatch(0);
    net.closeShownAd();
    EXPECT_FALSE(net.shownAd().has_value());
    EXPECT_EQ(r.events, (Events{"loaded", "opening"})) << "closed comes in the next dispatch";
    net.dispatch(0);
    EXPECT_EQ(r.events, (Events{"loaded", "opening", "closed"}));
}

TEST(LocalAdNetwork, DestroyDropsPendingEventsAndTheCard) {
    Net net;
    net.setFill("a", 0);
    Recorder r;
    auto a = net.createInterstitialAd("a");
    r.watch(*a);
    a->loadAd({});
    net.dispatch(0);
    a->show();
    // The opening event has been posted by show but not yet raised. Destroying the ad here must
    // take back both that event and the card.
    a->destroy();
    EXPECT_FALSE(net.shownAd().has_value());
    net.dispatch(0);
    EXPECT_EQ(r.events, (Events{"loaded"})) << "no opening after destroy";
    a->loadAd({});
    net.dispatch(0);
    EXPECT_EQ(r.events, (Events{"loaded"})) << "a destroyed ad loads nothing";
    // Neither the dropped opening nor the load asked for after destroy may linger in the queue.
    EXPECT_EQ(net.pendingEvents(), 0);
}

TEST(LocalAdNetwork, DroppedAdInFlightStillAnswersItsSubscribers) {
    Net net;
    net.setFill("r", 0.1);
    // Declared outside the block because its handlers still run after the test has given up its
    // pointer to the ad.
    Recorder r;
    {
        auto ad = net.createRewardedAd("r");
        r.watchRewarded(*ad);
        ad->loadAd({});
    }  // the owner let go while the load was in flight
    // The ad and its subscribers must live until this dispatch although the test holds no pointer
    // any more. Once the event has been raised, nothing is left pending.
    net.dispatch(0.1);
    EXPECT_EQ(r.events, (Events{"loaded"}));
    EXPECT_EQ(net.pendingEvents(), 0);
}

TEST(LocalAdNetwork, HandlerThatDestroysTheSenderStopsTheRest) {
    Net net;
    net.setFill("a", 0);
    std::shared_ptr<rt::InterstitialAd> a = net.createInterstitialAd("a");
    int later = 0;
    // The handler gives up the test's pointer while the event is being raised. The dispatch needs
    // its own hold on the ad until it is done, or sender and the subscriber list would be gone
    // while still in use.
    a->onAdLoaded.subscribe(1, [&](rt::InterstitialAd& sender, const auto&) {
        sender.destroy();
        a.reset();  // the last owner lets go inside its own event
    });
    // Subscribed after the first handler, so it would run second. The destroy in the first one
    // must end the event before it gets here.
    a->onAdLoaded.subscribe(2, [&](auto&, const auto&) { ++later; });
    a->loadAd({});
    net.dispatch(0);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(a, nullptr);
}

TEST(LocalAdNetwork, RewardedShowRewardAndFailures) {
    const rt::player_cause::Scope pressed(true);  // the show calls stand for a button's press
    Net net;
    net.setFill("r", 0);
    Recorder r;
    auto ad = net.createRewardedAd("r");
    r.watchRewarded(*ad);
    ad->show();  // not loaded
    net.dispatch(0);
    ad->loadAd({});
    net.dispatch(0);
    ad->show();
    // The reward is granted before the opening event has been dispatched. Events keep the order in
    // which they were posted, so opening still comes before reward.
    net.grantReward();
    net.grantReward();  // once per show
    ASSERT_TRUE(net.shownAd().has_value());
    EXPECT_EQ(net.shownAd()->kind, Net::ShownKind::Rewarded);
    // The flag is set inside grantReward, not by the dispatch that raises the reward event; it is
    // what tells that the reward of this show has been given.
    EXPECT_TRUE(net.shownAd()->rewardGranted);
    net.closeShownAd();
    // This one dispatch delivers opening, reward and closed, all posted since the last one.
    net.dispatch(0);
    // Set up before the next show, which uses it up. The ad is loaded again first, because a show
    // without a load fails with the other message, The ad is not loaded.
    net.failNextRewardedShow("Internal error");
    ad->loadAd({});
    net.dispatch(0);
    ad->show();
    EXPECT_FALSE(net.shownAd().has_value());
    net.dispatch(0);
    EXPECT_EQ(r.events, (Events{"failedToShow:The ad is not loaded.", "loaded", "opening", "reward",
                                "closed", "loaded", "failedToShow:Internal error"}));
}

TEST(LocalAdNetwork, BannerIsVisibleOnceLoadedUnlessHidden) {
    Net net;
    net.setFill("banner", 0.5);
    Recorder r;
    auto banner = net.createBannerView("banner", rt::AdSize::SmartBanner, rt::AdPosition::Top);
    r.watch(*banner);
    banner->loadAd({});
    EXPECT_FALSE(net.bannerVisible()) << "nothing to draw before the ad arrives";
    // Hiding sets a wish that the arriving ad respects: the load completes during the dispatch,
    // yet the banner stays out of sight until show is called.
    banner->hide();
    net.dispatch(0.5);
    EXPECT_FALSE(net.bannerVisible()) << "hidden while loading stays hidden";
    // The banner is already loaded, so show makes it visible at once, without another dispatch.
    banner->show();
    ASSERT_TRUE(net.visibleBanner().has_value());
    EXPECT_EQ(net.visibleBanner()->adUnitId, "banner");
    EXPECT_EQ(net.visibleBanner()->position, rt::AdPosition::Top);

    net.clickBanner();
    ASSERT_TRUE(net.shownAd().has_value());
    EXPECT_EQ(net.shownAd()->kind, Net::ShownKind::BannerPage);
    net.dispatch(0);
    net.closeShownAd();
    net.dispatch(0);
    EXPECT_EQ(r.events, (Events{"loaded", "opening", "closed"}));

    banner->destroy();
    EXPECT_FALSE(net.bannerVisible());
}

TEST(LocalAdNetwork, FailedBannerLoadLeavesNothingToDraw) {
    Net net;
    net.setFail("banner", "No fill", 0);
    auto banner = net.createBannerView("banner", rt::AdSize::SmartBanner, rt::AdPosition::Top);
    banner->loadAd({});
    net.dispatch(0);
    banner->show();
    EXPECT_FALSE(net.bannerVisible());
    // A click needs a visible banner. Without one it opens no page.
    net.clickBanner();
    EXPECT_FALSE(net.shownAd().has_value());
}

TEST(LocalAdNetwork, AdsOutlivingTheNetworkDoNothing) {
    // Declared outside the block so that it outlives the network it came from, with a load still
    // in flight when that network is destroyed.
    std::shared_ptr<rt::InterstitialAd> ad;
    {
        Net net;
        ad = net.createInterstitialAd("a");
        ad->loadAd({});
    }
    // From here on each call must notice that the network is gone and return without touching it.
    ad->loadAd({});
    ad->show();
    ad->destroy();
    EXPECT_FALSE(ad->isLoaded());
}

// Calm for children: every request carries and traces both flags, and a rewarded ad comes up
// only from a press, never on its own.
TEST(LocalAdNetwork, RequestsAreChildDirectedAndNotPersonalised) {
    Net net;
    std::vector<std::string> lines;
    // Set before the first request, because the lines are written as the requests are made.
    net.setTrace([&](std::string_view line) { lines.emplace_back(line); });
    // The ads are temporaries that die at the end of each statement, and nothing is dispatched.
    // The record and the trace must therefore be complete when loadAd returns.
    net.createBannerView("b", rt::AdSize::SmartBanner, rt::AdPosition::Top)->loadAd({});
    net.createInterstitialAd("i")->loadAd({});
    net.createRewardedAd("r")->loadAd({{"game"}});
    ASSERT_EQ(net.loads().size(), 3u);
    for (const auto& load : net.loads()) {
        EXPECT_TRUE(load.request.childDirected) << load.adUnitId;
        EXPECT_TRUE(load.request.nonPersonalised) << load.adUnitId;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ad request banner b: child-directed, non-personalised",
                         "ad request interstitial i: child-directed, non-personalised",
                         "ad request rewarded r: child-directed, non-personalised"}));
}

// The rule holds for rewarded ads alone: interstitials are shown in the tests above without a
// press scope.
TEST(LocalAdNetwork, ARewardedAdIsShownOnlyFromAPress) {
    Net net;
    net.setFill("r", 0);
    Recorder r;
    auto ad = net.createRewardedAd("r");
    r.watchRewarded(*ad);
    ad->loadAd({});
    net.dispatch(0);
    ad->show();  // from a timer, a completion, a scene start: not the player's press
    net.dispatch(0);
    EXPECT_FALSE(net.shownAd());
    // A refused show does not use up the load, so a later press can show the same ad without a new
    // request.
    EXPECT_TRUE(ad->isLoaded()) << "the ad waits for a press";
    EXPECT_EQ(r.events, (Events{"loaded", std::string("failedToShow:") + Net::kNotFromAPress}));
    {
        // The scope marks calls as the player's for as long as it lives, so the block limits it to
        // this one show. The card is checked right after, since it needs no dispatch.
        const rt::player_cause::Scope pressed(true);
        ad->show();
    }
    ASSERT_TRUE(net.shownAd());
    EXPECT_EQ(net.shownAd()->kind, Net::ShownKind::Rewarded);
}

}  // namespace
