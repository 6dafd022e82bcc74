/*
 * Stands in for an ad network while doing nothing: the ad objects handed out keep only their ad
 * unit id, their load and show calls have empty bodies, and both full-screen kinds report not
 * loaded. The network's own state is two counters, one for initialize calls and one for ads
 * created. No callback is stored or run, so dispatch has nothing to deliver.
 */
#include "services/NoAdNetwork.h"

#include <utility>

namespace rt {
namespace {

// An ad that never loads: no event is ever raised, and show() does nothing.
class SilentBanner : public BannerView {
public:
    explicit SilentBanner(std::string id) : id_(std::move(id)) {}
    const std::string& adUnitId() const override { return id_; }
    void loadAd(const AdRequest&) override {}
    void show() override {}
    void hide() override {}
    void destroy() override {}

private:
    std::string id_;
};

// isLoaded stays false even after loadAd, so a caller that checks it before show keeps taking its
// no-ad path.
class SilentInterstitial : public InterstitialAd {
public:
    explicit SilentInterstitial(std::string id) : id_(std::move(id)) {}
    const std::string& adUnitId() const override { return id_; }
    void loadAd(const AdRequest&) override {}
    bool isLoaded() const override { return false; }
    void show() override {}
    void destroy() override {}

private:
    std::string id_;
};

class SilentRewarded : public RewardedAd {
public:
    explicit SilentRewarded(std::string id) : id_(std::move(id)) {}
    const std::string& adUnitId() const override { return id_; }
    void loadAd(const AdRequest&) override {}
    bool isLoaded() const override { return false; }
    void show() override {}

private:
    std::string id_;
};

}  // namespace

void NoAdNetwork::initialize(std::function<void(const InitializationStatus&)>) {
    // Never completes: the completion is dropped here.
    ++initializeCalls_;
}

void NoAdNetwork::setAppPauseOnBackground(bool) {}

std::shared_ptr<BannerView> NoAdNetwork::createBannerView(const std::string& adUnitId, AdSize,
                                                          AdPosition) {
    // Counted per call, whatever the kind: one banner and one rewarded ad make adsCreated() return
    // 2. Callers get a real object, not null.
    ++adsCreated_;
    return std::make_shared<SilentBanner>(adUnitId);
}

std::shared_ptr<InterstitialAd> NoAdNetwork::createInterstitialAd(const std::string& adUnitId) {
    ++adsCreated_;
    return std::make_shared<SilentInterstitial>(adUnitId);
}

std::shared_ptr<RewardedAd> NoAdNetwork::createRewardedAd(const std::string& adUnitId) {
    ++adsCreated_;
    return std::make_shared<SilentRewarded>(adUnitId);
}

void NoAdNetwork::dispatch(double) {}

}  // namespace rt
