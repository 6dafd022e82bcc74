#pragma once
// What the autoplay's players can see and do. They see the scene only through the runtime's
// objects (found by name: whether shown, where, whether a button can be pressed) and act only
// as a child would: pointer presses, drags and releases, and the back key, queued into the
// runtime's input. A gesture takes a few frames; the driver asks a player for its next move
// only when the last gesture is over.
//
// By keys (a route that plays by keyboard) the same gestures are made with the keyboard only,
// as a person at a keyboard would (runtime/KeyboardFocus.h): Tab until the ring is on the
// thing, Enter to press (and, for a thing that takes a finger, again to let go), the arrows to
// carry it; the parental gate's answer typed in digits and Enter; Escape for the back key. No
// pointer event is made.
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameKey.h"
#include "engine/Math.h"
#include "runtime/Runtime.h"

namespace autoplay {

class Actions {
public:
    explicit Actions(rt::Runtime& runtime, std::string route = "main", bool byKeys = false)
        : runtime_(runtime), route_(std::move(route)), byKeys_(byKeys) {}
    bool byKeys() const { return byKeys_; }

    // The name of the route being played (Routes.h): players choose their moves by it.
    const std::string& route() const { return route_; }
    // For a route that ends inside a scene: the player has played it to its end.
    void finishRoute() { routeFinished_ = true; }
    bool routeFinished() const { return routeFinished_; }

    // The named object when it is active in the scene (its parents too), else null.
    rt::GameObject* shown(std::string_view name) const;
    // Shown and ready for a finger: an interactable, enabled button, or an enabled collider.
    bool canPress(std::string_view name) const;
    // Centre of what a finger would aim at on the named object (button or collider), in the
    // world; the object's position when it has neither.
    rt::Vec3 aimAt(const rt::GameObject& object) const;
    double gameTime() const { return runtime_.time().unscaledTime; }

    // Press and release on the named object (it must be shown).
    void tap(std::string_view name);
    // Press on the named object, carry it to `to` (world) over `seconds`, let go there.
    void drag(std::string_view name, rt::Vec3 to, float seconds = 0.8f);
    // Press on the named object, move the finger through `points` (world) over `seconds`,
    // stay at the last one for `holdSeconds`, and let go there (a stir, a stroke, a pour).
    void trace(std::string_view name, const std::vector<rt::Vec3>& points, float seconds,
               float holdSeconds = 0);
    // Press on the named object and keep the finger still on it for `seconds`.
    void hold(std::string_view name, float seconds);
    void back();
    // The parental gate over the game (GateActions.cpp): whether it is up, the answer its
    // question asks for (what a reading adult works out), and its keys tapped like a finger.
    bool gateUp() const { return runtime_.parentalGate().up(); }
    int gateAnswer() const { return runtime_.parentalGate().expectedAnswer(); }
    void tapGateKey(rt::ParentalGate::Key key);
    // Taps the number's digits, then OK.
    void answerGate(int value);
    // Do nothing for a while (to let an animation play out).
    void wait(float seconds);

    bool busy() const { return !queue_.empty(); }
    // Drops the rest of a gesture (the scene it was meant for is gone); a finger still down is
    // lifted where it is.
    void cancel();
    // Called by the driver once before every frame: hands the events that are due to the input.
    void pump();

private:
    enum class Kind {
        Down,
        Move,
        Up,
        Back,
        Idle,
        // By keys:
        FocusOn,  // Tab until the ring is on `name` (no frame once it is)
        KeyDown,  // `key` goes down
        KeyUp,    // and comes up
        LetGo,    // Enter again if the keys still hold a thing (no frame otherwise)
        CarryTo,  // an arrow a frame until the held point is at `world`
    };
    struct Event {
        Kind kind;
        rt::Vec3 world;
        std::string name = {};
        rt::GameKey key = rt::GameKey::Enter;
    };
    void push(Kind kind, rt::Vec3 world = {}) { queue_.push_back({kind, world}); }
    void pushKey(rt::GameKey key) {
        queue_.push_back({Kind::KeyDown, {}, {}, key});
        queue_.push_back({Kind::KeyUp, {}, {}, key});
    }
    // The gestures by keys: the thing focused and pressed, carried through `points`, held
    // still for `holdFrames`, and let go.
    void keysGesture(std::string_view name, const std::vector<rt::Vec3>& points, int holdFrames);
    // One event's keys; false when it made none this frame (the next event goes now).
    bool pumpKeys(const Event& e);
    bool moveFocusTo(const Event& e);
    bool carryByKeys(const Event& e);

    rt::Runtime& runtime_;
    std::string route_;
    bool byKeys_ = false;
    bool routeFinished_ = false;
    std::deque<Event> queue_;  // one event per frame
    int focusTries_ = 0;
};

}  // namespace autoplay
