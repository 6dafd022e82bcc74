#include "ads/InterstitialSlot.h"

#include <utility>

#include "engine/Log.h"

InterstitialSlot::InterstitialSlot(AdSlotLinks links, Fields fields, Subscribe subscribe)
    : links_(std::move(links)), f_(fields), subscribe_(std::move(subscribe)) {}

bool InterstitialSlot::mayReload() const {
    return links_.isOnline() && links_.initialized;
}

void InterstitialSlot::load(std::int32_t id) {
    if (f_.ids.empty()) {
        // Nothing to load from: the slot stays empty.
        links_.log.info("No interstitial ids for slot " + std::to_string(f_.number));
        return;
    }
    if (id < 0 || static_cast<std::size_t>(id) >= f_.ids.size()) {
        loadAtCounter();
        return;
    }
    if (f_.ad) f_.ad->destroy();
    f_.ad = links_.network.createInterstitialAd(f_.ids[static_cast<std::size_t>(id)]);
    subscribe_(*f_.ad);
    f_.ad->loadAd(managerAdRequest());
}

void InterstitialSlot::loadAtCounter() {
    if (f_.ids.empty()) {
        load(0);  // logs that there is nothing to load
        return;
    }
    // A counter outside the list (or not yet set by scene start) starts again at 0.
    if (f_.counter < 0 || static_cast<std::size_t>(f_.counter) >= f_.ids.size()) f_.counter = 0;
    load(f_.counter);
}

void InterstitialSlot::show() {
    if (f_.ad && f_.ad->isLoaded()) {
        f_.ad->show();
    } else if (mayReload()) {
        loadAtCounter();  // nothing shows this time
    }
}

void InterstitialSlot::unsubscribe() {
    if (!f_.ad) return;
    const std::uint64_t tag = links_.subscriberTag;
    f_.ad->onAdLoaded.unsubscribe(tag);
    f_.ad->onAdFailedToLoad.unsubscribe(tag);
    f_.ad->onAdOpening.unsubscribe(tag);
    f_.ad->onAdClosed.unsubscribe(tag);
}

void InterstitialSlot::loaded() {
    links_.log.info("HandleInterstitialLoaded event received " + std::to_string(f_.number));
    if (f_.counter == 1 || f_.counter == 2) f_.counter = 0;  // next load starts from the first id
}

void InterstitialSlot::failedToLoad(const rt::AdFailedToLoadEventArgs& args) {
    links_.log.info("HandleInterstitialFailedToLoad event received with message " +
                    std::to_string(f_.number) + ": " + args.toString());
    unsubscribe();
    f_.counter = f_.counter == 0 ? 1 : f_.counter == 1 ? 2 : 0;
    // At once: the network delivers the next outcome in a later frame, so this cannot recurse.
    if (mayReload()) loadAtCounter();
}

void InterstitialSlot::opened() {
    links_.log.info("HandleInterstitialOpened event received " + std::to_string(f_.number));
}

void InterstitialSlot::closed() {
    links_.log.info("HandleInterstitialClosed event received " + std::to_string(f_.number));
    unsubscribe();
    loadAtCounter();
}
