// The ad manager's rewarded ad: one kept loaded, shown from a button or for a caller with a
// success and a failure action.
#include "ads/MobAdsNetwork.h"
#include "runtime/Runtime.h"
#include "services/AdNetwork.h"

void MobAdsNetwork::invokeAction(const std::function<void()>& action) {
    // A copy: the action may store new actions while it runs.
    if (std::function<void()> run = action) run();
}

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    // The previous ad is dropped without a destroy call; whatever it is still subscribed to
    // stays subscribed.
    rewardedAd = runtime().ads().createRewardedAd(RewardedVideoId);
    bind(rewardedAd->onAdLoaded, &MobAdsNetwork::HandleRewardedAdLoaded);
    bind(rewardedAd->onAdOpening, &MobAdsNetwork::HandleRewardedAdOpening);
    bind(rewardedAd->onAdFailedToShow, &MobAdsNetwork::HandleRewardedAdFailedToShow);
    bind(rewardedAd->onUserEarnedReward, &MobAdsNetwork::OnSuccess);
    bind(rewardedAd->onAdClosed, &MobAdsNetwork::HandleRewardedAdClosed);
    rewardedAd->loadAd(CreateAdRequest());
}

void MobAdsNetwork::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->isLoaded())
        rewardedAd->show();
    else
        log("Rewarded ad is not ready yet");
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
        return;
    }
    const bool hadAd = rewardedAd != nullptr;
    if (online() && initialized && rewardedAdUsed) CreateAndLoadRewardedAd();
    invokeAction(failAction);
    if (hadAd) log("Rewarded ad is not ready yet");
}

void MobAdsNetwork::RemoveRewardedEvents() {
    if (!rewardedAd) return;
    rewardedAd->onAdLoaded.unsubscribe(subscriberTag());
    rewardedAd->onAdOpening.unsubscribe(subscriberTag());
    rewardedAd->onAdFailedToShow.unsubscribe(subscriberTag());
    rewardedAd->onUserEarnedReward.unsubscribe(subscriberTag());
    rewardedAd->onAdClosed.unsubscribe(subscriberTag());
}

void MobAdsNetwork::HandleRewardedAdLoaded(rt::RewardedAd&, const rt::AdEventArgs&) {
    log("RewardedAdLoaded event received");
}

void MobAdsNetwork::HandleRewardedAdOpening(rt::RewardedAd&, const rt::AdEventArgs&) {
    log("RewardedAdOpening event received");
}

void MobAdsNetwork::OnSuccess(rt::RewardedAd&, const rt::Reward&) {
    invokeAction(successAction);
}

void MobAdsNetwork::HandleRewardedAdClosed(rt::RewardedAd&, const rt::AdEventArgs&) {
    // Closing never reports failure, whether or not the reward was earned.
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    log("RewardedAdClosed event received");
}

void MobAdsNetwork::HandleRewardedAdFailedToShow(rt::RewardedAd&,
                                                 const rt::AdErrorEventArgs& args) {
    RemoveRewardedEvents();
    invokeAction(failAction);
    CreateAndLoadRewardedAd();
    log("RewardedAdFailedToShow event received with message: " + args.Message);
}
