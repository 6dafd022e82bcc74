/*
 * Plays an ad network inside the process: loads and shows get outcomes set beforehand, timed by a
 * clock that dispatch moves on. One shared Core holds the settings, the queue of pending events
 * and the card on screen, and the ad objects link to it weakly. Ads raise nothing directly; they
 * post to the queue, and dispatch delivers what is due. When an event comes due, its ad's
 * destroyed flag, and for loads the generation number, decide whether it is still raised.
 * closeShownAd, grantReward and clickBanner take the player's part.
 */
#include "services/LocalAdNetwork.h"

#include "engine/BoundedRecord.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/PlayerCause.h"

namespace rt::local_ads {

using Outcome = LocalAdNetwork::LoadOutcome;

// The full-screen card on screen.
struct Showing {
    LocalAdNetwork::ShownAd info;
    // Only compared with other addresses, never followed.
    const void* ad = nullptr;      // which object is shown
    // This callback holds a shared link to the ad, so an ad dropped by its owner lives on while
    // its card is up.
    std::function<void()> close;   // posts its closed event
    std::function<void()> reward;  // posts its reward event; empty for other kinds
};

class Banner;

struct Core {
    struct Pending {
        double due;
        // Settles the order of events that are due at the same time: first posted, first
        // delivered.
        std::uint64_t seq;
        std::function<void()> deliver;
    };
    double now = 0;
    std::uint64_t nextSeq = 1;
    std::vector<Pending> pending;

    double initializationLatency = LocalAdNetwork::kDefaultInitializationLatency;
    std::map<std::string, Outcome> behaviour;
    // Outcomes used up one per load, ahead of the standing one in `behaviour`.
    std::map<std::string, std::deque<Outcome>> scripts;
    std::deque<std::string> showFailures;
    bool rewardedOnlyFromPresses = true;
    std::function<void(std::string_view)> trace;

    int initializeCalls = 0;
    bool pauseOnBackground = false;
    std::vector<LocalAdNetwork::LoadRecord> loads;
    std::size_t recordLimit = 1024;
    // Weak links, oldest first, so this list does not keep a dropped banner alive.
    std::vector<std::weak_ptr<Banner>> banners;
    std::optional<Showing> showing;

    // Counts the latency from the clock as the last dispatch left it; a negative latency counts as
    // none. With the clock at 2.0 and a latency of 0.5, the event goes out in the first dispatch
    // that brings the clock to 2.5.
    void post(double latency, std::function<void()> deliver) {
        pending.push_back({now + std::max(0.0, latency), nextSeq++, std::move(deliver)});
    }

    // Takes the next scripted outcome if one is left, then the standing one for this id, and
    // otherwise reports a filled load.
    Outcome nextOutcome(const std::string& adUnitId) {
        auto script = scripts.find(adUnitId);
        if (script != scripts.end() && !script->second.empty()) {
            Outcome o = std::move(script->second.front());
            script->second.pop_front();
            return o;
        }
        auto standing = behaviour.find(adUnitId);
        return standing != behaviour.end() ? standing->second : Outcome::filled();
    }

    // Checks whose card it is, so that destroying one ad leaves another ad's card up.
    void endShowingOf(const void* ad) {
        if (showing && showing->ad == ad) showing.reset();
    }
};

std::string requestLine(LocalAdNetwork::AdKind kind, const std::string& adUnitId,
                        const AdRequest& request) {
    const char* what = kind == LocalAdNetwork::AdKind::Banner         ? "banner"
                       : kind == LocalAdNetwork::AdKind::Interstitial ? "interstitial"
                                                                      : "rewarded";
    return std::string("ad request ") + what + " " + adUnitId + ": " +
           (request.childDirected ? "child-directed" : "not child-directed") + ", " +
           (request.nonPersonalised ? "non-personalised" : "personalised");
}

// Shared by the three kinds: the id, the link to the network and the load bookkeeping.
// A load bumps the generation, so the outcome of a superseded load is dropped.
struct AdState {
    AdState(std::weak_ptr<Core> c, std::string id) : core(std::move(c)), adUnitId(std::move(id)) {}
    std::weak_ptr<Core> core;
    std::string adUnitId;
    bool loaded = false;
    bool destroyed = false;
    std::uint64_t generation = 0;

