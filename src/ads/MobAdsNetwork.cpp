// The ad manager's single instance and class-wide state, start-up with its offline retry
// (which then loads the interstitial slots and the rewarded ad), the banner and rate-us, and
// the slots' operations and handlers, which hand the work to the slots.
#include "ads/MobAdsNetwork.h"

#include <string>

#include "ads/AdSlotLinks.h"
#include "ads/InterstitialSlot.h"
#include "ads/RewardedSlot.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "runtime/Runtime.h"
#include "services/AdNetwork.h"
#include "services/Device.h"

namespace {
// A new game process starts without what an earlier one left here.
const rt::ProcessReset kMobAdsNetworkReset{&MobAdsNetwork::ResetClassState};
}  // namespace

// Class-wide, so that a later scene's copy of the component finds the first one and the ads
// already made.
rt::Handle<MobAdsNetwork> MobAdsNetwork::instance;
std::shared_ptr<rt::BannerView> MobAdsNetwork::bannerView;
// Says whether the banner counts as on screen, not whether it exists: HideBanner clears it and
// keeps bannerView.
bool MobAdsNetwork::isBannerCreated = false;
std::shared_ptr<rt::InterstitialAd> MobAdsNetwork::interstitial1;
std::shared_ptr<rt::InterstitialAd> MobAdsNetwork::interstitial2;
std::shared_ptr<rt::InterstitialAd> MobAdsNetwork::interstitial3;
std::shared_ptr<rt::RewardedAd> MobAdsNetwork::rewardedAd;

// Has to cover the class-wide fields defined above; one left out would carry its old value into
// the next game process.
void MobAdsNetwork::ResetClassState() {
    instance.reset();
    bannerView.reset();
    isBannerCreated = false;
    interstitial1.reset();
    interstitial2.reset();
    interstitial3.reset();
    rewardedAd.reset();
}

// Asks the device at each call and keeps no answer, so the start-up retry notices when the
// connection comes back.
bool MobAdsNetwork::online() const {
    return rt::isReachable(runtime().device().reachability());
}

void MobAdsNetwork::log(const std::string& line) const {
    runtime().log().info(line);
}

rt::AdRequest MobAdsNetwork::CreateAdRequest() const {
    return managerAdRequest();
}

