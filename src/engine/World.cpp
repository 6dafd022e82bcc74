/*
 * Keeps scene objects and components in a table of numbered slots, and runs their wake-up and
 * destruction. Creating an entity claims a slot with a fresh serial, and a handle resolves only
 * while that serial still matches. New components wake at once, or wait in a queue while a scene
 * or copy is being built. Destruction has three stages: a request is queued, the destroy pass runs
 * hooks and empties slots, and compact later frees the memory and prunes the lists. That gap lets
 * hooks and list walks finish on entities that have just died.
 */
#include "engine/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/OverlayQuad.h"

namespace rt {
namespace {
World* gCurrent = nullptr;
std::uint64_t gNextSerial = 1;  // never reused in a process, so stale handles stay stale
}  // namespace

// Handles resolve against whichever world is current. As serials are unique across the process, a
// handle made in another world finds no match here and reads null.
Entity* detail::resolve(EntityRef ref) {
    return gCurrent ? gCurrent->resolve(ref) : nullptr;
}

void World::drawOverlay(const OverlayQuad& quad) const {
    services_.overlay.push_back(quad);
}

World::World(WorldServices services) : services_(services) {
    previous_ = gCurrent;
    gCurrent = this;
    slots_.reserve(4096);
    components_.reserve(4096);
}

World::~World() {
    // Runs first, so a handle resolved in this world during the destructors below reads null
    // rather than reaching a half-destroyed object.
    releaseAll();
    objects_.clear();
    deadObjects_.clear();
    deadComponents_.clear();
    // Worlds need not end in the reverse order of their creation: unlink this one from the
    // chain wherever it stands, so "current" never names a world that is gone.
    if (gCurrent == this) {
        gCurrent = previous_;
    } else {
        for (World* w = gCurrent; w; w = w->previous_)
            if (w->previous_ == this) {
                // With worlds A, B and C created in that order and C current, ending B makes C
                // point back to A.
                w->previous_ = previous_;
                break;
            }
    }
}

World* World::current() {
    return gCurrent;
}

World& World::get() {
    if (!gCurrent) {
        std::fputs("scoop-studio: no runtime is running\n", stderr);
        std::abort();
    }
    return *gCurrent;
}

// Leaves the previous_ chain alone; the caller passes the returned world back in to restore it.
World* World::makeCurrent(World* world) {
    World* was = gCurrent;
    gCurrent = world;
    return was;
}

void World::releaseAll() {
    for (auto& obj : objects_) {
        for (auto& c : obj->components_) c->alive_ = false;
        obj->alive_ = false;
    }
    slots_.clear();
    freeSlots_.clear();
}

// ---- slots ----

Entity* World::resolve(EntityRef ref) const {
    if (ref.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[ref.slot];
    return s.serial == ref.serial ? s.entity : nullptr;
}

// Reuses a freed slot where possible, always under a new serial. If slot 7 was held under serial
// 41 and is claimed again as 90, an old handle {7, 41} no longer matches and resolves to null.
void World::claimSlot(Entity& e) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    e.ref_ = {index, gNextSerial++};
    e.alive_ = true;
    slots_[index] = {&e, e.ref_.serial};
}

void World::releaseSlot(Entity& e) {
    // Makes a second release harmless, for example when an object dies after one of its components
    // was destroyed separately; otherwise the slot could enter the free list twice.
    if (!e.alive_) return;
    e.alive_ = false;
    if (e.ref_.slot < slots_.size() && slots_[e.ref_.slot].serial == e.ref_.serial) {
        slots_[e.ref_.slot] = {};
        freeSlots_.push_back(e.ref_.slot);
    }
}

// ---- objects and components ----

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& obj = *owned;
    claimSlot(obj);
    // The object's position in objects_, which lets destroyImmediate remove it without a search;
    // it must be updated whenever the object moves in that list.
    obj.ownerIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent && parent->alive()) {
        obj.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&obj.transform_);
    } else {
        roots_.push_back(&obj.transform_);
    }
    return obj;
}

void World::registerComponent(Component& c) {
    // Comes first because it sets the ref that the lists below store.
    claimSlot(c);
    components_.push_back(c.ref());
    if (dynamic_cast<BoxCollider2D*>(&c)) colliders_.push_back(c.ref());
    if (dynamic_cast<AudioSource*>(&c)) audioSources_.push_back(c.ref());
    if (dynamic_cast<Camera*>(&c)) cameras_.push_back(c.ref());
    if (building_) {
        awakeQueue_.push_back(c.ref());
    } else {
        awakenComponent(c);
    }
}