    // Records the load and returns its outcome, or nothing when the load cannot be made.
    std::optional<Outcome> startLoad(LocalAdNetwork::AdKind kind, const AdRequest& request,
                                     std::shared_ptr<Core>& lockedCore) {
        // Handed back to the caller, which then has a core that stays alive while it posts the
        // outcome.
        lockedCore = core.lock();
        if (!lockedCore || destroyed) return std::nullopt;
        appendBounded(lockedCore->loads, {kind, adUnitId, request}, lockedCore->recordLimit);
        if (lockedCore->trace) lockedCore->trace(requestLine(kind, adUnitId, request));
        // Must come before deliverLoad, which notes this number to know which load its outcome
        // belongs to.
        ++generation;
        return lockedCore->nextOutcome(adUnitId);
    }
};

// Raises one event of `self` in a later dispatch, unless the ad has been destroyed by then.
template <class Ad, class Owner, class Sender, class Args>
void raiseLater(Core& core, const std::shared_ptr<Ad>& self, AdEvent<Sender, Args> Owner::*event,
                Args args = {}) {
    // The queued call shares ownership of the ad, so the event still arrives if the owner has let
    // go of it. The destroyed flag is read at delivery, not at posting, so a destroy() in between
    // silences it.
    core.post(0, [self, event, args = std::move(args)] {
        if (!self->state.destroyed) ((*self).*event).raise(*self, args);
    });
}

// The outcome of the load just started, delivered after its latency: filled (the ad counts as
// loaded) or failed. The outcome of a load that a later one replaced is dropped.
template <class Ad>
void deliverLoad(Core& core, const std::shared_ptr<Ad>& self, const Outcome& outcome) {
    // Two loads in a row get generations 1 and 2. When the first outcome comes due, its 1 no
    // longer matches the ad's 2 and it is dropped; only the second raises an event.
    core.post(outcome.latency, [self, gen = self->state.generation, o = outcome] {
        if (self->state.destroyed || self->state.generation != gen) return;
        if (o.fill) {
            // Set before the event is raised, so a handler that asks isLoaded() gets true and can
            // show the ad at once.
            self->state.loaded = true;
            self->onAdLoaded.raise(*self, {});
        } else {
            self->onAdFailedToLoad.raise(*self, {o.message});
        }
    });
}

// An ad's end, once: no more of its events, and its card taken down if it is on screen.
template <class Ad>
void destroyOnce(Ad& ad) {
    if (ad.state.destroyed) return;
    // Events already in the queue are not taken out; they find this flag when they come due and do
    // nothing.
    ad.state.destroyed = true;
    ad.onAdLoaded.clear();
    ad.onAdFailedToLoad.clear();
    ad.onAdOpening.clear();
    ad.onAdClosed.clear();
    // The card goes without a closed event, as the handlers are gone by now.
    if (auto core = ad.state.core.lock()) core->endShowingOf(&ad);
}

// Puts an ad's full-screen card on screen: its opening event follows, and closing the card
// posts its closed event.
template <class Ad>
void showCard(Core& core, const std::shared_ptr<Ad>& self, LocalAdNetwork::ShownKind kind,
              std::function<void()> reward = {}) {
    raiseLater(core, self, &Ad::onAdOpening);
    Showing s;
    s.info = {kind, self->state.adUnitId, false};
    s.ad = self.get();
    // Reaches the core through the ad's weak link. The core owns this callback, so a shared link
    // here would make the core keep itself alive.
    s.close = [self] {
        if (auto c = self->state.core.lock()) raiseLater(*c, self, &Ad::onAdClosed);
    };
    s.reward = std::move(reward);
    // Replaces whatever card was up, so callers must first check that nothing is showing.
    core.showing = std::move(s);
}

class Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
public:
    Banner(std::weak_ptr<Core> core, std::string id, AdSize size, AdPosition position)
        : state(std::move(core), std::move(id)), size_(size), position_(position) {}

