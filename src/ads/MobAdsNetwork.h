#pragma once
// The ad manager: lives for the whole run once the first scene has created it, starts the ad
// network as soon as the device is online (retrying every 5 s of real time while it is not),
// then preloads the top banner, three interstitial slots and a rewarded ad. The shell reaches
// it through `instance`. It never reports a failure to a caller: what it notices goes to the
// runtime log.
//
// Interstitial slots: each slot loads from its own identifier list, falls over to the next
// identifier when a load fails (0, 1, 2, 0 ... while online), starts again from identifier 0
// after a success, and reloads as soon as its shown ad is closed. ShowInterstitialInGame shows
// slot 1, 2, 3, 1 ... in turn, whether or not the slot had an ad ready.
//
// Rewarded: one ad kept loaded for RewardedVideoId; reloaded after each close and each failed
// show. The form with actions reports an unready ad through the failure action at once.
//
// The slots' work is done by InterstitialSlot and RewardedSlot, which know nothing of this
// class: its operations and handlers below hand them the fields they work on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "services/AdNetwork.h"

struct AdSlotLinks;
class InterstitialSlot;
class RewardedSlot;

enum class BannerStatus { Show = 0, Hide = 1 };

class MobAdsNetwork : public rt::Component {
public:
    // Settings (scene data).
    BannerStatus statusOfBanner = BannerStatus::Show;  // the banner state last asked for
    std::string BannerID = "ca-app-pub-3940256099942544/6300978111";
    std::string RewardedVideoId = "ca-app-pub-3940256099942544/5224354917";
    std::string PackageName;
    // The store's details-page address up to the package identifier; RateUs appends
    // PackageName. The store's web page, which a desktop browser opens as well as a phone.
    std::string StoreDetailsPrefix = "https://play.google.com/store/apps/details?id=";
    std::vector<std::string> InterstitialIdsP1, InterstitialIdsP2, InterstitialIdsP3;
    // Identifier index each slot loads next; 0 from scene start.
    std::int32_t interstitialCounterP1 = -1, interstitialCounterP2 = -1, interstitialCounterP3 = -1;
    bool bannerUsed = true;  // request the banner when the network is ready
    bool intersitial1Used = true, intersitial2Used = true, intersitial3Used = true;
    bool rewardedAdUsed = true;

    bool initialized = false;        // the network reported that it is ready; never cleared
    bool initializedCalled = false;  // a delayed start-up retry is pending
    std::function<void()> successAction, failAction;  // of the current rewarded request

    // Class-wide: alive for the whole run.
    static rt::Handle<MobAdsNetwork> instance;
    static std::shared_ptr<rt::BannerView> bannerView;
    static bool isBannerCreated;  // the banner counts as on screen
    static std::shared_ptr<rt::InterstitialAd> interstitial1, interstitial2, interstitial3;
    static std::shared_ptr<rt::RewardedAd> rewardedAd;
    // Back to process-start values (for tests that run many "processes").
    static void ResetClassState();

    // Start-up.
    void InitializeAds();
    void InitializeWithTimeDelay();
    rt::AdRequest CreateAdRequest() const;

    // Banner.
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void HandleOnAdLoaded(rt::BannerView& sender, const rt::AdEventArgs& args);
    void HandleOnAdFailedToLoad(rt::BannerView& sender, const rt::AdFailedToLoadEventArgs& args);
    void HandleOnAdOpened(rt::BannerView& sender, const rt::AdEventArgs& args);
    void HandleOnAdClosed(rt::BannerView& sender, const rt::AdEventArgs& args);

    // Button handler: the game's page in the store.
    void RateUs();

    // Interstitial slots.
    void ShowInterstitialInGame();
    void ShowInterstitial1();
    void ShowInterstitial2();
    void ShowInterstitial3();
    void LoadInterstitial1(std::int32_t id);
    void LoadInterstitial2(std::int32_t id);
    void LoadInterstitial3(std::int32_t id);
    void LoadInterstitial1();
    void LoadInterstitial2();
    void LoadInterstitial3();
    void HandleInterstitialLoaded1(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    void HandleInterstitialLoaded2(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    void HandleInterstitialLoaded3(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    void HandleInterstitialFailedToLoad1(rt::InterstitialAd& sender,
                                         const rt::AdFailedToLoadEventArgs& args);
    void HandleInterstitialFailedToLoad2(rt::InterstitialAd& sender,
                                         const rt::AdFailedToLoadEventArgs& args);
    void HandleInterstitialFailedToLoad3(rt::InterstitialAd& sender,
                                         const rt::AdFailedToLoadEventArgs& args);
    void HandleInterstitialOpened1(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    void HandleInterstitialOpened2(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    void HandleInterstitialOpened3(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    void HandleInterstitialClosed1(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    void HandleInterstitialClosed2(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    void HandleInterstitialClosed3(rt::InterstitialAd& sender, const rt::AdEventArgs& args);
    // The slot shown by the next ShowInterstitialInGame: 1, 2 or 3.
    std::int32_t nextInterstitialSlot() const { return adCounter; }

    // Rewarded.
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd();
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void RemoveRewardedEvents();
    void HandleRewardedAdLoaded(rt::RewardedAd& sender, const rt::AdEventArgs& args);
    void HandleRewardedAdOpening(rt::RewardedAd& sender, const rt::AdEventArgs& args);
    void HandleRewardedAdFailedToShow(rt::RewardedAd& sender, const rt::AdErrorEventArgs& args);
    void OnSuccess(rt::RewardedAd& sender, const rt::Reward& reward);
    void HandleRewardedAdClosed(rt::RewardedAd& sender, const rt::AdEventArgs& args);

protected:
    void awake() override;
    void start() override;

private:
    // The parts that do the slots' work, each a view over this manager's fields for one call.
    AdSlotLinks slotLinks();
    InterstitialSlot interstitialSlot(int number);
    RewardedSlot rewardedSlot();

    void onInitializationComplete();
    bool online() const;
    void log(const std::string& line) const;

    // Subscribes one of the manager's handlers to an ad event; the handler is dropped once
    // this manager is gone. Tagged with this manager, so unsubscribe(subscriberTag()) removes
    // exactly the manager's handlers.
    template <class Sender, class Args>
    void bind(rt::AdEvent<Sender, Args>& event,
              void (MobAdsNetwork::*handler)(Sender&, const Args&)) {
        event.subscribe(subscriberTag(), [self = rt::Handle<MobAdsNetwork>(this), handler](
                                             Sender& s, const Args& a) {
            if (MobAdsNetwork* m = self.get()) (m->*handler)(s, a);
        });
    }
    std::uint64_t subscriberTag() const { return ref().serial; }

    std::int32_t adCounter = 1;  // interstitial slot shown next
};
