/*
 * Loads a single rewarded ad for the run and lets any scene's component show it. The first start
 * freezes the identifier and schedules the load by name; later starts see FirstTimeFlag and do
 * nothing. The ad and the flag are class-wide, so they outlast the component that set them until
 * ResetClassState. The ad's handlers only write to the log, so closing the ad or failing to show
 * it does not start another load.
 */
#include "ads/RewardedVideo.h"

#include <functional>

#include "engine/ProcessReset.h"
#include "runtime/Runtime.h"
#include "services/AdNetwork.h"

namespace {
// A new game process starts without what an earlier one left here.
const rt::ProcessReset kRewardedVideoReset{&RewardedVideo::ResetClassState};
}  // namespace

std::string RewardedVideo::RewardedVideoId = RewardedVideo::kDefaultRewardedId;
std::shared_ptr<rt::RewardedAd> RewardedVideo::rewardedAd;
bool RewardedVideo::FirstTimeFlag = false;
std::string RewardedVideo::RewardedInterstitialFinal;
std::string RewardedVideo::adUnitId;

void RewardedVideo::ResetClassState() {
    RewardedVideoId = kDefaultRewardedId;
    rewardedAd.reset();
    FirstTimeFlag = false;
    RewardedInterstitialFinal.clear();
    adUnitId.clear();
}

void RewardedVideo::awake() {
    // The name must match the one start passes to invoke, and it is registered in awake so that it
    // exists before start schedules it.
    registerOperation("CreateAndLoadRewardedAd", [this] { CreateAndLoadRewardedAd(); });
}

void RewardedVideo::start() {
    if (FirstTimeFlag) return;
    FirstTimeFlag = true;
    // The setting is copied now, so a change to RewardedVideoId during the 1 s wait, or later,
    // does not reach the ad being loaded.
    RewardedInterstitialFinal = RewardedVideoId;
    invoke("CreateAndLoadRewardedAd", 1.f);
}

rt::AdRequest RewardedVideo::CreateAdRequest() const {
    return rt::AdRequest{{"game"}};
}

void RewardedVideo::CreateAndLoadRewardedAd() {
    adUnitId = RewardedInterstitialFinal;
    rewardedAd = runtime().ads().createRewardedAd(adUnitId);
    // The ad outlives this scene; its handlers only log, so they need nothing of this
    // component but the kind of scene it sits in, and the log of the runtime whose ad network
    // made the ad (only that runtime's ad pass raises its events).
    const std::uint64_t tag = ref().serial;
    rt::Log& log = runtime().log();
    // std::ref is needed because bind_front stores copies of its arguments; with it the handler
    // writes to the runtime's own log.
    rewardedAd->onAdLoaded.subscribe(
        tag, std::bind_front(&RewardedVideo::HandleRewardedAdLoaded, std::ref(log)));
    rewardedAd->onAdOpening.subscribe(
        tag, std::bind_front(&RewardedVideo::HandleRewardedAdOpening, std::ref(log)));
    rewardedAd->onAdFailedToShow.subscribe(
        tag, std::bind_front(&RewardedVideo::HandleRewardedAdFailedToShow, std::ref(log)));
    // The scene is copied at load time. A reward earned after a scene change is therefore logged
    // under the scene that loaded the ad, not the one that showed it: loaded in MainMenu and shown
    // in Gameplay, it logs "onSuccess: MM".
    rewardedAd->onUserEarnedReward.subscribe(
        tag,
        [&log, scene = activeScene](rt::RewardedAd&, const rt::Reward&) { logReward(log, scene); });
    rewardedAd->onAdClosed.subscribe(
        tag, std::bind_front(&RewardedVideo::HandleRewardedAdClosed, std::ref(log)));
    rewardedAd->loadAd(CreateAdRequest());
}

void RewardedVideo::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->isLoaded())
        rewardedAd->show();
    else
        runtime().log().info("Rewarded ad is not ready yet");
}

void RewardedVideo::HandleRewardedAdLoaded(rt::Log& log, rt::RewardedAd&, const rt::AdEventArgs&) {
    log.info("RewardedAdLoaded event received");
}

void RewardedVideo::HandleRewardedAdOpening(rt::Log& log, rt::RewardedAd&, const rt::AdEventArgs&) {
    log.info("RewardedAdOpening event received");
}

void RewardedVideo::HandleRewardedAdFailedToShow(rt::Log& log, rt::RewardedAd&,
                                                 const rt::AdErrorEventArgs& args) {
    log.info("RewardedAdFailedToShow event received with message: " + args.Message);
}

void RewardedVideo::OnSuccess(rt::RewardedAd&, const rt::Reward&) {
    logReward(runtime().log(), activeScene);
}

void RewardedVideo::HandleRewardedAdClosed(rt::Log& log, rt::RewardedAd&, const rt::AdEventArgs&) {
    log.info("RewardedAdClosed event received");
}

void RewardedVideo::logReward(rt::Log& log, ActiveScene scene) {
    // A value outside the four enumerators matches no case and logs nothing.
    switch (scene) {
        case ActiveScene::MainMenu:
            log.info("onSuccess: MM");
            break;
        case ActiveScene::Selection:
            log.info("onSuccess: SS");
            break;
        case ActiveScene::Level:
            log.info("onSuccess: LS");
            break;
        case ActiveScene::Gameplay:
            log.info("onSuccess: GP");
            break;
    }
}
