// The ad manager's three interstitial slots and their rotation.
#include <string>

#include "ads/MobAdsNetwork.h"
#include "runtime/Runtime.h"
#include "services/AdNetwork.h"

// Runs three interstitial ad slots through one set of shared routines. Each numbered entry point
// asks slot() for that slot's id list, counter, ad and four handlers, and hands them to the
// routine that does the work. Loading creates an ad and binds the handlers; the loaded, failed and
// closed events come back through them, moving the counter or starting the next load. adCounter is
// separate from the slots' own counters and picks whose turn it is in the game. A number other
// than 2 or 3 gives slot 1.
MobAdsNetwork::Slot MobAdsNetwork::slot(int number) {
    switch (number) {
        case 2:
            return {2,
                    InterstitialIdsP2,
                    interstitialCounterP2,
                    interstitial2,
                    &MobAdsNetwork::HandleInterstitialLoaded2,
                    &MobAdsNetwork::HandleInterstitialFailedToLoad2,
                    &MobAdsNetwork::HandleInterstitialOpened2,
                    &MobAdsNetwork::HandleInterstitialClosed2};
        case 3:
            return {3,
                    InterstitialIdsP3,
                    interstitialCounterP3,
                    interstitial3,
                    &MobAdsNetwork::HandleInterstitialLoaded3,
                    &MobAdsNetwork::HandleInterstitialFailedToLoad3,
                    &MobAdsNetwork::HandleInterstitialOpened3,
                    &MobAdsNetwork::HandleInterstitialClosed3};
        default:
            return {1,
                    InterstitialIdsP1,
                    interstitialCounterP1,
                    interstitial1,
                    &MobAdsNetwork::HandleInterstitialLoaded1,
                    &MobAdsNetwork::HandleInterstitialFailedToLoad1,
                    &MobAdsNetwork::HandleInterstitialOpened1,
                    &MobAdsNetwork::HandleInterstitialClosed1};
    }
}

void MobAdsNetwork::ShowInterstitialInGame() {
    // The turn passes whether or not the slot had an ad ready.
    switch (adCounter) {
        case 1:
            ShowInterstitial1();
            adCounter = 2;
            break;
        case 2:
            ShowInterstitial2();
            adCounter = 3;
            break;
        // Takes turn 3 and also a value outside 1 to 3: an adCounter of 0 shows slot 3, and the
        // next call goes to slot 1.
        default:
            ShowInterstitial3();
            adCounter = 1;
            break;
    }
}

// Replaces the slot's ad with a new request for the identifier at index `id`. An index outside the
// list, such as 3 with three ids, goes to loadInterstitialAtCounter, which calls back here with
// one that is in range.
void MobAdsNetwork::loadInterstitial(const Slot& s, std::int32_t id) {
    // Must stay ahead of the range check: in an empty list every index is out of range, and the
    // two load routines would call each other without end.
    if (s.ids.empty()) {
        // Nothing to load from: the slot stays empty.
        log("No interstitial ids for slot " + std::to_string(s.number));
        return;
    }
    if (id < 0 || static_cast<std::size_t>(id) >= s.ids.size()) {
        loadInterstitialAtCounter(s);
        return;
    }
    if (s.ad) s.ad->destroy();
    s.ad = runtime().ads().createInterstitialAd(s.ids[static_cast<std::size_t>(id)]);
    // Bound before loadAd, so that no outcome of the request can arrive unheard. unsubscribeSlot
    // must detach the same four events.
    bind(s.ad->onAdLoaded, s.loaded);
    bind(s.ad->onAdFailedToLoad, s.failed);
    bind(s.ad->onAdOpening, s.opened);
    bind(s.ad->onAdClosed, s.closed);
    s.ad->loadAd(CreateAdRequest());
}

// Loads the identifier the counter points at. With two ids, a counter that two failures have moved
// to 2 is outside the list and goes back to 0.
void MobAdsNetwork::loadInterstitialAtCounter(const Slot& s) {
    if (s.ids.empty()) {
        loadInterstitial(s, 0);  // logs that there is nothing to load
        return;
    }
    // A counter outside the list (or not yet set by scene start) starts again at 0.
    if (s.counter < 0 || static_cast<std::size_t>(s.counter) >= s.ids.size()) s.counter = 0;
    loadInterstitial(s, s.counter);
}

// Shows a loaded ad, or else uses the call to start a load for a later one. An ad that is still
// loading is destroyed and requested anew.
void MobAdsNetwork::showInterstitial(const Slot& s) {
    if (s.ad && s.ad->isLoaded()) {
        s.ad->show();
    } else if (online() && initialized) {
        loadInterstitialAtCounter(s);  // nothing shows this time
    }
}