    const std::string& adUnitId() const override { return state.adUnitId; }

    void loadAd(const AdRequest& request) override {
        std::shared_ptr<Core> core;
        // Unlike the full-screen kinds, `loaded` is not reset here: a banner already on screen
        // stays there while a new load is on its way, and also if that load fails.
        auto outcome = state.startLoad(LocalAdNetwork::AdKind::Banner, request, core);
        // A loaded banner shows itself unless hidden.
        if (outcome) deliverLoad(*core, shared_from_this(), *outcome);
    }
    // Only the wish is stored. It can be set before the load has finished, and visible() weighs it
    // together with the load state.
    void show() override { hidden_ = false; }
    void hide() override { hidden_ = true; }
    void destroy() override { destroyOnce(*this); }

    bool visible() const { return !state.destroyed && state.loaded && !hidden_; }
    LocalAdNetwork::BannerState describe() const { return {state.adUnitId, size_, position_}; }

    // A tap: the opening event, and the banner's page as the card.
    void open(Core& core) {
        showCard(core, shared_from_this(), LocalAdNetwork::ShownKind::BannerPage);
    }

    AdState state;

private:
    AdSize size_;
    AdPosition position_;
    bool hidden_ = false;
};

class Interstitial final : public InterstitialAd,
                           public std::enable_shared_from_this<Interstitial> {
public:
    Interstitial(std::weak_ptr<Core> core, std::string id)
        : state(std::move(core), std::move(id)) {}

    const std::string& adUnitId() const override { return state.adUnitId; }

    void loadAd(const AdRequest& request) override {
        std::shared_ptr<Core> core;
        auto outcome = state.startLoad(LocalAdNetwork::AdKind::Interstitial, request, core);
        if (!outcome) return;
        // The ad held so far is given up as soon as a new load starts, so after a failed load
        // there is nothing to show.
        state.loaded = false;
        deliverLoad(*core, shared_from_this(), *outcome);
    }
    bool isLoaded() const override { return state.loaded && !state.destroyed; }

    void show() override {
        auto core = state.core.lock();
        // Does nothing and raises no event when the ad cannot be shown. If another card is the
        // reason, the load is kept and a later call can still show it.
        if (!core || !isLoaded() || core->showing) return;
        state.loaded = false;  // one show per load
        showCard(*core, shared_from_this(), LocalAdNetwork::ShownKind::Interstitial);
    }

    void destroy() override { destroyOnce(*this); }

    AdState state;
};

class Rewarded final : public RewardedAd, public std::enable_shared_from_this<Rewarded> {
public:
    Rewarded(std::weak_ptr<Core> core, std::string id) : state(std::move(core), std::move(id)) {}

    const std::string& adUnitId() const override { return state.adUnitId; }

    void loadAd(const AdRequest& request) override {
        std::shared_ptr<Core> core;
        auto outcome = state.startLoad(LocalAdNetwork::AdKind::Rewarded, request, core);
        if (!outcome) return;
        state.loaded = false;
        deliverLoad(*core, shared_from_this(), *outcome);
    }
    // Rewarded ads have no destroy(), so there is no destroyed state to check as there is for
    // interstitials.
    bool isLoaded() const override { return state.loaded; }

