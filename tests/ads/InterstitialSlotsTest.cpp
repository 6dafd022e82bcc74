// The three interstitial slots: failover over their ids, reloads, and the rotation.
#include "AdFixture.h"

namespace ads_test {
namespace {

using Ids = std::vector<std::string>;
using InterstitialSlots = AdFixture;

// Follows the three interstitial slots from request to failure, show, close and reload. Each slot
// walks its own id list with its own counter: a failure moves to the next id, a success goes back
// to the first. ShowInterstitialInGame takes the slots in turn, and whichever slot has the turn
// either shows its ad or starts a load. Ids such as s1-a name slot and position, so a prefix picks
// out one slot's requests. Failures are scripted before boot(), since the first loads start there.
TEST_F(InterstitialSlots, FailoverGoesZeroOneTwoAndBackToZeroAfterASuccess) {
    // The script holds one outcome, so when the closed slot asks for this id again it gets the
    // normal fill.
    h.ads().script("s1-a", {Outcome::failed("No fill", 0.1)});
    h.ads().script("s1-b", {Outcome::failed("Timeout", 0.1)});
    MobAdsNetwork& m = boot();
    // The failures take 0.1 s each and the third id fills after the default 1 s, so the slot is
    // ready about 1.2 s after its first request.
    h.seconds(1.5);
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), (Ids{"s1-a", "s1-b", "s1-c"}));
    EXPECT_TRUE(h.logged("HandleInterstitialFailedToLoad event received with message 1: No fill"));
    EXPECT_TRUE(h.logged("HandleInterstitialFailedToLoad event received with message 1: Timeout"));
    EXPECT_EQ(count("HandleInterstitialLoaded event received 1"), 1);
    // The failed ads were replaced on the way, so the slot now holds the ad of the last id tried.
    EXPECT_EQ(MobAdsNetwork::interstitial1->adUnitId(), "s1-c");
    EXPECT_EQ(m.interstitialCounterP1, 0) << "a success sends the next load back to the first id";

    m.ShowInterstitialInGame();
    h.frame();
    EXPECT_TRUE(h.logged("HandleInterstitialOpened event received 1"));
    offline();  // closing reloads without asking for the network
    h.ads().closeShownAd();
    h.frame();
    EXPECT_TRUE(h.logged("HandleInterstitialClosed event received 1"));
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), (Ids{"s1-a", "s1-b", "s1-c", "s1-a"}))
        << "closing starts the next load at once, from the first id";
    EXPECT_EQ(requested(Kind::Interstitial, "s2-"), Ids{"s2-a"}) << "the other slots are untouched";
}

TEST_F(InterstitialSlots, FailoverOrderFollowsTheLengthOfTheList) {
    struct Case {
        Ids ids;
        Ids expected;  // the first five requests while every load fails
    };
    // The step after a failure depends on the list length: one id repeats, two alternate and three
    // run in a circle. A fourth id is not reached, because the walk returns to the first after
    // index 2.
    const Case cases[] = {
        {{"x"}, {"x", "x", "x", "x", "x"}},
        {{"x", "y"}, {"x", "y", "x", "y", "x"}},
        {{"x", "y", "z"}, {"x", "y", "z", "x", "y"}},
        {{"x", "y", "z", "w"}, {"x", "y", "z", "x", "y"}},  // never past the third id
    };
    for (const Case& c : cases) {
        Harness fresh{true};
        fresh.ads().setInitializationLatency(0);
        // Every id keeps failing, so the failover goes on until the five requests are there.
        for (const char* id : {"x", "y", "z", "w"}) fresh.ads().setFail(id, "No fill", 0.1);
        // The ids are set while the scene is built, before the manager starts, so the very first
        // load uses them.
        fresh.rt().scenes().add(kAdScene, "ads", [ids = c.ids](rt::Runtime& rt) {
            auto& m = rt.createObject("MobAdsNetwork").addComponent<MobAdsNetwork>();
            m.InterstitialIdsP1 = ids;
            // With the other slots off, the unfiltered list of interstitial requests holds slot 1
            // alone.
            m.intersitial2Used = m.intersitial3Used = false;
        });
        fresh.load(kAdScene);
        fresh.frames(1);
        fresh.runUntil([&] { return fresh.ads().requestedIds(Kind::Interstitial).size() >= 5; }, 5);
        Ids first = fresh.ads().requestedIds(Kind::Interstitial);
        // Cuts off requests beyond the fifth. If there were fewer, resize would pad with empty
        // strings and the comparison would fail.
        first.resize(5);
        EXPECT_EQ(first, c.expected) << c.ids.size() << " ids";
    }
}

