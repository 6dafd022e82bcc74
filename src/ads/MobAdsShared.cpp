// What the ad manager's parts share: its class-wide state, the request it sends, the online
// check and its log. Start-up (MobAdsNetwork.cpp), the interstitial slots
// (InterstitialSlots.cpp) and the rewarded ad (RewardedAds.cpp) build on this and call nothing
// back: start-up loads the slots and the rewarded ad, they only come here.
#include <string>

#include "ads/MobAdsNetwork.h"
#include "engine/ProcessReset.h"
#include "runtime/Runtime.h"
#include "services/AdNetwork.h"
#include "services/Device.h"

namespace {
// A new game process starts without what an earlier one left here.
const rt::ProcessReset kMobAdsNetworkReset{&MobAdsNetwork::ResetClassState};
}  // namespace

rt::Handle<MobAdsNetwork> MobAdsNetwork::instance;
std::shared_ptr<rt::BannerView> MobAdsNetwork::bannerView;
bool MobAdsNetwork::isBannerCreated = false;
std::shared_ptr<rt::InterstitialAd> MobAdsNetwork::interstitial1;
std::shared_ptr<rt::InterstitialAd> MobAdsNetwork::interstitial2;
std::shared_ptr<rt::InterstitialAd> MobAdsNetwork::interstitial3;
std::shared_ptr<rt::RewardedAd> MobAdsNetwork::rewardedAd;

void MobAdsNetwork::ResetClassState() {
    instance.reset();
    bannerView.reset();
    isBannerCreated = false;
    interstitial1.reset();
    interstitial2.reset();
    interstitial3.reset();
    rewardedAd.reset();
}

bool MobAdsNetwork::online() const {
    return rt::isReachable(runtime().device().reachability());
}

void MobAdsNetwork::log(const std::string& line) const {
    runtime().log().info(line);
}

rt::AdRequest MobAdsNetwork::CreateAdRequest() const {
    return rt::AdRequest{};
}
