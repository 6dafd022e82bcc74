#pragma once
// "A scene was loaded", told once per load to whoever asked to hear it: the back ends and
// players that react to a new scene subscribe here instead of comparing the scene each frame.
//
// The runtime tells it once the new scene is built (its creation hooks run, and what they
// destroyed gone): last in the frame that loaded it (Runtime::loadScene), or as
// Runtime::loadSceneNow returns. A reload of the same scene is a load too; a load that fails
// (no such scene) tells nothing.
//
// A subscription lasts as long as its SceneLoadSubscription: dropping it (or its owner)
// unsubscribes at once, even from inside a callback, and its callback is never called again.
// A subscription that outlives the runtime is empty and harmless. A callback may subscribe
// (the new one hears the next load, not this one), unsubscribe anyone, or load a scene at
// once: that load is told to everyone after this one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class Runtime;

// What is told: the scene now loaded.
struct SceneLoaded {
    int index = -1;
    std::string name;
};

class SceneLoadSubscription {
public:
    SceneLoadSubscription() = default;
    ~SceneLoadSubscription() { reset(); }
    SceneLoadSubscription(SceneLoadSubscription&& other) noexcept;
    SceneLoadSubscription& operator=(SceneLoadSubscription&& other) noexcept;
    SceneLoadSubscription(const SceneLoadSubscription&) = delete;
    SceneLoadSubscription& operator=(const SceneLoadSubscription&) = delete;

    // Unsubscribes now; afterwards the subscription is empty.
    void reset();
    // Subscribed, and the runtime still there.
    bool active() const;

private:
    friend class SceneLoads;
    struct Slot;
    struct Hub;
    SceneLoadSubscription(std::weak_ptr<Hub> hub, std::shared_ptr<Slot> slot)
        : hub_(std::move(hub)), slot_(std::move(slot)) {}
    std::weak_ptr<Hub> hub_;
    std::shared_ptr<Slot> slot_;
};

class SceneLoads {
public:
    using Callback = std::function<void(const SceneLoaded&)>;

    SceneLoads();
    ~SceneLoads();
    SceneLoads(const SceneLoads&) = delete;
    SceneLoads& operator=(const SceneLoads&) = delete;

    [[nodiscard]] SceneLoadSubscription subscribe(Callback callback);
    // Tells every subscriber (the runtime's part).
    void tell(SceneLoaded loaded);
    std::size_t subscribers() const;

private:
    std::shared_ptr<SceneLoadSubscription::Hub> hub_;
};

// Raised by every scene load, lowered when taken: for a player or back end that reacts to a
// new scene at its own moment of the frame (before its next move, after the frame's picture),
// where it always looked. It starts raised when a scene is loaded already, so the scene it
// was made in counts as new to it.
class SceneLoadLatch {
public:
    explicit SceneLoadLatch(Runtime& runtime);
    SceneLoadLatch(const SceneLoadLatch&) = delete;
    SceneLoadLatch& operator=(const SceneLoadLatch&) = delete;
    // Whether a scene was loaded since the last call (or since the latch was made); lowers it.
    bool take() {
        const bool raised = raised_;
        raised_ = false;
        return raised;
    }

private:
    bool raised_ = false;
    SceneLoadSubscription subscription_;
};

}  // namespace rt