TEST_F(InterstitialSlots, RotationShowsSlotsOneTwoThreeOne) {
    boot();
    h.seconds(1.5);
    Ids shown;
    for (int i = 0; i < 4; ++i) {
        MobAdsNetwork::instance->ShowInterstitialInGame();
        // Stops the test here if nothing is shown, since the next line dereferences the optional.
        ASSERT_TRUE(h.ads().shownAd().has_value()) << "show " << i;
        shown.push_back(h.ads().shownAd()->adUnitId);
        h.frame();
        h.ads().closeShownAd();
        // Gives the closed slot time to reload, so that slot 1 is ready again for the fourth show.
        h.seconds(1.5);
    }
    EXPECT_EQ(shown, (Ids{"s1-a", "s2-a", "s3-a", "s1-a"}));
    for (const char* line :
         {"HandleInterstitialClosed event received 1", "HandleInterstitialClosed event received 2",
          "HandleInterstitialClosed event received 3"})
        EXPECT_TRUE(h.logged(line)) << line;
}

// Each slot has its own ids, counter, handlers and log digit: one slot's events never move
// another slot.
TEST_F(InterstitialSlots, EachSlotFailsOverShowsAndReloadsOnItsOwn) {
    // Each first id fails once and fills from then on, so all three slots go through a failover
    // before the first show.
    for (const char* id : {"s1-a", "s2-a", "s3-a"})
        h.ads().script(id, {Outcome::failed("No fill", 0.1)});
    MobAdsNetwork& m = boot();
    h.seconds(1.5);
    // Lets the loop reach a slot's counter by number: slot n is at index n - 1.
    const std::int32_t* counters[] = {&m.interstitialCounterP1, &m.interstitialCounterP2,
                                      &m.interstitialCounterP3};
    for (int n = 1; n <= 3; ++n) {
        const std::string digit = std::to_string(n), ids = "s" + digit + "-";
        EXPECT_EQ(requested(Kind::Interstitial, ids), (Ids{ids + "a", ids + "b"})) << "slot " << n;
        EXPECT_EQ(count("HandleInterstitialFailedToLoad event received with message " + digit +
                        ": No fill"),
                  1)
            << "slot " << n;
        EXPECT_EQ(count("HandleInterstitialLoaded event received " + digit), 1) << "slot " << n;
        EXPECT_EQ(*counters[n - 1], 0) << "slot " << n;
    }
    for (int n = 1; n <= 3; ++n) {
        const std::string digit = std::to_string(n), ids = "s" + digit + "-";
        // The call names no slot. The rotation starts at slot 1 and moves one step a call, which
        // keeps it level with n.
        m.ShowInterstitialInGame();
        ASSERT_TRUE(h.ads().shownAd().has_value()) << "slot " << n;
        EXPECT_EQ(h.ads().shownAd()->adUnitId, ids + "b");
        h.frame();
        h.ads().closeShownAd();
        // Closing only queues the event. This frame delivers it, and the handler then requests the
        // slot's first id again.
        h.frame();
        EXPECT_EQ(count("HandleInterstitialOpened event received " + digit), 1) << "slot " << n;
        EXPECT_EQ(count("HandleInterstitialClosed event received " + digit), 1) << "slot " << n;
        EXPECT_EQ(requested(Kind::Interstitial, ids), (Ids{ids + "a", ids + "b", ids + "a"}))
            << "slot " << n << " reloads from its first id";
    }
}

TEST_F(InterstitialSlots, SlotNotReadyAtItsTurnLoadsAndPassesTheTurn) {
    // Five seconds is well beyond the 1.5 s waited, so slot 1 is still loading when its turn
    // comes.
    h.ads().setFill("s1-a", 5);
    MobAdsNetwork& m = boot();
    h.seconds(1.5);
    ASSERT_FALSE(MobAdsNetwork::interstitial1->isLoaded());
    m.ShowInterstitialInGame();
    EXPECT_FALSE(h.ads().shownAd().has_value());
    // The turn passes on even though nothing was shown, so one slow slot does not hold up the
    // others.
    EXPECT_EQ(m.nextInterstitialSlot(), 2);
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), (Ids{"s1-a", "s1-a"}))
        << "the show request starts a fresh load";
    m.ShowInterstitialInGame();
    EXPECT_EQ(h.ads().shownAd()->adUnitId, "s2-a");
}

TEST_F(InterstitialSlots, BeforeInitialisationTheRotationAdvancesAndNothingLoads) {
    h.ads().setInitializationLatency(10);  // online, but the network has not answered yet
    MobAdsNetwork& m = boot();
    ASSERT_FALSE(m.initialized);
    // The turn starts at slot 1, so four calls leave it at 2, 3, 1 and 2 again.
    for (int expected : {2, 3, 1, 2}) {
        m.ShowInterstitialInGame();
        EXPECT_EQ(m.nextInterstitialSlot(), expected);
    }
    EXPECT_EQ(h.ads().loads().size(), 0u);
}