// Does nothing on an inactive object, so the component stays unwoken until awaken is called for
// that object. awake runs once in a component's life, while onEnable can run again once
// enableHookDone_ has been reset.
void World::awakenComponent(Component& c) {
    if (!c.alive() || building_ || !c.owner_->activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Everything is tested again because awake may have destroyed or disabled the component, or
    // deactivated its object. The flag is set before onEnable so a nested call cannot run the hook
    // twice.
    if (c.alive() && c.enabled_ && !c.enableHookDone_ && c.owner_->activeInHierarchy()) {
        c.enableHookDone_ = true;
        c.onEnable();
    }
}

void World::awaken(GameObject& obj) {
    if (building_) return;  // the whole scene wakes up once it is built
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) awakenComponent(*obj.components_[i]);
}

// Call with building_ off: awakenComponent returns at once otherwise, and the entries taken from
// the queue are lost. The swap keeps this walk intact when a hook instantiates something and
// queues more, and resolving each ref skips components that an earlier hook destroyed.
void World::wakeQueued() {
    std::vector<EntityRef> queue;
    queue.swap(awakeQueue_);
    for (const EntityRef& ref : queue)
        if (auto* c = static_cast<Component*>(resolve(ref))) awakenComponent(*c);
}

void World::copyComponents(const GameObject& from, GameObject& to) {
    for (const auto& c : from.components_)
        if (c->alive())
            if (auto clone = c->clone()) {
                // Set before attaching, so that anything attach sets off already sees the copied
                // state.
                clone->enabled_ = c->enabled_;
                to.attach(std::move(clone));
            }
}

void World::copyChildren(const GameObject& from, GameObject& to) {
    for (const Transform* child : from.transform_.children()) {
        const GameObject& src = child->gameObject();
        if (!src.alive()) continue;
        GameObject& copy = createObject(src.name(), &to);
        copy.activeSelf_ = src.activeSelf_;
        copy.transform_.localPosition_ = src.transform_.localPosition_;
        copy.transform_.localEuler_ = src.transform_.localEuler_;
        copy.transform_.localScale_ = src.transform_.localScale_;
        copyComponents(src, copy);
        copyChildren(src, copy);
    }
}

GameObject& World::instantiate(const GameObject& original, GameObject* parent) {
    // Inside an outer build or copy this is true, so nothing wakes here and the outermost caller
    // wakes the whole queue.
    const bool wasBuilding = building_;
    building_ = true;  // the copy wakes up once it is complete
    GameObject& copy = createObject(original.name(), parent);
    copy.activeSelf_ = original.activeSelf_;
    if (parent) {
        copy.transform_.localPosition_ = original.transform_.localPosition_;
        copy.transform_.localEuler_ = original.transform_.localEuler_;
        copy.transform_.localScale_ = original.transform_.localScale_;
    } else {
        // A copy without a parent sits at the top level, where local values are world values, so
        // the original's world placement is stored. Under a parent the local values are kept, and
        // the copy is placed relative to that parent.
        copy.transform_.localPosition_ = original.transform_.position();
        copy.transform_.localEuler_ = original.transform_.eulerAngles();
        copy.transform_.localScale_ = original.transform_.lossyScale();
    }
    copyComponents(original, copy);
    copyChildren(original, copy);
    building_ = wasBuilding;
    if (!building_) wakeQueued();
    return copy;
}

GameObject* World::findIn(const std::vector<Transform*>& level, std::string_view name,
                          bool includeInactive) const {
    for (const Transform* t : level) {
        GameObject& go = t->gameObject();
        // Skips the whole subtree, so checking activeSelf_ alone is enough: the ancestors were
        // checked on the way down.
        if (!go.alive() || (!includeInactive && !go.activeSelf_)) continue;
        if (go.name() == name) return &go;
        if (GameObject* found = findIn(t->children(), name, includeInactive)) return found;
    }
    return nullptr;
}

GameObject* World::find(std::string_view name, bool includeInactive) const {
    return findIn(roots_, name, includeInactive);
}

void World::destroy(GameObject& obj) {
    if (!obj.alive() || obj.pendingDestroy_) return;
    obj.pendingDestroy_ = true;
    destroyQueue_.emplace_back(&obj);
}

// The same component may be queued twice; the second handle reads empty once the first has been
// processed.
void World::destroy(Component& c) {
    if (c.alive()) destroyComponentQueue_.emplace_back(&c);
}

void World::dontDestroyOnLoad(GameObject& obj) {
    Transform* root = &obj.transform_;
    while (root->parent_) root = root->parent_;
    root->gameObject().keepAcrossLoads_ = true;
}

