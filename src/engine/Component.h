#pragma once
// Base of every component: the hooks the runtime calls, the enabled flag, and the component's
// own operations that may be called later by name.
//
// Hooks, by when they run:
//   awake()           on creation: when the component is added to an active object (after the
//                     whole scene has been built, for components of a scene being loaded), or
//                     when its object first becomes active
//   onEnable()        after awake() when enabled, and whenever it is enabled or its object
//                     activated again; onDisable() on the reverse
//   start()           on scene start: once, at the beginning of the first frame in which the
//                     component is enabled and its object active
//   update()          every frame while enabled and active
//   onPointerDown/Drag/Up()  pointer over the object's collider (see Input.h), with the
//                     pointer's screen and world points (PointerEvent.h)
//   onTriggerEnter2D() a collider began to overlap one of this object's colliders
//   onOverlay()       immediate-mode drawing pass (one per frame headless)
//   onDestroy()       when the object or the component is destroyed
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/PointerEvent.h"

namespace rt {

class GameObject;
class Transform;
class Runtime;
class World;
class BoxCollider2D;
class Log;
class Timers;
class Tweens;
struct Time;

enum class TimeKind { Scaled, Real };

class Component : public Entity {
public:
    Component() = default;
    ~Component() override;

    // True for a component that acts on a press on its object's collider (a thing picked up,
    // tapped, held, stroked): the keyboard's focus goes to such things (KeyboardFocus.h).
    virtual bool takesAFinger() const { return false; }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Runtime& runtime() const;
    World& world() const;
    // The services components use most, as the world lends them (World.h).
    Log& log() const;
    const Time& time() const;
    Tweens& tweens() const;
    Timers& timers() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Delayed calls by name: an operation registered here can be scheduled after a number of
    // seconds of scaled time, and every pending call of a name cancelled at once. A call whose
    // component is destroyed first is dropped.
    void registerOperation(std::string name, std::function<void()> operation);
    void invoke(std::string_view name, float seconds);
    void cancelInvoke(std::string_view name);
    bool isInvoking(std::string_view name) const;
    // Runs a registered operation now; an unknown name is logged and ignored.
    void callOperation(std::string_view name);

    // A timed routine: waits `seconds` of scaled (or real) time, then runs `then`. It ends
    // with its component, and when its object is deactivated before it fires.
    void startRoutine(float seconds, TimeKind kind, std::function<void()> then);

    // Copy for a copied object; components that return null are left out of the copy. A
    // component that goes along derives from Copyable (Copyable.h).
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

protected:
    // A copy starts afresh: on no object, enabled, not awoken or started, with no operations.
    Component(const Component& original) : Entity(original) {}
    friend class Runtime;
    friend class GameObject;
    friend class World;
    friend class PointerRouter;
    friend class Physics2D;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerDrag(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onTriggerEnter2D(BoxCollider2D& /*other*/) {}
    virtual void onOverlay() {}
    virtual void onDestroy() {}

private:
    struct Operation {
        std::string name;
        std::function<void()> run;
    };
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableHookDone_ = false;  // onEnable ran and onDisable has not
    bool destroying_ = false;      // its destroy hooks are running or have run
    std::vector<Operation> operations_;
};

}  // namespace rt
