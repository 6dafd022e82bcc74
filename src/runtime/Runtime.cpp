#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "runtime/AdNetwork.h"
#include "runtime/AudioSource.h"
#include "runtime/BoxCollider2D.h"
#include "runtime/Button.h"
#include "runtime/Camera.h"
#include "runtime/Device.h"
#include "runtime/GatedDevice.h"
#include "runtime/Image.h"
#include "runtime/PlayerCause.h"
#include "runtime/Preferences.h"
#include "runtime/RatePrompt.h"
#include "runtime/Sequence.h"
#include "runtime/Sorting.h"

namespace rt {
namespace {
Runtime* gCurrent = nullptr;
std::uint64_t gNextSerial = 1;  // never reused in a process, so stale handles stay stale
}  // namespace

Entity* detail::resolve(EntityRef ref) {
    return gCurrent ? gCurrent->resolve(ref) : nullptr;
}

GameObject* Input::capturedObject() const {
    return captured_.get();
}

Runtime::Runtime(RuntimeDefaults defaults)
    : sequences_(std::make_unique<Sequences>()),
      defaultAudio_(std::move(defaults.audio)),
      defaultDevice_(std::move(defaults.device)),
      defaultPrefs_(std::make_unique<MemoryPreferences>()),
      defaultAds_(std::move(defaults.ads)),
      defaultRatePrompt_(std::make_unique<LocalRatePrompt>(*this)) {
    audio_ = defaultAudio_.get();
    device_ = defaultDevice_.get();
    prefs_ = defaultPrefs_.get();
    ads_ = defaultAds_.get();
    ratePrompt_ = defaultRatePrompt_.get();
    gatedDevice_ = std::make_unique<GatedDevice>(gate_, *device_);
    gate_.setTrace([this](std::string_view line) { trace(line); });
    gate_.setOpener([this](const std::string& address) {
        trace("open address " + address);
        device_->openUrl(address);
    });
    previous_ = gCurrent;
    gCurrent = this;
    slots_.reserve(4096);
    components_.reserve(4096);
    tweens_.reserve(2048);
}

Runtime::~Runtime() {
    // Teardown runs no hooks: every handle goes empty first, then memory is freed.
    for (auto& obj : objects_) {
        for (auto& c : obj->components_) c->alive_ = false;
        obj->alive_ = false;
    }
    slots_.clear();
    tweens_.clear();
    sequences_->clear();
    timers_.clear();
    objects_.clear();
    deadObjects_.clear();
    deadComponents_.clear();
    // Runtimes need not end in the reverse order of their creation: unlink this one from the
    // chain wherever it stands, so "current" never names a runtime that is gone.
    if (gCurrent == this) {
        gCurrent = previous_;
    } else {
        for (Runtime* r = gCurrent; r; r = r->previous_)
            if (r->previous_ == this) {
                r->previous_ = previous_;
                break;
            }
    }
}

Runtime* Runtime::current() {
    return gCurrent;
}

Runtime& Runtime::get() {
    if (!gCurrent) {
        std::fputs("scoop-studio: no runtime is running\n", stderr);
        std::abort();
    }
    return *gCurrent;
}

DeviceServices& Runtime::device() {
    return *gatedDevice_;
}

void Runtime::setAudio(AudioBackend* backend) {
    audio_ = backend ? backend : defaultAudio_.get();
}
void Runtime::setDevice(DeviceServices* device) {
    device_ = device ? device : defaultDevice_.get();
    gatedDevice_->setInner(*device_);
}
void Runtime::setPrefs(Preferences* prefs) {
    prefs_ = prefs ? prefs : defaultPrefs_.get();
}
void Runtime::setAds(AdNetwork* ads) {
    ads_ = ads ? ads : defaultAds_.get();
}
void Runtime::setRatePrompt(RatePrompt* prompt) {
    ratePrompt_ = prompt ? prompt : defaultRatePrompt_.get();
}

// ---- slots ----

Entity* Runtime::resolve(EntityRef ref) const {
    if (ref.slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[ref.slot];
    return s.serial == ref.serial ? s.entity : nullptr;
}

void Runtime::claimSlot(Entity& e) {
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

void Runtime::releaseSlot(Entity& e) {
    if (!e.alive_) return;
    e.alive_ = false;
    if (e.ref_.slot < slots_.size() && slots_[e.ref_.slot].serial == e.ref_.serial) {
        slots_[e.ref_.slot] = {};
        freeSlots_.push_back(e.ref_.slot);
    }
}

// ---- objects and components ----

GameObject& Runtime::createObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& obj = *owned;
    claimSlot(obj);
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

void Runtime::registerComponent(Component& c) {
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

void Runtime::awakenComponent(Component& c) {
    if (!c.alive() || building_ || !c.owner_->activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (c.alive() && c.enabled_ && !c.enableHookDone_ && c.owner_->activeInHierarchy()) {
        c.enableHookDone_ = true;
        c.onEnable();
    }
}

void Runtime::awaken(GameObject& obj) {
    if (building_) return;  // the whole scene wakes up once it is built
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) awakenComponent(*obj.components_[i]);
}

void Runtime::flushAwakeQueue() {
    std::vector<EntityRef> queue;
    queue.swap(awakeQueue_);
    for (const EntityRef& ref : queue)
        if (auto* c = static_cast<Component*>(resolve(ref))) awakenComponent(*c);
}

void Runtime::copyChildren(const GameObject& from, GameObject& to) {
    for (const Transform* child : from.transform_.children()) {
        const GameObject& src = child->gameObject();
        if (!src.alive()) continue;
        GameObject& copy = createObject(src.name(), &to);
        copy.activeSelf_ = src.activeSelf_;
        copy.transform_.localPosition_ = src.transform_.localPosition_;
        copy.transform_.localEuler_ = src.transform_.localEuler_;
        copy.transform_.localScale_ = src.transform_.localScale_;
        for (const auto& c : src.components_)
            if (c->alive())
                if (auto clone = c->clone()) {
                    clone->enabled_ = c->enabled_;
                    copy.attach(std::move(clone));
                }
        copyChildren(src, copy);
    }
}

GameObject& Runtime::instantiate(const GameObject& original, GameObject* parent) {
    const bool wasBuilding = building_;
    building_ = true;  // the copy wakes up once it is complete
    GameObject& copy = createObject(original.name(), parent);
    copy.activeSelf_ = original.activeSelf_;
    if (parent) {
        copy.transform_.localPosition_ = original.transform_.localPosition_;
        copy.transform_.localEuler_ = original.transform_.localEuler_;
        copy.transform_.localScale_ = original.transform_.localScale_;
    } else {
        copy.transform_.localPosition_ = original.transform_.position();
        copy.transform_.localEuler_ = original.transform_.eulerAngles();
        copy.transform_.localScale_ = original.transform_.lossyScale();
    }
    for (const auto& c : original.components_)
        if (c->alive())
            if (auto clone = c->clone()) {
                clone->enabled_ = c->enabled_;
                copy.attach(std::move(clone));
            }
    copyChildren(original, copy);
    building_ = wasBuilding;
    if (!building_) flushAwakeQueue();
    return copy;
}

GameObject* Runtime::findIn(const std::vector<Transform*>& level, std::string_view name,
                            bool includeInactive) const {
    for (const Transform* t : level) {
        GameObject& go = t->gameObject();
        if (!go.alive() || (!includeInactive && !go.activeSelf_)) continue;
        if (go.name() == name) return &go;
        if (GameObject* found = findIn(t->children(), name, includeInactive)) return found;
    }
    return nullptr;
}

GameObject* Runtime::find(std::string_view name) const {
    return findIn(roots_, name, false);
}
GameObject* Runtime::findIncludingInactive(std::string_view name) const {
    return findIn(roots_, name, true);
}

void Runtime::destroy(GameObject& obj) {
    if (!obj.alive() || obj.pendingDestroy_) return;
    obj.pendingDestroy_ = true;
    destroyQueue_.emplace_back(&obj);
}

void Runtime::destroy(Component& c) {
    if (c.alive()) destroyComponentQueue_.emplace_back(&c);
}

void Runtime::destroyImmediate(GameObject& obj) {
    destroyNow(obj);
}
void Runtime::destroyImmediate(Component& c) {
    destroyComponentNow(c);
}

void Runtime::dontDestroyOnLoad(GameObject& obj) {
    Transform* root = &obj.transform_;
    while (root->parent_) root = root->parent_;
    root->gameObject().keepAcrossLoads_ = true;
}

void Runtime::detach(GameObject& obj) {
    auto& list = obj.transform_.siblings();
    list.erase(std::remove(list.begin(), list.end(), &obj.transform_), list.end());
    obj.transform_.parent_ = nullptr;
}

void Runtime::destroyNow(GameObject& obj) {
    if (!obj.alive() || obj.dying_) return;
    obj.dying_ = true;
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (!c.alive() || c.destroying_) continue;
        c.destroying_ = true;
        if (c.enableHookDone_) {
            c.enableHookDone_ = false;
            c.onDisable();
        }
        if (c.awoken_)
            c.onDestroy();
        else
            stopUnwokenSource(c);
    }
    const std::vector<Transform*> children = obj.transform_.children_;
    for (Transform* child : children) destroyNow(child->gameObject());
    detach(obj);
    for (auto& c : obj.components_) releaseSlot(*c);
    releaseSlot(obj);
    componentsDirty_ = true;
    // Move the memory to the graveyard; it is freed at the end of the frame, after every hook
    // that might still be running on it has returned.
    const std::size_t index = obj.ownerIndex_;
    deadObjects_.push_back(std::move(objects_[index]));
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->ownerIndex_ = index;
    }
    objects_.pop_back();
}

void Runtime::stopUnwokenSource(Component& c) {
    // A source can be played before its object was ever active; it has had no creation hook,
    // so it gets no destroy hook either, but its sound must not outlive it.
    if (auto* source = dynamic_cast<AudioSource*>(&c)) source->stop();
}

void Runtime::destroyComponentNow(Component& c) {
    // A destroy hook may destroy its own component again: its hooks run once.
    if (!c.alive() || c.destroying_) return;
    c.destroying_ = true;
    GameObject& owner = *c.owner_;
    if (c.enableHookDone_) {
        c.enableHookDone_ = false;
        c.onDisable();
    }
    if (c.awoken_)
        c.onDestroy();
    else
        stopUnwokenSource(c);
    releaseSlot(c);
    componentsDirty_ = true;
    if (!owner.hasDeadComponents_) {
        owner.hasDeadComponents_ = true;
        ownersWithDeadComponents_.emplace_back(&owner);
    }
}

// ---- scenes ----

void Runtime::loadScene(int buildIndex) {
    pendingScene_ = buildIndex;
}

void Runtime::loadSceneNow(int buildIndex) {
    performSceneLoad(buildIndex);
    // Called from inside a frame, hooks of the old scene are still running on the stack: leave
    // the rest to the end of the frame, which frees their memory once they have returned.
    if (stepping_) return;
    runDestroyQueues();
    compact();
}

void Runtime::performSceneLoad(int buildIndex) {
    const SceneRegistry::Entry* entry = scenes_.find(buildIndex);
    if (!entry) {
        log_.error("scene " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    const std::vector<Transform*> roots = roots_;
    for (Transform* root : roots)
        if (!root->gameObject().keepAcrossLoads_) destroyNow(root->gameObject());
    input_.captured_.reset();
    input_.pressedButton_.reset();
    sceneIndex_ = buildIndex;
    sceneName_ = entry->name;
    ++sceneLoads_;
    sceneLoadedAt_ = time_.unscaledTime;
    const std::string name = entry->name;  // the builder may register scenes
    auto build = entry->build;
    building_ = true;
    if (build) build(*this);
    building_ = false;
    trace("scene " + std::to_string(buildIndex) + " " + name + " loaded");
    flushAwakeQueue();
}

// ---- the frame ----

void Runtime::step(double realSeconds) {
    Runtime* outer = gCurrent;
    gCurrent = this;
    const bool wasStepping = stepping_;
    stepping_ = true;
    const float real = static_cast<float>(realSeconds);
    const float scaled = real * time_.timeScale;
    time_.unscaledDeltaTime = real;
    time_.deltaTime = scaled;
    time_.unscaledTime += realSeconds;
    time_.time += realSeconds * time_.timeScale;
    ++time_.frameCount;

    runStartPass();
    runTriggerPass();
    runInputPass();
    runUpdatePass();
    runAudio(real);
    timers_.advance(scaled, real);
    ads_->dispatch(realSeconds);
    tweens_.advance(scaled, real);
    sequences_->advance(scaled, real);
    runOverlayPass();
    ratePrompt_->afterFrame();
    endOfFrame();
    stepping_ = wasStepping;
    gCurrent = outer;
}

void Runtime::runStartPass() {
    // Walks the components there are now, by index: what a hook adds is appended past `n` and
    // waits for the next frame; what it destroys no longer resolves. The list is only
    // compacted at the end of the frame.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(resolve(components_[i]));
        if (!c || c->started_ || !c->awoken_ || !c->enabled_) continue;
        if (!c->owner_->activeInHierarchy()) continue;
        c->started_ = true;
        c->start();
    }
}

void Runtime::runUpdatePass() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(resolve(components_[i]));
        if (!c || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        c->update();
    }
}

void Runtime::runOverlayPass() {
    overlay_.clear();
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(resolve(components_[i]));
        if (!c || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        c->onOverlay();
    }
}

void Runtime::runAudio(float real) {
    for (const EntityRef& ref : audioSources_)
        if (auto* s = static_cast<AudioSource*>(resolve(ref))) s->advance(real);
}

void Runtime::runTriggerPass() {
    boxes_.clear();
    for (const EntityRef& ref : colliders_) {
        auto* c = static_cast<BoxCollider2D*>(resolve(ref));
        if (c && c->enabled_ && c->owner_->activeInHierarchy())
            boxes_.push_back({c, c->worldBounds()});
    }
    std::sort(boxes_.begin(), boxes_.end(), [](const ColliderBox& a, const ColliderBox& b) {
        return a.box.left() < b.box.left();
    });
    contacts_.clear();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
            if (boxes_[j].box.left() > boxes_[i].box.right()) break;
            BoxCollider2D* a = boxes_[i].collider;
            BoxCollider2D* b = boxes_[j].collider;
            if (a->owner_ == b->owner_ || !(a->isTrigger || b->isTrigger)) continue;
            if (!boxes_[i].box.overlaps(boxes_[j].box)) continue;
            if (a->ref().serial > b->ref().serial) std::swap(a, b);
            contacts_.push_back({a->ref().serial, b->ref().serial, a, b});
        }
    }
    std::sort(contacts_.begin(), contacts_.end());
    // Contacts that did not exist last frame begin now.
    std::size_t p = 0;
    for (const Contact& c : contacts_) {
        while (p < previousContacts_.size() && previousContacts_[p] < c) ++p;
        if (p < previousContacts_.size() && previousContacts_[p].sameAs(c)) continue;
        newContacts_.emplace_back(c.first, c.second);
    }
    std::swap(previousContacts_, contacts_);
    for (std::size_t i = 0; i < newContacts_.size(); ++i) {
        const auto [a, b] = newContacts_[i];
        // A contact made by what the player is carrying is the player's doing.
        const GameObject* held = input_.held_ ? input_.captured_.get() : nullptr;
        const bool carried = held && ((a.get() && &a.get()->gameObject() == held) ||
                                      (b.get() && &b.get()->gameObject() == held));
        const player_cause::Scope cause(carried);
        deliverTrigger(a, b);
        deliverTrigger(b, a);
    }
    newContacts_.clear();
}