void World::detach(GameObject& obj) {
    auto& list = obj.transform_.siblings();
    list.erase(std::remove(list.begin(), list.end(), &obj.transform_), list.end());
    obj.transform_.parent_ = nullptr;
}

// Hooks of the object run before those of its children, and all of them run before its own slots
// are released, so handles to it still resolve inside the hooks. dying_ stops a hook that destroys
// the same object again.
void World::destroyImmediate(GameObject& obj) {
    if (!obj.alive() || obj.dying_) return;
    obj.dying_ = true;
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (!c.alive() || c.destroying_) continue;
        runDestroyHooks(c);
    }
    // A copy, since each child's detach erases it from its sibling list during the walk.
    const std::vector<Transform*> children = obj.transform_.children_;
    for (Transform* child : children) destroyImmediate(child->gameObject());
    detach(obj);
    for (auto& c : obj.components_) releaseSlot(*c);
    releaseSlot(obj);
    componentsDirty_ = true;
    // Move the memory to the graveyard; it is freed at the next compact, after every hook that
    // might still be running on it has returned.
    const std::size_t index = obj.ownerIndex_;
    deadObjects_.push_back(std::move(objects_[index]));
    // Fills the gap with the last object instead of shifting the rest. Removing index 1 of 5 moves
    // the object at 4 to 1 and updates its ownerIndex_; the order of objects_ is therefore not
    // creation order.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->ownerIndex_ = index;
    }
    objects_.pop_back();
}

void World::destroyImmediate(Component& c) {
    destroyComponentNow(c);
}

void World::stopUnwokenSource(Component& c) {
    // A source can be played before its object was ever active; it has had no creation hook,
    // so it gets no destroy hook either, but its sound must not outlive it.
    if (auto* source = dynamic_cast<AudioSource*>(&c)) source->stop();
}

void World::runDestroyHooks(Component& c) {
    c.destroying_ = true;
    // onDisable runs only to match an earlier onEnable.
    if (c.enableHookDone_) {
        c.enableHookDone_ = false;
        c.onDisable();
    }
    if (c.awoken_)
        c.onDestroy();
    else
        stopUnwokenSource(c);
}

void World::destroyComponentNow(Component& c) {
    // A destroy hook may destroy its own component again: its hooks run once.
    if (!c.alive() || c.destroying_) return;
    GameObject& owner = *c.owner_;
    runDestroyHooks(c);
    releaseSlot(c);
    componentsDirty_ = true;
    // The flag lists each owner once per compact, however many of its components die.
    if (!owner.hasDeadComponents_) {
        owner.hasDeadComponents_ = true;
        ownersWithDeadComponents_.emplace_back(&owner);
    }
}

void World::runDestroyQueues() {
    // Destroy hooks may queue more destroys; bounded so a hook that keeps re-queueing
    // cannot hang the frame.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty());
         ++round) {
        std::vector<Handle<GameObject>> objects;
        // Hooks queue into the emptied member list, which the next round picks up. Whatever
        // remains after 16 rounds stays queued for the next call.
        objects.swap(destroyQueue_);
        for (auto& h : objects)
            if (GameObject* o = h.get()) destroyImmediate(*o);
        std::vector<Handle<Component>> comps;
        comps.swap(destroyComponentQueue_);
        for (auto& h : comps)
            if (Component* c = h.get()) destroyComponentNow(*c);
    }
}

void World::compact() {
    for (auto& h : ownersWithDeadComponents_) {
        GameObject* owner = h.get();
        // An owner destroyed meanwhile needs no pruning: its components are freed with it in
        // deadObjects_.
        if (!owner) continue;
        owner->hasDeadComponents_ = false;
        auto& list = owner->components_;
        for (auto& c : list)
            if (!c->alive()) deadComponents_.push_back(std::move(c));
        // Moving a dead component out left a null in its place, and those nulls are what is erased
        // here.
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    ownersWithDeadComponents_.clear();
    if (componentsDirty_) {
        auto dead = [this](const EntityRef& r) { return resolve(r) == nullptr; };
        auto drop = [&dead](std::vector<EntityRef>& list) {
            list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
        };
        drop(components_);
        drop(colliders_);
        drop(audioSources_);
        drop(cameras_);
        componentsDirty_ = false;
    }
    deadComponents_.clear();
    deadObjects_.clear();
}

// Goes in registration order: the first usable camera marked isMain wins at once, and the first
// usable one of any kind is only the fallback.
Camera* World::mainCamera() const {
    Camera* any = nullptr;
    for (const EntityRef& ref : cameras_) {
        auto* c = static_cast<Camera*>(resolve(ref));
        if (!c || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
        if (c->isMain) return c;
        if (!any) any = c;
    }
    return any;
}

}  // namespace rt