void MobAdsNetwork::unsubscribeSlot(const Slot& s) {
    if (!s.ad) return;
    s.ad->onAdLoaded.unsubscribe(subscriberTag());
    s.ad->onAdFailedToLoad.unsubscribe(subscriberTag());
    s.ad->onAdOpening.unsubscribe(subscriberTag());
    s.ad->onAdClosed.unsubscribe(subscriberTag());
}

// The handlers stay bound here, since the opening and closing of this ad are still to come.
void MobAdsNetwork::interstitialLoaded(const Slot& s) {
    log("HandleInterstitialLoaded event received " + std::to_string(s.number));
    if (s.counter == 1 || s.counter == 2) s.counter = 0;  // next load starts from the first id
}

void MobAdsNetwork::interstitialFailedToLoad(const Slot& s,
                                             const rt::AdFailedToLoadEventArgs& args) {
    log("HandleInterstitialFailedToLoad event received with message " + std::to_string(s.number) +
        ": " + args.toString());
    // Done while s.ad is still the failed ad; the load below puts a new one in its place.
    unsubscribeSlot(s);
    // Steps 0, 1, 2, 0 whatever the length of the list. With a single id the counter becomes 1,
    // and loadInterstitialAtCounter brings it back to 0. It moves even when offline, so a later
    // load tries the next id.
    s.counter = s.counter == 0 ? 1 : s.counter == 1 ? 2 : 0;
    // At once: the network delivers the next outcome in a later frame, so this cannot recurse.
    if (online() && initialized) loadInterstitialAtCounter(s);
}

void MobAdsNetwork::interstitialClosed(const Slot& s) {
    log("HandleInterstitialClosed event received " + std::to_string(s.number));
    unsubscribeSlot(s);
    // Not guarded by online(), unlike the retry after a failure: if this request fails,
    // interstitialFailedToLoad decides whether to go on.
    loadInterstitialAtCounter(s);
}

// Per-slot entry points.

void MobAdsNetwork::ShowInterstitial1() {
    showInterstitial(slot(1));
}
void MobAdsNetwork::ShowInterstitial2() {
    showInterstitial(slot(2));
}
void MobAdsNetwork::ShowInterstitial3() {
    showInterstitial(slot(3));
}
// An id inside the list is loaded without touching the counter. With three ids and the counter at
// 0, a failed LoadInterstitial1(2) is followed by id 1, not by id 0.
void MobAdsNetwork::LoadInterstitial1(std::int32_t id) {
    loadInterstitial(slot(1), id);
}
void MobAdsNetwork::LoadInterstitial2(std::int32_t id) {
    loadInterstitial(slot(2), id);
}
void MobAdsNetwork::LoadInterstitial3(std::int32_t id) {
    loadInterstitial(slot(3), id);
}
void MobAdsNetwork::LoadInterstitial1() {
    loadInterstitialAtCounter(slot(1));
}
void MobAdsNetwork::LoadInterstitial2() {
    loadInterstitialAtCounter(slot(2));
}
void MobAdsNetwork::LoadInterstitial3() {
    loadInterstitialAtCounter(slot(3));
}

// The handlers find their slot by number and ignore the ad they are passed, so they work on
// whatever ad the slot holds now.
void MobAdsNetwork::HandleInterstitialLoaded1(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialLoaded(slot(1));
}
void MobAdsNetwork::HandleInterstitialLoaded2(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialLoaded(slot(2));
}
void MobAdsNetwork::HandleInterstitialLoaded3(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialLoaded(slot(3));
}

void MobAdsNetwork::HandleInterstitialFailedToLoad1(rt::InterstitialAd&,
                                                    const rt::AdFailedToLoadEventArgs& args) {
    interstitialFailedToLoad(slot(1), args);
}
void MobAdsNetwork::HandleInterstitialFailedToLoad2(rt::InterstitialAd&,
                                                    const rt::AdFailedToLoadEventArgs& args) {
    interstitialFailedToLoad(slot(2), args);
}
void MobAdsNetwork::HandleInterstitialFailedToLoad3(rt::InterstitialAd&,
                                                    const rt::AdFailedToLoadEventArgs& args) {
    interstitialFailedToLoad(slot(3), args);
}

void MobAdsNetwork::HandleInterstitialOpened1(rt::InterstitialAd&, const rt::AdEventArgs&) {
    log("HandleInterstitialOpened event received 1");
}
void MobAdsNetwork::HandleInterstitialOpened2(rt::InterstitialAd&, const rt::AdEventArgs&) {
    log("HandleInterstitialOpened event received 2");
}
void MobAdsNetwork::HandleInterstitialOpened3(rt::InterstitialAd&, const rt::AdEventArgs&) {
    log("HandleInterstitialOpened event received 3");
}

void MobAdsNetwork::HandleInterstitialClosed1(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialClosed(slot(1));
}
void MobAdsNetwork::HandleInterstitialClosed2(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialClosed(slot(2));
}
void MobAdsNetwork::HandleInterstitialClosed3(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialClosed(slot(3));
}