    // Each refusal is reported by a failed-to-show event in a later dispatch. The checks above the
    // reset of `loaded` leave the ad loaded, so a later press can still show it; a failure from
    // `showFailures` uses the load up.
    void show() override {
        auto core = state.core.lock();
        if (!core) return;
        auto self = shared_from_this();
        auto failToShow = [&](std::string message) {
            raiseLater(*core, self, &Rewarded::onAdFailedToShow,
                       AdErrorEventArgs{std::move(message)});
        };
        if (!state.loaded) return failToShow("The ad is not loaded.");
        // Never on its own: only a press of the player's may bring a rewarded ad up.
        if (core->rewardedOnlyFromPresses && !player_cause::active())
            return failToShow(LocalAdNetwork::kNotFromAPress);
        if (core->showing) return failToShow("Another ad is on screen.");
        state.loaded = false;  // one show per load, shown or not
        if (!core->showFailures.empty()) {
            std::string message = std::move(core->showFailures.front());
            core->showFailures.pop_front();
            return failToShow(std::move(message));
        }
        // Kept with the card and run by grantReward, so closing the card without that call grants
        // nothing.
        showCard(*core, self, LocalAdNetwork::ShownKind::Rewarded, [self] {
            if (auto c = self->state.core.lock())
                raiseLater(*c, self, &Rewarded::onUserEarnedReward, Reward{"coins", 10});
        });
    }

    AdState state;
};

}  // namespace rt::local_ads

namespace rt {

using local_ads::Core;

LocalAdNetwork::LocalAdNetwork() : core_(std::make_shared<Core>()) {}
LocalAdNetwork::~LocalAdNetwork() = default;

// The latency is read now, so changing it later does not move a completion already queued. An
// empty callback is accepted.
void LocalAdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
    ++core_->initializeCalls;
    core_->post(core_->initializationLatency, [done = std::move(onComplete)] {
        if (done) done(InitializationStatus{});
    });
}

void LocalAdNetwork::setAppPauseOnBackground(bool pause) {
    core_->pauseOnBackground = pause;
}

std::shared_ptr<BannerView> LocalAdNetwork::createBannerView(const std::string& adUnitId,
                                                             AdSize size, AdPosition position) {
    auto banner = std::make_shared<local_ads::Banner>(core_, adUnitId, size, position);
    // Clears out banners that no longer exist, so the list does not grow with each one created.
    std::erase_if(core_->banners, [](const auto& weak) { return weak.expired(); });
    core_->banners.push_back(banner);
    return banner;
}

std::shared_ptr<InterstitialAd> LocalAdNetwork::createInterstitialAd(const std::string& adUnitId) {
    return std::make_shared<local_ads::Interstitial>(core_, adUnitId);
}

std::shared_ptr<RewardedAd> LocalAdNetwork::createRewardedAd(const std::string& adUnitId) {
    return std::make_shared<local_ads::Rewarded>(core_, adUnitId);
}

