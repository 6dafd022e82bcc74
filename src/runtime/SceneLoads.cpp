#include "runtime/SceneLoads.h"

#include <utility>

#include "runtime/Runtime.h"

namespace rt {

struct SceneLoadSubscription::Slot {
    SceneLoads::Callback callback;
    bool live = true;
};

struct SceneLoadSubscription::Hub {
    std::vector<std::shared_ptr<Slot>> slots;
    std::vector<SceneLoaded> queue;  // loads still to be told, in order
    bool telling = false;

    void dropDead() {
        std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return !s->live; });
    }
};

SceneLoadSubscription::SceneLoadSubscription(SceneLoadSubscription&& other) noexcept
    : hub_(std::move(other.hub_)), slot_(std::move(other.slot_)) {}

SceneLoadSubscription& SceneLoadSubscription::operator=(SceneLoadSubscription&& other) noexcept {
    if (this != &other) {
        reset();
        hub_ = std::move(other.hub_);
        slot_ = std::move(other.slot_);
    }
    return *this;
}

void SceneLoadSubscription::reset() {
    if (!slot_) return;
    slot_->live = false;
    // While the hub is telling, the callback may be the one running: the hub lets go of it
    // once it is done.
    if (const std::shared_ptr<Hub> hub = hub_.lock(); hub && !hub->telling) hub->dropDead();
    slot_.reset();
    hub_.reset();
}

bool SceneLoadSubscription::active() const {
    return slot_ && slot_->live && !hub_.expired();
}

SceneLoads::SceneLoads() : hub_(std::make_shared<SceneLoadSubscription::Hub>()) {}

SceneLoads::~SceneLoads() = default;

SceneLoadSubscription SceneLoads::subscribe(Callback callback) {
    auto slot = std::make_shared<SceneLoadSubscription::Slot>();
    slot->callback = std::move(callback);
    hub_->slots.push_back(slot);
    return SceneLoadSubscription(hub_, std::move(slot));
}

void SceneLoads::tell(SceneLoaded loaded) {
    // Held here, so a callback that ends the runtime does not pull the list from under us.
    const std::shared_ptr<SceneLoadSubscription::Hub> hub = hub_;
    hub->queue.push_back(std::move(loaded));
    if (hub->telling) return;  // a load made from a callback: told after this one
    struct Done {
        SceneLoadSubscription::Hub& hub;
        ~Done() {
            hub.queue.clear();
            hub.telling = false;
            hub.dropDead();
        }
    } done{*hub};
    hub->telling = true;
    for (std::size_t q = 0; q < hub->queue.size(); ++q) {
        // Taken out: the queue may grow (and move) while it is told.
        const SceneLoaded now = std::move(hub->queue[q]);
        // Those who subscribe meanwhile hear the next load, not this one.
        const std::size_t n = hub->slots.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Held while it runs: the callback may unsubscribe itself.
            const std::shared_ptr<SceneLoadSubscription::Slot> slot = hub->slots[i];
            if (slot->live) slot->callback(now);
        }
    }
}

std::size_t SceneLoads::subscribers() const {
    std::size_t n = 0;
    for (const auto& s : hub_->slots) n += s->live ? 1 : 0;
    return n;
}

SceneLoadLatch::SceneLoadLatch(Runtime& runtime)
    : raised_(runtime.activeSceneIndex() >= 0),
      subscription_(runtime.onSceneLoaded([this](const SceneLoaded&) { raised_ = true; })) {}

}  // namespace rt