void Runtime::deliverTrigger(const Handle<BoxCollider2D>& self,
                             const Handle<BoxCollider2D>& other) {
    BoxCollider2D* mine = self.get();
    if (!mine) return;
    GameObject& obj = mine->gameObject();
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        BoxCollider2D* theirs = other.get();
        if (!theirs || !obj.alive()) return;
        Component& c = *obj.components_[i];
        if (c.alive() && c.enabled_ && c.started_) c.onTriggerEnter2D(*theirs);
    }
}

Camera* Runtime::mainCamera() const {
    Camera* any = nullptr;
    for (const EntityRef& ref : cameras_) {
        auto* c = static_cast<Camera*>(resolve(ref));
        if (!c || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
        if (c->isMain) return c;
        if (!any) any = c;
    }
    return any;
}

Vec3 Runtime::screenToWorld(Vec2 screen) const {
    if (const Camera* cam = mainCamera()) return cam->screenToWorldPoint({screen.x, screen.y, 0});
    const float unit = 1000.f / std::max(1.f, screen_.y);
    return {(screen.x - screen_.x / 2) * unit, (screen_.y / 2 - screen.y) * unit, 0};
}

Vec2 Runtime::worldToScreen(Vec3 world) const {
    if (const Camera* cam = mainCamera()) {
        const Vec3 s = cam->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    const float unit = std::max(1.f, screen_.y) / 1000.f;
    return {world.x * unit + screen_.x / 2, screen_.y / 2 - world.y * unit};
}

GameObject* Runtime::topTargetAt(Vec3 world) const {
    const Vec2 p{world.x, world.y};
    GameObject* best = nullptr;
    SortKey bestKey;
    std::uint32_t tree = 0;
    // Depth first over active objects; the counter is the hierarchy part of the sort key.
    std::vector<const Transform*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        GameObject& go = t->gameObject();
        if (!go.alive() || !go.activeSelf_) continue;
        ++tree;
        bool hit = false;
        for (const auto& c : go.components_) {
            if (!c->alive() || !c->enabled_) continue;
            if (auto* col = dynamic_cast<BoxCollider2D*>(c.get()))
                hit = hit || col->worldBounds().contains(p);
            else if (auto* btn = dynamic_cast<Button*>(c.get()))
                hit = hit || btn->hitBounds().contains(p);
            else if (auto* img = dynamic_cast<Image*>(c.get()))
                hit = hit || (img->raycastTarget && img->bounds().contains(p));
        }
        if (hit) {
            const SortKey key = sortKeyOf(go, tree);
            if (!best || !(key < bestKey)) {
                best = &go;
                bestKey = key;
            }
        }
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it)
            stack.push_back(*it);
    }
    return best;
}