void LocalAdNetwork::dispatch(double realSeconds) {
    // A delivery may destroy this network; the local link keeps the core alive until the loop is
    // done.
    const std::shared_ptr<Core> core = core_;
    // A negative frame time does not turn the clock back.
    core->now += std::max(0.0, realSeconds);
    // Take out what is due before delivering any of it: what the deliveries post waits for
    // the next frame.
    std::vector<Core::Pending> due, later;
    // The small allowance makes up for rounding in the summed frame times: ten steps of 0.1 add up
    // to slightly less than 1.0, yet an event due at 1.0 still goes out on the tenth.
    for (Core::Pending& p : core->pending)
        (p.due <= core->now + 1e-9 ? due : later).push_back(std::move(p));
    core->pending = std::move(later);
    // Events that come due in the same frame go out in the order of their times, not of posting:
    // one due at 0.2 comes before one due at 0.5 that was posted earlier.
    std::sort(due.begin(), due.end(), [](const Core::Pending& a, const Core::Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (Core::Pending& p : due) p.deliver();
}

void LocalAdNetwork::setInitializationLatency(double seconds) {
    core_->initializationLatency = seconds;
}

void LocalAdNetwork::setBehaviour(const std::string& adUnitId, LoadOutcome outcome) {
    core_->behaviour[adUnitId] = std::move(outcome);
}

void LocalAdNetwork::setFill(const std::string& adUnitId, double latency) {
    setBehaviour(adUnitId, LoadOutcome::filled(latency));
}

void LocalAdNetwork::setFail(const std::string& adUnitId, std::string message, double latency) {
    setBehaviour(adUnitId, LoadOutcome::failed(std::move(message), latency));
}

// Adds to outcomes already waiting for this id rather than replacing them.
void LocalAdNetwork::script(const std::string& adUnitId, std::vector<LoadOutcome> outcomes) {
    auto& queue = core_->scripts[adUnitId];
    for (LoadOutcome& o : outcomes) queue.push_back(std::move(o));
}

// Each call makes one show fail. The message waits for a show that has passed the other checks.
void LocalAdNetwork::failNextRewardedShow(std::string message) {
    core_->showFailures.push_back(std::move(message));
}

void LocalAdNetwork::setRewardedOnlyFromPresses(bool only) {
    core_->rewardedOnlyFromPresses = only;
}

void LocalAdNetwork::setTrace(std::function<void(std::string_view)> trace) {
    core_->trace = std::move(trace);
}

std::optional<LocalAdNetwork::BannerState> LocalAdNetwork::visibleBanner() const {
    // Newest first, so of several visible banners the one created last is reported.
    for (auto it = core_->banners.rbegin(); it != core_->banners.rend(); ++it)
        if (auto banner = it->lock())
            if (banner->visible()) return banner->describe();
    return std::nullopt;
}

std::optional<LocalAdNetwork::ShownAd> LocalAdNetwork::shownAd() const {
    if (!core_->showing) return std::nullopt;
    return core_->showing->info;
}

void LocalAdNetwork::closeShownAd() {
    if (!core_->showing) return;
    // Moved out before the reset, because the reset would destroy the callback still to be run.
    // The screen is free at once, while the closed event waits for a later dispatch.
    local_ads::Showing shown = std::move(*core_->showing);
    core_->showing.reset();
    if (shown.close) shown.close();
}

void LocalAdNetwork::grantReward() {
    // Nothing happens without a card, for a kind that has no reward, or when this card has already
    // granted its own. The card stays up until it is closed.
    if (!core_->showing || !core_->showing->reward || core_->showing->info.rewardGranted) return;
    core_->showing->info.rewardGranted = true;
    core_->showing->reward();
}

void LocalAdNetwork::clickBanner() {
    // A card covers the banner, so a tap cannot reach it. Otherwise the tap goes to the same
    // banner that visibleBanner reports.
    if (core_->showing) return;
    for (auto it = core_->banners.rbegin(); it != core_->banners.rend(); ++it)
        if (auto banner = it->lock())
            if (banner->visible()) {
                banner->open(*core_);
                return;
            }
}

int LocalAdNetwork::initializeCalls() const {
    return core_->initializeCalls;
}
bool LocalAdNetwork::appPauseOnBackground() const {
    return core_->pauseOnBackground;
}
void LocalAdNetwork::setRecordLimit(std::size_t limit) {
    core_->recordLimit = limit;
}

const std::vector<LocalAdNetwork::LoadRecord>& LocalAdNetwork::loads() const {
    return core_->loads;
}

// Gives one entry per load still on record, so an id loaded twice appears twice.
std::vector<std::string> LocalAdNetwork::requestedIds(AdKind kind) const {
    std::vector<std::string> ids;
    for (const LoadRecord& r : core_->loads)
        if (r.kind == kind) ids.push_back(r.adUnitId);
    return ids;
}

// Also counts events not yet due and those that will be dropped when their time comes, such as the
// outcome of a replaced load.
int LocalAdNetwork::pendingEvents() const {
    return static_cast<int>(core_->pending.size());
}
double LocalAdNetwork::clock() const {
    return core_->now;
}

}  // namespace rt