// The failure moves the counter to 1 even though no load follows it. That keeps the next id, s1-b,
// ready for when the network is back.
TEST_F(InterstitialSlots, FailureWhileOfflineWaitsForTheNextShowRequest) {
    h.ads().setFail("s1-a", "No fill", 1);
    MobAdsNetwork& m = boot();
    // Going offline before the failure arrives at 1 s is what stops the failover.
    offline();
    h.seconds(1.5);
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), Ids{"s1-a"}) << "no failover while offline";
    EXPECT_EQ(m.interstitialCounterP1, 1);
    // Slot 1 has its turn here and spends it without a load, so the next turn belongs to slot 2.
    m.ShowInterstitialInGame();
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), Ids{"s1-a"}) << "no load while offline";
    online();
    m.ShowInterstitialInGame();
    m.ShowInterstitialInGame();
    m.ShowInterstitialInGame();  // slot 1's turn again
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), (Ids{"s1-a", "s1-b"}))
        << "the next show request loads from the advanced counter";
}

// The flag switches off only the preload. The slot keeps its place in the rotation, and its first
// turn starts the load.
TEST_F(InterstitialSlots, ShowRequestLoadsASlotThatWasNotPreloaded) {
    MobAdsNetwork& m = boot([](MobAdsNetwork& a) { a.intersitial1Used = false; });
    h.seconds(1.5);
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), Ids{});
    m.ShowInterstitialInGame();
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), Ids{"s1-a"});
}

TEST_F(InterstitialSlots, EmptyIdListLoadsNothing) {
    MobAdsNetwork& m = boot([](MobAdsNetwork& a) { a.InterstitialIdsP2.clear(); });
    h.seconds(1.5);
    // Slot 1 takes the first call, so it is the second that reaches the empty slot 2.
    m.ShowInterstitialInGame();
    m.ShowInterstitialInGame();
    // A direct call with an index meets the same empty list and must not create an ad either.
    m.LoadInterstitial2(1);
    EXPECT_EQ(requested(Kind::Interstitial, "s2-"), Ids{});
    EXPECT_EQ(MobAdsNetwork::interstitial2, nullptr);
    EXPECT_TRUE(h.logged("No interstitial ids for slot 2"));
    EXPECT_EQ(requested(Kind::Interstitial, "s3-"), Ids{"s3-a"}) << "the other slots work";
}

// Without an argument the load uses the slot's counter. An index outside the list falls back to
// the first id, so -1, 7 and -3 all request s1-a, while the valid counter 2 requests s1-c.
TEST_F(InterstitialSlots, LoadsNeverUseAnIndexOutsideTheList) {
    MobAdsNetwork& m = boot([](MobAdsNetwork& a) { a.intersitial1Used = false; });
    m.interstitialCounterP1 = -1;  // as before scene start
    m.LoadInterstitial1();
    m.LoadInterstitial1(7);
    m.LoadInterstitial1(-3);
    m.interstitialCounterP1 = 2;
    m.LoadInterstitial1();
    EXPECT_EQ(requested(Kind::Interstitial, "s1-"), (Ids{"s1-a", "s1-a", "s1-a", "s1-c"}));
}

// A slot whose load failed while offline keeps its ad object until the next show request (no
// reload replaces and destroys it), but none of the manager's handlers on it: a late event from
// that ad cannot reach the manager.
TEST_F(InterstitialSlots, AnAdWhoseLoadFailedKeepsNoneOfTheManagersHandlers) {
    h.ads().script("s1-a", {Outcome::failed("No fill", 0.5)});
    MobAdsNetwork& m = boot();
    // The manager subscribes under its own serial, so asking the events for this tag finds its
    // handlers and no one else's.
    const std::uint64_t tag = m.ref().serial;
    const auto subscribedTo = [&](const rt::InterstitialAd& ad) {
        return ad.onAdLoaded.subscribed(tag) || ad.onAdFailedToLoad.subscribed(tag) ||
               ad.onAdOpening.subscribed(tag) || ad.onAdClosed.subscribed(tag);
    };
    // A second owner keeps the ad object alive for inspection, whatever the slot does with its own
    // pointer.
    const std::shared_ptr<rt::InterstitialAd> failed = MobAdsNetwork::interstitial1;
    // Shows that the handlers were there to begin with. Otherwise the last check could pass
    // without anything having been removed.
    ASSERT_TRUE(failed && subscribedTo(*failed));
    // Comes before the failure at 0.5 s. Online, the failover would replace the ad and the slot
    // would no longer hold the failed one.
    offline();
    h.seconds(1);
    ASSERT_TRUE(h.logged("HandleInterstitialFailedToLoad event received with message 1: No fill"));
    ASSERT_EQ(MobAdsNetwork::interstitial1, failed) << "no reload while offline";
    EXPECT_FALSE(subscribedTo(*failed));
}

}  // namespace
}  // namespace ads_test
