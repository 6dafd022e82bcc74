#pragma once
// The ad network of the edition without ads: it contacts nothing and never becomes ready.
// initialize() never completes, so the ad manager stays uninitialised for the whole run and
// never asks for a banner, an interstitial or a rewarded ad; should anything create an ad all
// the same, the ad never loads and showing it does nothing.
#include "services/AdNetwork.h"

namespace rt {

class NoAdNetwork : public AdNetwork {
public:
    void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void setAppPauseOnBackground(bool pause) override;
    std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) override;
    void dispatch(double realSeconds) override;
    bool servesAds() const override { return false; }

    // Observations for tests: how often the game asked, and the ads it made anyway.
    int initializeCalls() const { return initializeCalls_; }
    int adsCreated() const { return adsCreated_; }

private:
    int initializeCalls_ = 0;
    int adsCreated_ = 0;
};

}  // namespace rt