void Runtime::deliverPointer(GameObject& obj, void (Component::*hook)()) {
    Handle<GameObject> handle(&obj);
    for (std::size_t i = 0; handle && i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (c.alive() && c.enabled_ && c.started_) (c.*hook)();
    }
}

void Runtime::runInputPass() {
    input_.wentDown_ = false;
    input_.backDown_ = false;
    input_.processing_.swap(input_.queue_);
    // Everything delivered here was set off by the player (PlayerCause.h).
    const player_cause::Scope cause(true);
    for (Input::Event ev : input_.processing_) {
        if (routeToGate(ev)) continue;
        // The letterbox around the picture holds nothing: a point there counts at the nearest
        // edge of the picture, where an open panel's veil takes it, as it takes every press
        // inside. Without the clamp a button reaching past the edge would take a press that
        // passed the veil.
        ev.screen = insidePicture(ev.screen, 0);
        // Hit tests half a pixel in from the edge, so the point lies inside such a veil.
        const Vec3 world = screenToWorld(insidePicture(ev.screen, 0.5f));
        switch (ev.kind) {
            case Input::Kind::Down: {
                input_.position_ = ev.screen;
                input_.held_ = true;
                input_.wentDown_ = true;
                input_.captured_.reset();
                input_.pressedButton_.reset();
                GameObject* target = topTargetAt(world);
                if (!target) break;
                if (auto* button = target->getComponent<Button>())
                    if (button->enabled()) input_.pressedButton_ = button;
                if (auto* col = target->getComponent<BoxCollider2D>())
                    if (col->enabled()) {
                        input_.captured_ = target;
                        deliverPointer(*target, &Component::onPointerDown);
                    }
                break;
            }
            case Input::Kind::Move:
                input_.position_ = ev.screen;
                break;
            case Input::Kind::Up: {
                input_.position_ = ev.screen;
                input_.held_ = false;
                Handle<Button> pressed = input_.pressedButton_;
                Handle<GameObject> captured = input_.captured_;
                input_.pressedButton_.reset();
                input_.captured_.reset();
                if (Button* b = pressed.get()) {
                    if (b->interactable && b->isActiveAndEnabled() &&
                        b->hitBounds().contains({world.x, world.y}))
                        b->click();
                }
                if (GameObject* obj = captured.get()) deliverPointer(*obj, &Component::onPointerUp);
                break;
            }
            case Input::Kind::Back:
                input_.backDown_ = true;
                break;
        }
    }
    input_.processing_.clear();
    if (input_.held_)
        if (GameObject* obj = input_.captured_.get())
            deliverPointer(*obj, &Component::onPointerDrag);
}