// Keeps one manager across scenes: the first to wake claims `instance` and survives scene changes,
// and a later one removes its own game object.
void MobAdsNetwork::awake() {
    if (instance && instance.get() != this) {
        // A later scene's copy: the one kept from the first scene stays in charge.
        world().destroyImmediate(gameObject());
        // The object this component belongs to has just been destroyed, so no member may be
        // touched after this point.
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
    // Set before InitializeAds, because the loads it leads to move these counters when they fail.
    // adCounter at 1 gives slot 1 the first turn in the game.
    interstitialCounterP1 = 0;
    interstitialCounterP2 = 0;
    interstitialCounterP3 = 0;
    adCounter = 1;
    InitializeAds();
}

// Starts the ad network once the device is online. While it is offline, each attempt books another
// one 5 seconds later, which comes back here; once the network has reported ready, the call does
// nothing.
void MobAdsNetwork::InitializeAds() {
    if (initialized) return;
    if (!online()) {
        InitializeWithTimeDelay();
        return;
    }
    // The answer may come after this component is gone, so the callback holds a handle and looks
    // the manager up when it runs, instead of capturing `this`.
    runtime().ads().initialize(
        [self = rt::Handle<MobAdsNetwork>(this)](const rt::InitializationStatus&) {
            if (MobAdsNetwork* m = self.get()) m->onInitializationComplete();
        });
    runtime().ads().setAppPauseOnBackground(true);
}

// Books one retry at a time; initializedCalled is true while one is waiting.
void MobAdsNetwork::InitializeWithTimeDelay() {
    if (initializedCalled) return;  // a retry is already pending
    initializedCalled = true;
    world().trace("ads offline: retrying in 5 s");
    // Real time: the retry goes on while the game is paused. The routine ends with this
    // component, so `this` is alive whenever it runs.
    startRoutine(5.f, rt::TimeKind::Real, [this] {
        // Cleared before the new attempt: if the device is still offline, InitializeAds books the
        // next retry, and a flag still set would stop it and end the retries.
        initializedCalled = false;
        InitializeAds();
    });
}

// Runs once per initialize call, also a second time when start-up was asked for twice before
// the network answered; the later run then replaces the banner and the ads of the earlier.
void MobAdsNetwork::onInitializationComplete() {
    // From here on ShowBanner and HideBanner act on the banner itself, and the slots may reload on
    // their own; until now the banner calls only recorded what was wanted.
    initialized = true;
    if (bannerUsed) RequestBanner();
    // The flags decide only what is loaded at start-up. A slot left out here still starts a load
    // the first time it is shown with no ad, provided the device is online.
    if (intersitial1Used) LoadInterstitial1(0);
    if (intersitial2Used) LoadInterstitial2(0);
    if (intersitial3Used) LoadInterstitial3(0);
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
}

void MobAdsNetwork::RequestBanner() {
    // The old view is destroyed first, since once its pointer is replaced nothing here could hide
    // it any more.
    if (bannerView) {
        bannerView->destroy();
        bannerView.reset();
    }
    bannerView =
        runtime().ads().createBannerView(BannerID, rt::AdSize::SmartBanner, rt::AdPosition::Top);
    // Bound before loadAd, so that the outcome of the request finds its handlers in place.
    bind(bannerView->onAdLoaded, &MobAdsNetwork::HandleOnAdLoaded);
    bind(bannerView->onAdFailedToLoad, &MobAdsNetwork::HandleOnAdFailedToLoad);
    bind(bannerView->onAdOpening, &MobAdsNetwork::HandleOnAdOpened);
    bind(bannerView->onAdClosed, &MobAdsNetwork::HandleOnAdClosed);
    bannerView->loadAd(CreateAdRequest());
    isBannerCreated = true;  // from the request on, the banner counts as on screen
}

// Records the wish first, for HandleOnAdLoaded to apply if the ad is still on its way. Then a
// missing view is requested, a hidden one is shown again without a new request, and one that
// counts as on screen is left alone.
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

// Also works ahead of the banner. Called before the network is ready, it only records Hide; the
// banner is still requested if bannerUsed is set, and HandleOnAdLoaded hides it on arrival. A
// later ShowBanner then shows that same view.
void MobAdsNetwork::HideBanner() {
    statusOfBanner = BannerStatus::Hide;
    if (!initialized) return;
    if (isBannerCreated) {
        isBannerCreated = false;
        if (bannerView) bannerView->hide();
    }
}

// Brings the view in line with the last wish, which may have changed since the request was sent.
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

// Opens the address made by joining StoreDetailsPrefix and PackageName, so an empty PackageName,
// which start() reports as an error, leaves only the prefix.
void MobAdsNetwork::RateUs() {
    runtime().device().openUrl(StoreDetailsPrefix + PackageName);
}

// The slots.

AdSlotLinks MobAdsNetwork::slotLinks() {
    // `initialized` is passed by reference and the online test as a call, so a slot sees their
    // values at the moment it asks. Both lead back to this manager, which must therefore outlive
    // the slot.
    return {runtime().ads(), runtime().log(), [this] { return online(); }, initialized,
            subscriberTag()};
}

// Builds a slot for a single call. It holds references to the manager's fields, so a counter moved
// or an ad replaced through it stays changed after the slot is gone. Numbers other than 2 and 3
// give slot 1.
InterstitialSlot MobAdsNetwork::interstitialSlot(int number) {
    switch (number) {
        case 2:
            return {slotLinks(),
                    {2, InterstitialIdsP2, interstitialCounterP2, interstitial2},
                    [this](rt::InterstitialAd& ad) {
                        // The handlers must carry the same number as the fields above: each finds
                        // its slot by that number, so a mismatch would move another slot's counter
                        // and reload its ad.
                        bind(ad.onAdLoaded, &MobAdsNetwork::HandleInterstitialLoaded2);
                        bind(ad.onAdFailedToLoad, &MobAdsNetwork::HandleInterstitialFailedToLoad2);
                        bind(ad.onAdOpening, &MobAdsNetwork::HandleInterstitialOpened2);
                        bind(ad.onAdClosed, &MobAdsNetwork::HandleInterstitialClosed2);
                    }};
        case 3:
            return {slotLinks(),
                    {3, InterstitialIdsP3, interstitialCounterP3, interstitial3},
                    [this](rt::InterstitialAd& ad) {
                        bind(ad.onAdLoaded, &MobAdsNetwork::HandleInterstitialLoaded3);
                        bind(ad.onAdFailedToLoad, &MobAdsNetwork::HandleInterstitialFailedToLoad3);
                        bind(ad.onAdOpening, &MobAdsNetwork::HandleInterstitialOpened3);
                        bind(ad.onAdClosed, &MobAdsNetwork::HandleInterstitialClosed3);
                    }};
        default:
            return {slotLinks(),
                    {1, InterstitialIdsP1, interstitialCounterP1, interstitial1},
                    [this](rt::InterstitialAd& ad) {
                        bind(ad.onAdLoaded, &MobAdsNetwork::HandleInterstitialLoaded1);
                        bind(ad.onAdFailedToLoad, &MobAdsNetwork::HandleInterstitialFailedToLoad1);
                        bind(ad.onAdOpening, &MobAdsNetwork::HandleInterstitialOpened1);
                        bind(ad.onAdClosed, &MobAdsNetwork::HandleInterstitialClosed1);
                    }};
    }
}

// Made for one call like interstitialSlot, but with no counter, and with the stored success and
// fail callbacks among its fields.
RewardedSlot MobAdsNetwork::rewardedSlot() {
    return {slotLinks(),
            {RewardedVideoId, rewardedAd, successAction, failAction, rewardedAdUsed},
            [this](rt::RewardedAd& ad) {
                bind(ad.onAdLoaded, &MobAdsNetwork::HandleRewardedAdLoaded);
                bind(ad.onAdOpening, &MobAdsNetwork::HandleRewardedAdOpening);
                bind(ad.onAdFailedToShow, &MobAdsNetwork::HandleRewardedAdFailedToShow);
                // The reward event, not the closing of the ad, is what leads to earnedReward().
                bind(ad.onUserEarnedReward, &MobAdsNetwork::OnSuccess);
                bind(ad.onAdClosed, &MobAdsNetwork::HandleRewardedAdClosed);
            }};
}

// Interstitial rotation and per-slot entry points.

void MobAdsNetwork::ShowInterstitialInGame() {
    // The turn passes whether or not the slot had an ad ready.
    switch (adCounter) {
        // From the 1 set in start(), four calls in a row go to slots 1, 2, 3 and 1.
        case 1:
            ShowInterstitial1();
            adCounter = 2;
            break;
        case 2:
            ShowInterstitial2();
            adCounter = 3;
            break;
        // Also catches a value outside 1 to 3, after which the rotation goes on from slot 1.
        default:
            ShowInterstitial3();
            adCounter = 1;
            break;
    }
}

// With no loaded ad this shows nothing and instead asks for a load, if the device is online and
// the network is ready.
void MobAdsNetwork::ShowInterstitial1() {
    interstitialSlot(1).show();
}
void MobAdsNetwork::ShowInterstitial2() {
    interstitialSlot(2).show();
}
void MobAdsNetwork::ShowInterstitial3() {
    interstitialSlot(3).show();
}
// An index outside the slot's list falls back to its counter; one inside the list is loaded and
// leaves the counter as it was.
void MobAdsNetwork::LoadInterstitial1(std::int32_t id) {
    interstitialSlot(1).load(id);
}
void MobAdsNetwork::LoadInterstitial2(std::int32_t id) {
    interstitialSlot(2).load(id);
}
void MobAdsNetwork::LoadInterstitial3(std::int32_t id) {
    interstitialSlot(3).load(id);
}
// Without an index, the load takes the identifier at which the slot's counter stands.
void MobAdsNetwork::LoadInterstitial1() {
    interstitialSlot(1).loadAtCounter();
}
void MobAdsNetwork::LoadInterstitial2() {
    interstitialSlot(2).loadAtCounter();
}
void MobAdsNetwork::LoadInterstitial3() {
    interstitialSlot(3).loadAtCounter();
}

// The ad passed in is ignored: the number in the handler's name selects the slot, which works on
// the ad it holds now.
void MobAdsNetwork::HandleInterstitialLoaded1(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(1).loaded();
}
void MobAdsNetwork::HandleInterstitialLoaded2(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(2).loaded();
}
void MobAdsNetwork::HandleInterstitialLoaded3(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(3).loaded();
}
// The arguments only feed the log line; the step to the next identifier and the retry are the same
// for every cause of failure.
void MobAdsNetwork::HandleInterstitialFailedToLoad1(rt::InterstitialAd&,
                                                    const rt::AdFailedToLoadEventArgs& args) {
    interstitialSlot(1).failedToLoad(args);
}
void MobAdsNetwork::HandleInterstitialFailedToLoad2(rt::InterstitialAd&,
                                                    const rt::AdFailedToLoadEventArgs& args) {
    interstitialSlot(2).failedToLoad(args);
}
void MobAdsNetwork::HandleInterstitialFailedToLoad3(rt::InterstitialAd&,
                                                    const rt::AdFailedToLoadEventArgs& args) {
    interstitialSlot(3).failedToLoad(args);
}
void MobAdsNetwork::HandleInterstitialOpened1(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(1).opened();
}
void MobAdsNetwork::HandleInterstitialOpened2(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(2).opened();
}
void MobAdsNetwork::HandleInterstitialOpened3(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(3).opened();
}
// Closing detaches the handlers from the shown ad and requests the next one at once, so that it
// can be ready before the slot's next turn.
void MobAdsNetwork::HandleInterstitialClosed1(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(1).closed();
}
void MobAdsNetwork::HandleInterstitialClosed2(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(2).closed();
}
void MobAdsNetwork::HandleInterstitialClosed3(rt::InterstitialAd&, const rt::AdEventArgs&) {
    interstitialSlot(3).closed();
}

// Rewarded entry points.

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    rewardedSlot().createAndLoad();
}
void MobAdsNetwork::ShowRewardedAd() {
    rewardedSlot().show();
}
void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    // The callbacks are taken by value and moved on, which hands them to the slot without a second
    // copy.
    rewardedSlot().show(std::move(Success), std::move(Fail));
}
void MobAdsNetwork::RemoveRewardedEvents() {
    rewardedSlot().removeEvents();
}
void MobAdsNetwork::HandleRewardedAdLoaded(rt::RewardedAd&, const rt::AdEventArgs&) {
    rewardedSlot().loaded();
}
void MobAdsNetwork::HandleRewardedAdOpening(rt::RewardedAd&, const rt::AdEventArgs&) {
    rewardedSlot().opening();
}
// The reward's details are dropped here, so the slot learns that a reward was earned but not which
// one.
void MobAdsNetwork::OnSuccess(rt::RewardedAd&, const rt::Reward&) {
    rewardedSlot().earnedReward();
}
void MobAdsNetwork::HandleRewardedAdClosed(rt::RewardedAd&, const rt::AdEventArgs&) {
    rewardedSlot().closed();
}
void MobAdsNetwork::HandleRewardedAdFailedToShow(rt::RewardedAd&,
                                                 const rt::AdErrorEventArgs& args) {
    rewardedSlot().failedToShow(args);
}
