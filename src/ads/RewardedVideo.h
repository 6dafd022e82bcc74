#pragma once
// A standalone rewarded ad for scenes: the first RewardedVideo to start in a run loads one
// rewarded ad, 1 s later, for the class-wide identifier; every RewardedVideo of the run shares
// that ad. It grants nothing itself: a reward only logs which kind of scene it came from.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "services/AdNetwork.h"

namespace rt {
class Log;
}

enum class ActiveScene { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };

class RewardedVideo : public rt::Component {
public:
    static constexpr const char* kDefaultRewardedId = "ca-app-pub-3940256099942544/5224354917";

    ActiveScene activeScene = ActiveScene::MainMenu;  // scene data

    // Class-wide.
    static std::string RewardedVideoId;  // setting: the ad unit id used from the first start
    static std::shared_ptr<rt::RewardedAd> rewardedAd;
    static bool FirstTimeFlag;  // a RewardedVideo has started in this run
    static void ResetClassState();

    rt::AdRequest CreateAdRequest() const;
    // Called by name, 1 s after the first start.
    void CreateAndLoadRewardedAd();
    // Button handler.
    void ShowRewardedAd();

    // The ad's handlers, on the log of the runtime that made the ad.
    static void HandleRewardedAdLoaded(rt::Log& log, rt::RewardedAd& sender,
                                       const rt::AdEventArgs& args);
    static void HandleRewardedAdOpening(rt::Log& log, rt::RewardedAd& sender,
                                        const rt::AdEventArgs& args);
    static void HandleRewardedAdFailedToShow(rt::Log& log, rt::RewardedAd& sender,
                                             const rt::AdErrorEventArgs& args);
    void OnSuccess(rt::RewardedAd& sender, const rt::Reward& reward);
    static void HandleRewardedAdClosed(rt::Log& log, rt::RewardedAd& sender,
                                       const rt::AdEventArgs& args);

protected:
    void awake() override;
    void start() override;

private:
    static void logReward(rt::Log& log, ActiveScene scene);

    static std::string RewardedInterstitialFinal;  // the setting as it was at the first start
    static std::string adUnitId;                   // of the ad being loaded
};