Vec2 Runtime::insidePicture(Vec2 screen, float inset) const {
    auto clamp = [inset](float v, float size) {
        if (std::isnan(v)) return size / 2;
        return std::clamp(v, std::min(inset, size / 2), std::max(size - inset, size / 2));
    };
    return {clamp(screen.x, screen_.x), clamp(screen.y, screen_.y)};
}

bool Runtime::routeToGate(const Input::Event& ev) {
    // A press the gate took ends with the gate, even when the gate closed on its way down.
    if (!gate_.up() && !gate_.pressing()) return false;
    const Vec2 at{screen_.x > 0 ? ev.screen.x * ParentalGate::kWidth / screen_.x : 0,
                  screen_.y > 0 ? ev.screen.y * ParentalGate::kHeight / screen_.y : 0};
    switch (ev.kind) {
        case Input::Kind::Down:
            input_.position_ = ev.screen;
            gate_.pointerDown(at);
            return true;
        case Input::Kind::Move:
            input_.position_ = ev.screen;
            return true;
        case Input::Kind::Up:
            input_.position_ = ev.screen;
            if (!gate_.pressing()) return false;  // a press of the game's, begun before the gate
            input_.held_ = false;
            gate_.pointerUp(at);
            return true;
        case Input::Kind::Back:
            gate_.back();
            return true;
    }
    return false;
}

