#pragma once
// The ad network seam: initialisation, ad requests, banner views, interstitial ads and
// rewarded ads with their events.
//
// Delivery contract: the initialisation completion and every ad event reach the game on the
// main thread, from the runtime's ad pass of a later frame (dispatch), never from inside the
// call that caused them. A backend whose SDK calls back on another thread queues the call and
// runs it in dispatch. So a handler may start the next load at once without recursing.
//
// Ownership: the network hands out shared ad objects; whoever creates one owns it. While a
// load or a show is in flight the network keeps the object alive, so an ad dropped by its
// owner in the meantime still raises that outcome to whoever is still subscribed. destroy()
// ends an object for good: its pending events are dropped and its handlers removed.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A request for one ad. The game sends keywords only, never extras. Our players are small
// children: every request says so (child-directed treatment) and asks for ads that are not
// personalised; a backend hands both flags on to its network with each request.
struct AdRequest {
    std::vector<std::string> keywords;
    bool childDirected = true;
    bool nonPersonalised = true;
};

struct InitializationStatus {};

// Loaded, opening and closed events carry nothing.
struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
    std::string message;
    // The text form the game logs.
    std::string toString() const { return message; }
};

// A rewarded ad that could not be shown.
struct AdErrorEventArgs {
    std::string Message;
};

struct Reward {
    std::string Type;
    double Amount = 0;
};

enum class AdSize { SmartBanner };
enum class AdPosition { Top, Bottom };

// One event of an ad object: handlers tagged by their owner, raised in subscription order.
// A handler may unsubscribe any handler (its own included) or destroy the sender while the
// event is being raised; handlers removed that way are not called.
template <class Sender, class Args>
class AdEvent {
public:
    using Handler = std::function<void(Sender&, const Args&)>;

    void subscribe(std::uint64_t owner, Handler handler) {
        entries_.push_back({nextId_++, owner, std::move(handler)});
    }
    // Removes every handler of that owner.
    void unsubscribe(std::uint64_t owner) {
        std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
    }
    void clear() { entries_.clear(); }
    std::size_t handlerCount() const { return entries_.size(); }
    bool subscribed(std::uint64_t owner) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [owner](const Entry& e) { return e.owner == owner; });
    }

    void raise(Sender& sender, const Args& args) {
        std::vector<std::uint64_t> ids;
        ids.reserve(entries_.size());
        for (const Entry& e : entries_) ids.push_back(e.id);
        for (std::uint64_t id : ids) {
            auto it = std::find_if(entries_.begin(), entries_.end(),
                                   [id](const Entry& e) { return e.id == id; });
            if (it == entries_.end()) continue;
            Handler handler = it->handler;  // the handler may unsubscribe itself
            handler(sender, args);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::uint64_t owner;
        Handler handler;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

// A banner strip. Once its ad has loaded it shows itself unless hide() was called.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;

    AdEvent<BannerView, AdEventArgs> onAdLoaded;
    AdEvent<BannerView, AdFailedToLoadEventArgs> onAdFailedToLoad;
    AdEvent<BannerView, AdEventArgs> onAdOpening;  // the player tapped the banner
    AdEvent<BannerView, AdEventArgs> onAdClosed;   // the player came back from it
};

// A full-screen ad shown between scenes; shown once per load.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    AdEvent<InterstitialAd, AdEventArgs> onAdLoaded;
    AdEvent<InterstitialAd, AdFailedToLoadEventArgs> onAdFailedToLoad;
    AdEvent<InterstitialAd, AdEventArgs> onAdOpening;
    AdEvent<InterstitialAd, AdEventArgs> onAdClosed;
};

// A full-screen ad that grants a reward when watched through; shown once per load.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    AdEvent<RewardedAd, AdEventArgs> onAdLoaded;
    AdEvent<RewardedAd, AdFailedToLoadEventArgs> onAdFailedToLoad;
    AdEvent<RewardedAd, AdEventArgs> onAdOpening;
    AdEvent<RewardedAd, AdErrorEventArgs> onAdFailedToShow;
    AdEvent<RewardedAd, Reward> onUserEarnedReward;
    AdEvent<RewardedAd, AdEventArgs> onAdClosed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // Starts the network; onComplete runs once per call, in a later dispatch.
    virtual void initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // Whether the app pauses while a full-screen ad covers it.
    virtual void setAppPauseOnBackground(bool pause) = 0;
    virtual std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewardedAd(const std::string& adUnitId) = 0;
    // Called by the runtime once a frame with that frame's real seconds: runs the completions
    // and events that are due. What they post runs in a later dispatch at the earliest.
    virtual void dispatch(double realSeconds) = 0;
    // False for a game built without ads: its network never becomes ready, and the game does
    // not announce an ad that cannot come.
    virtual bool servesAds() const { return true; }
};

}  // namespace rt
