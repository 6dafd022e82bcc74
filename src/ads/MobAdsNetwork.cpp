// The ad manager's single instance, start-up with its offline retry (which then loads the
// interstitial slots and the rewarded ad), the banner and rate-us.
#include "ads/MobAdsNetwork.h"

#include "engine/GameObject.h"
#include "runtime/Runtime.h"
#include "services/AdNetwork.h"
#include "services/Device.h"

void MobAdsNetwork::awake() {
    if (instance && instance.get() != this) {
        // A later scene's copy: the one kept from the first scene stays in charge.
        world().destroyImmediate(gameObject());
        return;
    }
    instance = this;
    world().dontDestroyOnLoad(gameObject());
}

void MobAdsNetwork::start() {
    if (!initialized) {
        if (PackageName.empty())
            world().log().error("Enter a valid package name in inspector view!");
        else
            log("Package Name IS :" + PackageName);
    }
    interstitialCounterP1 = 0;
    interstitialCounterP2 = 0;
    interstitialCounterP3 = 0;
    adCounter = 1;
    InitializeAds();
}

void MobAdsNetwork::InitializeAds() {
    if (initialized) return;
    if (!online()) {
        InitializeWithTimeDelay();
        return;
    }
    runtime().ads().initialize(
        [self = rt::Handle<MobAdsNetwork>(this)](const rt::InitializationStatus&) {
            if (MobAdsNetwork* m = self.get()) m->onInitializationComplete();
        });
    runtime().ads().setAppPauseOnBackground(true);
}

void MobAdsNetwork::InitializeWithTimeDelay() {
    if (initializedCalled) return;  // a retry is already pending
    initializedCalled = true;
    world().trace("ads offline: retrying in 5 s");
    // Real time: the retry goes on while the game is paused. The routine ends with this
    // component, so `this` is alive whenever it runs.
    startRoutine(5.f, rt::TimeKind::Real, [this] {
        initializedCalled = false;
        InitializeAds();
    });
}

// Runs once per initialize call, also a second time when start-up was asked for twice before
// the network answered; the later run then replaces the banner and the ads of the earlier.
void MobAdsNetwork::onInitializationComplete() {
    initialized = true;
    if (bannerUsed) RequestBanner();
    if (intersitial1Used) LoadInterstitial1(0);
    if (intersitial2Used) LoadInterstitial2(0);
    if (intersitial3Used) LoadInterstitial3(0);
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
}

void MobAdsNetwork::RequestBanner() {
    if (bannerView) {
        bannerView->destroy();
        bannerView.reset();
    }
    bannerView =
        runtime().ads().createBannerView(BannerID, rt::AdSize::SmartBanner, rt::AdPosition::Top);
    bind(bannerView->onAdLoaded, &MobAdsNetwork::HandleOnAdLoaded);
    bind(bannerView->onAdFailedToLoad, &MobAdsNetwork::HandleOnAdFailedToLoad);
    bind(bannerView->onAdOpening, &MobAdsNetwork::HandleOnAdOpened);
    bind(bannerView->onAdClosed, &MobAdsNetwork::HandleOnAdClosed);
    bannerView->loadAd(CreateAdRequest());
    isBannerCreated = true;  // from the request on, the banner counts as on screen
}

void MobAdsNetwork::ShowBanner() {
    statusOfBanner = BannerStatus::Show;
    if (!initialized) return;  // applied when the banner loads
    if (!bannerView) {
        RequestBanner();
    } else if (!isBannerCreated) {
        isBannerCreated = true;
        bannerView->show();
    }
}

void MobAdsNetwork::HideBanner() {
    statusOfBanner = BannerStatus::Hide;
    if (!initialized) return;
    if (isBannerCreated) {
        isBannerCreated = false;
        if (bannerView) bannerView->hide();
    }
}

void MobAdsNetwork::HandleOnAdLoaded(rt::BannerView&, const rt::AdEventArgs&) {
    log("HandleAdLoaded event received");
    if (statusOfBanner == BannerStatus::Hide) {
        if (bannerView) bannerView->hide();
        isBannerCreated = false;
    } else {
        isBannerCreated = true;
    }
}

void MobAdsNetwork::HandleOnAdFailedToLoad(rt::BannerView&,
                                           const rt::AdFailedToLoadEventArgs& args) {
    // The empty banner view stays; ShowBanner requests a new one only when none exists.
    log("HandleFailedToReceiveAd event received with message: " + args.toString());
}

void MobAdsNetwork::HandleOnAdOpened(rt::BannerView&, const rt::AdEventArgs&) {
    log("HandleAdOpened event received");
}

void MobAdsNetwork::HandleOnAdClosed(rt::BannerView&, const rt::AdEventArgs&) {
    log("HandleAdClosed event received");
}

void MobAdsNetwork::RateUs() {
    runtime().device().openUrl(StoreDetailsPrefix + PackageName);
}
