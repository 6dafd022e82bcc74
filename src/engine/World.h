#pragma once
// The world: the table of every scene object and component, their tree and their lifecycle.
//
// It owns the objects (and through them their components), hands out the slots that handles
// name, wakes components up, and destroys them now or at a defined point of the frame. The
// runtime holds one world and drives it from its frame passes; objects, components,
// transforms, tweens, timers and sequences reach the world, never the runtime.
//
// The few facilities those low parts call (the log, the clock, the delayed calls, the tweens,
// the sequences, the sound backend and listener, the pointer, the dice, the screen's size, the
// overlay, the trace) belong to the runtime; the world only lends them out (WorldServices). It
// never includes their headers: include what you use.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace rt {

class AudioBackend;
class AudioListener;
class Camera;
class Input;
class Log;
class Random;
class Runtime;
class Sequences;
class Timers;
class Tweens;
struct OverlayQuad;
struct Time;

// What the runtime lends its world; every reference outlives the world.
struct WorldServices {
    Runtime& runtime;
    Log& log;
    const Time& time;
    Timers& timers;
    Tweens& tweens;
    Sequences& sequences;
    AudioBackend* const& audio;  // the runtime's current backend: it may be swapped
    AudioListener& listener;
    Input& input;
    Random& random;
    const Vec2& screen;  // the picture's size in pixels (Runtime::screenSize)
    std::vector<OverlayQuad>& overlay;
};

class World {
public:
    explicit World(WorldServices services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this process (the most recently created one still alive); null for none.
    static World* current();
    // The same; stops the process with one line when there is none.
    static World& get();
    // Makes `world` current (while its runtime steps) and returns the one that was.
    static World* makeCurrent(World* world);

    // Objects. New objects are active, at the top level or under `parent` (when it is alive).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A deep copy of `original` and its children, with copies of the components that can be
    // copied; it wakes up once it is complete.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    // First object with this name, depth first; inactive ones (and their children) only when
    // asked.
    GameObject* find(std::string_view name, bool includeInactive = false) const;
    // Destroys at the next destroy pass (children and components with it).
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Destroys now: hooks run, handles read empty at once; memory is freed at the next compact.
    void destroyImmediate(GameObject& object);
    void destroyImmediate(Component& component);
    // Keeps a top-level object (and its children) alive across scene loads.
    void dontDestroyOnLoad(GameObject& object);
    // Null when the entity is gone.
    Entity* resolve(EntityRef ref) const;

    // Components on active objects, first found by type; null when none.
    template <class T>
    T* findObjectOfType() const {
        for (const EntityRef& ref : components_)
            if (auto* c = static_cast<Component*>(resolve(ref)))
                if (auto* t = dynamic_cast<T*>(c))
                    if (c->gameObject().activeInHierarchy()) return t;
        return nullptr;
    }
    // All of them, in the order they were added.
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        findObjectsOfType(out);
        return out;
    }
    // The same into `out` (cleared first), reusing its room: no allocation in a steady frame.
    template <class T>
    void findObjectsOfType(std::vector<T*>& out) const {
        out.clear();
        for (const EntityRef& ref : components_)
            if (auto* c = static_cast<Component*>(resolve(ref)))
                if (auto* t = dynamic_cast<T*>(c))
                    if (c->gameObject().activeInHierarchy()) out.push_back(t);
    }
    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Every component in the order they were added, and the kinds the frame passes look for.
    // Entries of destroyed components stay (and resolve to null) until the next compact, so a
    // pass may walk them by index while its hooks add and destroy.
    const std::vector<EntityRef>& components() const { return components_; }
    const std::vector<EntityRef>& colliders() const { return colliders_; }
    const std::vector<EntityRef>& audioSources() const { return audioSources_; }
    const std::vector<EntityRef>& cameras() const { return cameras_; }

    // While building (a scene, a copy) new components wait instead of waking up; wakeQueued
    // then wakes what waited, in the order it was added.
    bool building() const { return building_; }
    void setBuilding(bool building) { building_ = building; }
    void wakeQueued();
    // Runs the queued destroys (and those their hooks queue, a bounded number of rounds).
    void runDestroyQueues();
    // Frees the memory of what was destroyed and drops its entries from the lists.
    void compact();
    // Every handle reads empty at once; no hook runs (the runtime's teardown).
    void releaseAll();

    // The facilities lent by the runtime.
    Runtime& runtime() const { return services_.runtime; }
    Log& log() const { return services_.log; }
    const Time& time() const { return services_.time; }
    Timers& timers() const { return services_.timers; }
    Tweens& tweens() const { return services_.tweens; }
    Sequences& sequences() const { return services_.sequences; }
    AudioBackend& audio() const { return *services_.audio; }
    AudioListener& audioListener() const { return services_.listener; }
    Input& input() const { return services_.input; }
    Random& random() const { return services_.random; }
    Vec2 screenSize() const { return services_.screen; }
    // The immediate-mode overlay (Runtime::drawOverlay): call from onOverlay().
    void drawOverlay(const OverlayQuad& quad) const;
    // The first enabled main camera on an active object, else any enabled one; null for none.
    Camera* mainCamera() const;

    // Diagnostics: "scene N <name> loaded", "sound <name>"; null for none.
    void setTrace(std::function<void(std::string_view)> trace) { trace_ = std::move(trace); }
    void trace(std::string_view line) const {
        if (trace_) trace_(line);
    }

    // Called by objects.
    void registerComponent(Component& component);
    void awaken(GameObject& object);

private:
    struct Slot {
        Entity* entity = nullptr;
        std::uint64_t serial = 0;
    };
    void claimSlot(Entity& entity);
    void releaseSlot(Entity& entity);
    void awakenComponent(Component& component);
    void destroyComponentNow(Component& component);
    void stopUnwokenSource(Component& component);
    // Its disable and destroy hooks, once; it is marked as being destroyed first.
    void runDestroyHooks(Component& component);
    void detach(GameObject& object);
    void copyComponents(const GameObject& from, GameObject& to);
    void copyChildren(const GameObject& from, GameObject& to);
    GameObject* findIn(const std::vector<Transform*>& level, std::string_view name,
                       bool includeInactive) const;

    WorldServices services_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<EntityRef> components_;
    std::vector<EntityRef> colliders_;
    std::vector<EntityRef> audioSources_;
    std::vector<EntityRef> cameras_;
    std::vector<Handle<GameObject>> ownersWithDeadComponents_;
    std::vector<EntityRef> awakeQueue_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> destroyComponentQueue_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    bool componentsDirty_ = false;
    bool building_ = false;
    std::function<void(std::string_view)> trace_;
    World* previous_ = nullptr;
};

}  // namespace rt
