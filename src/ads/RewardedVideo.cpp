/*
 * Loads one rewarded ad per run and shows it on request, holding the ad, its identifiers and the
 * first-start flag in statics that every component shares. The awake step registers the load under
 * a name, and the first component to start schedules that name with a delay. The load then creates
 * the ad, attaches handlers and requests it, after which a show from any of the components uses
 * that same ad. Each ad event ends in a log line.
 */
#include "ads/RewardedVideo.h"

#include "runtime/AdNetwork.h"
#include "runtime/ProcessReset.h"
#include "runtime/Runtime.h"

namespace {
// A new game process starts without what an earlier one left here.
const rt::ProcessReset kRewardedVideoReset{&RewardedVideo::ResetClassState};
}  // namespace

std::string RewardedVideo::RewardedVideoId = RewardedVideo::kDefaultRewardedId;
std::shared_ptr<rt::RewardedAd> RewardedVideo::rewardedAd;
bool RewardedVideo::FirstTimeFlag = false;
std::string RewardedVideo::RewardedInterstitialFinal;
std::string RewardedVideo::adUnitId;

namespace {
// The static handlers have no component to reach the runtime through, so this asks for the current
// one and drops the line when there is none.
void info(const std::string& line) {
    if (rt::Runtime* runtime = rt::Runtime::current()) runtime->log().info(line);
}
}  // namespace

// Clearing FirstTimeFlag is what lets the next start schedule a load again. An identifier assigned
// to RewardedVideoId earlier is lost here too.
void RewardedVideo::ResetClassState() {
    RewardedVideoId = kDefaultRewardedId;
    rewardedAd.reset();
    FirstTimeFlag = false;
    RewardedInterstitialFinal.clear();
    adUnitId.clear();
}

void RewardedVideo::awake() {
    // Registered in awake so that the name already exists when start() passes it to invoke().
    registerOperation("CreateAndLoadRewardedAd", [this] { CreateAndLoadRewardedAd(); });
}

void RewardedVideo::start() {
    if (FirstTimeFlag) return;
    // Set before the delayed load runs, so a second component starting within that second
    // schedules nothing.
    FirstTimeFlag = true;
    // Freezes the setting: if RewardedVideoId is "A" now and becomes "B" half a second later, the
    // load still uses "A".
    RewardedInterstitialFinal = RewardedVideoId;
    invoke("CreateAndLoadRewardedAd", 1.f);
}

rt::AdRequest RewardedVideo::CreateAdRequest() const {
    return rt::AdRequest{{"game"}};
}

void RewardedVideo::CreateAndLoadRewardedAd() {
    adUnitId = RewardedInterstitialFinal;
    // The ad exists only from this point, so rewardedAd stays null during the delay after the
    // first start.
    rewardedAd = runtime().ads().createRewardedAd(adUnitId);
    // The ad outlives this scene; its handlers only log, so they need nothing of this
    // component but the kind of scene it sits in.
    const std::uint64_t tag = ref().serial;
    // Handlers are attached before loadAd, so an event raised during the load already finds them.
    rewardedAd->onAdLoaded.subscribe(tag, &RewardedVideo::HandleRewardedAdLoaded);
    rewardedAd->onAdOpening.subscribe(tag, &RewardedVideo::HandleRewardedAdOpening);
    rewardedAd->onAdFailedToShow.subscribe(tag, &RewardedVideo::HandleRewardedAdFailedToShow);
    // The scene kind is copied at load time, so the callback needs no living component and later
    // changes to activeScene do not reach it.
    rewardedAd->onUserEarnedReward.subscribe(
        tag, [scene = activeScene](rt::RewardedAd&, const rt::Reward&) { logReward(scene); });
    rewardedAd->onAdClosed.subscribe(tag, &RewardedVideo::HandleRewardedAdClosed);
    rewardedAd->loadAd(CreateAdRequest());
}

// The null test covers a press before the delayed load has run. A missing ad and one still loading
// give the same log line.
void RewardedVideo::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->isLoaded())
        rewardedAd->show();
    else
        info("Rewarded ad is not ready yet");
}

void RewardedVideo::HandleRewardedAdLoaded(rt::RewardedAd&, const rt::AdEventArgs&) {
    info("RewardedAdLoaded event received");
}

void RewardedVideo::HandleRewardedAdOpening(rt::RewardedAd&, const rt::AdEventArgs&) {
    info("RewardedAdOpening event received");
}

void RewardedVideo::HandleRewardedAdFailedToShow(rt::RewardedAd&,
                                                 const rt::AdErrorEventArgs& args) {
    info("RewardedAdFailedToShow event received with message: " + args.Message);
}

// Reads activeScene when called, whereas the subscription made at load time keeps its own copy.
void RewardedVideo::OnSuccess(rt::RewardedAd&, const rt::Reward&) {
    logReward(activeScene);
}

void RewardedVideo::HandleRewardedAdClosed(rt::RewardedAd&, const rt::AdEventArgs&) {
    info("RewardedAdClosed event received");
}

// Static, with the scene passed in, so the reward callback can call it without a component. A
// value outside the four kinds logs nothing.
void RewardedVideo::logReward(ActiveScene scene) {
    switch (scene) {
        case ActiveScene::MainMenu:
            info("onSuccess: MM");
            break;
        case ActiveScene::Selection:
            info("onSuccess: SS");
            break;
        case ActiveScene::Level:
            info("onSuccess: LS");
            break;
        case ActiveScene::Gameplay:
            info("onSuccess: GP");
            break;
    }
}