void Runtime::endOfFrame() {
    runDestroyQueues();
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        pendingScene_ = -1;
        if (beforeSceneLoad_) beforeSceneLoad_();
        performSceneLoad(index);
        // What the new scene's creation hooks asked to destroy goes before its first frame.
        runDestroyQueues();
    }
    compact();
}

void Runtime::runDestroyQueues() {
    // Destroy hooks may queue more destroys; bounded so a hook that keeps re-queueing
    // cannot hang the frame.
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty());
         ++round) {
        std::vector<Handle<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& h : objects)
            if (GameObject* o = h.get()) destroyNow(*o);
        std::vector<Handle<Component>> comps;
        comps.swap(destroyComponentQueue_);
        for (auto& h : comps)
            if (Component* c = h.get()) destroyComponentNow(*c);
    }
}

void Runtime::compact() {
    for (auto& h : ownersWithDeadComponents_) {
        GameObject* owner = h.get();
        if (!owner) continue;
        owner->hasDeadComponents_ = false;
        auto& list = owner->components_;
        for (auto& c : list)
            if (!c->alive()) deadComponents_.push_back(std::move(c));
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    }
    ownersWithDeadComponents_.clear();
    if (componentsDirty_) {
        auto dead = [this](const EntityRef& r) { return resolve(r) == nullptr; };
        components_.erase(std::remove_if(components_.begin(), components_.end(), dead),
                          components_.end());
        colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(), dead),
                         colliders_.end());
        audioSources_.erase(std::remove_if(audioSources_.begin(), audioSources_.end(), dead),
                            audioSources_.end());
        cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), dead), cameras_.end());
        componentsDirty_ = false;
    }
    deadComponents_.clear();
    deadObjects_.clear();
}

}  // namespace rt
