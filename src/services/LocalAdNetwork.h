#pragma once
// Our local stand-in for an ad network: it contacts nothing. Each ad unit id is set to fill or
// to fail after a latency in real seconds (unknown ids fill after kDefaultLatency), and tests
// can script the outcomes of the next loads of an id. Every event is posted and delivered in
// a later dispatch, never from inside the call that caused it.
//
// For a front end: the banner to draw (visibleBanner) and the full-screen ad on screen
// (shownAd), with the calls its buttons make: closeShownAd, grantReward and clickBanner.
// Only one full-screen ad is on screen at a time. Showing an interstitial while a card is up
// does nothing: it stays loaded and raises no event. A rewarded ad raises failed-to-show.
//
// Kept calm for children: every load records its request's child-directed and
// non-personalised flags and traces them ("ad request <kind> <ad unit id>: child-directed,
// non-personalised"); a rewarded ad is shown only when the show call comes from a press of
// the player's (PlayerCause.h), never on its own: otherwise it raises failed-to-show and stays
// loaded. A front end lets every card be closed within kLongestWaitToClose seconds.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/AdNetwork.h"

namespace rt {

namespace local_ads {
struct Core;
}

class LocalAdNetwork : public AdNetwork {
public:
    static constexpr double kDefaultLatency = 1.0;  // seconds from a load to its outcome
    static constexpr double kDefaultInitializationLatency = 0.5;
    static constexpr double kLongestWaitToClose = 5;  // seconds from showing a card to its close
    static constexpr const char* kNotFromAPress =
        "A rewarded ad is offered only from a button the player pressed.";

    // What the next load of an ad unit does.
    struct LoadOutcome {
        bool fill = true;
        double latency = kDefaultLatency;
        std::string message = "No fill";  // failure text
        static LoadOutcome filled(double latency = kDefaultLatency) { return {true, latency, {}}; }
        static LoadOutcome failed(std::string message = "No fill",
                                  double latency = kDefaultLatency) {
            return {false, latency, std::move(message)};
        }
    };

    enum class AdKind { Banner, Interstitial, Rewarded };
    struct LoadRecord {
        AdKind kind;
        std::string adUnitId;
        AdRequest request;
    };

    struct BannerState {
        std::string adUnitId;
        AdSize size;
        AdPosition position;
    };
    enum class ShownKind { Interstitial, Rewarded, BannerPage };
    struct ShownAd {
        ShownKind kind;
        std::string adUnitId;
        bool rewardGranted = false;
    };

    LocalAdNetwork();
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    // AdNetwork
    void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void setAppPauseOnBackground(bool pause) override;
    std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) override;
    void dispatch(double realSeconds) override;

    // Behaviour.
    void setInitializationLatency(double seconds);
    // The standing outcome of every load of the unit.
    void setBehaviour(const std::string& adUnitId, LoadOutcome outcome);
    void setFill(const std::string& adUnitId, double latency = kDefaultLatency);
    void setFail(const std::string& adUnitId, std::string message = "No fill",
                 double latency = kDefaultLatency);
    // Outcomes of the next loads of the unit, in order; then the standing outcome again.
    void script(const std::string& adUnitId, std::vector<LoadOutcome> outcomes);
    // The next show of a rewarded ad fails with this message instead of showing.
    void failNextRewardedShow(std::string message);
    // On by default; off for tests that call a show handler straight, as its button would.
    void setRewardedOnlyFromPresses(bool only);
    // Where the request lines go; null for nowhere.
    void setTrace(std::function<void(std::string_view)> trace);

    // Front end.
    // The banner a window draws at its position: the newest live banner view whose ad has
    // loaded and that is not hidden.
    std::optional<BannerState> visibleBanner() const;
    bool bannerVisible() const { return visibleBanner().has_value(); }
    // The full-screen ad on screen (a card with a close button), if any.
    std::optional<ShownAd> shownAd() const;
    // The close button: the card goes at once; the ad's closed event follows.
    void closeShownAd();
    // The shown rewarded ad was watched through: its reward event follows (once per show).
    void grantReward();
    // A tap on the visible banner: its opening event follows and its page is shown as the
    // card; closeShownAd closes it again.
    void clickBanner();

    // Observations for tests.
    int initializeCalls() const;
    bool appPauseOnBackground() const;
    // The newest loads, oldest first: at least the last `limit` (BoundedRecord.h).
    const std::vector<LoadRecord>& loads() const;
    void setRecordLimit(std::size_t limit);
    // The ad unit ids of the loads of one kind, in order.
    std::vector<std::string> requestedIds(AdKind kind) const;
    int pendingEvents() const;
    double clock() const;  // real seconds dispatched so far

private:
    std::shared_ptr<local_ads::Core> core_;
};

}  // namespace rt
