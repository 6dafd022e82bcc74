/*
 * Runs the rewarded ad's cycle of load, show, report and reload. Fields holds references, so
 * storing a new ad or action here changes the manager's own state and outlives this short-lived
 * object. A new ad's events go to the manager's handlers, which call back into the methods below;
 * closing or failing to show ends in createAndLoad, which closes the cycle.
 */
#include "ads/RewardedSlot.h"

#include <utility>

#include "engine/Log.h"

RewardedSlot::RewardedSlot(AdSlotLinks links, Fields fields, Subscribe subscribe)
    : links_(std::move(links)), f_(fields), subscribe_(std::move(subscribe)) {}

void RewardedSlot::invoke(const std::function<void()>& action) {
    // A copy: the action may store new actions while it runs.
    if (std::function<void()> run = action) run();
}

void RewardedSlot::createAndLoad() {
    // The previous ad is dropped without a destroy call; whatever it is still subscribed to
    // stays subscribed.
    f_.ad = links_.network.createRewardedAd(f_.id);
    // Subscribing comes before loadAd so that no event of the load can arrive without a handler.
    subscribe_(*f_.ad);
    f_.ad->loadAd(managerAdRequest());
}

void RewardedSlot::show() {
    if (f_.ad && f_.ad->isLoaded())
        f_.ad->show();
    else
        links_.log.info("Rewarded ad is not ready yet");
}

void RewardedSlot::show(std::function<void()> success, std::function<void()> fail) {
    f_.successAction = std::move(success);
    f_.failAction = std::move(fail);
    if (f_.ad && f_.ad->isLoaded()) {
        f_.ad->show();
        return;
    }
    // Read before createAndLoad fills the field: with no ad at all, only the failure action runs
    // and the log line is left out.
    const bool hadAd = f_.ad != nullptr;
    if (links_.isOnline() && links_.initialized && f_.used) createAndLoad();
    invoke(f_.failAction);
    if (hadAd) links_.log.info("Rewarded ad is not ready yet");
}

void RewardedSlot::removeEvents() {
    if (!f_.ad) return;
    const std::uint64_t tag = links_.subscriberTag;
    f_.ad->onAdLoaded.unsubscribe(tag);
    f_.ad->onAdOpening.unsubscribe(tag);
    f_.ad->onAdFailedToShow.unsubscribe(tag);
    f_.ad->onUserEarnedReward.unsubscribe(tag);
    f_.ad->onAdClosed.unsubscribe(tag);
}

void RewardedSlot::loaded() {
    links_.log.info("RewardedAdLoaded event received");
}

void RewardedSlot::opening() {
    links_.log.info("RewardedAdOpening event received");
}

void RewardedSlot::earnedReward() {
    invoke(f_.successAction);
}

void RewardedSlot::closed() {
    // Closing never reports failure, whether or not the reward was earned.
    removeEvents();
    createAndLoad();
    links_.log.info("RewardedAdClosed event received");
}

void RewardedSlot::failedToShow(const rt::AdErrorEventArgs& args) {
    // Must precede createAndLoad, which overwrites f_.ad and with it the way to reach the old ad's
    // events.
    removeEvents();
    invoke(f_.failAction);
    createAndLoad();
    links_.log.info("RewardedAdFailedToShow event received with message: " + args.Message);
}
