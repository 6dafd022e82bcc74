/*
 * Runs the game's world one frame at a time and owns the default services behind it. step() starts
 * new components, delivers trigger contacts and input, updates, and advances audio, timers, ads,
 * tweens and sequences; queued destruction and scene loads wait for endOfFrame(). Fingers become
 * pointer events in takeFingers and keys in KeyboardFocus, and both pass through deliverInput,
 * where the parental gate comes before the scene. Hooks may destroy objects at nearly any point,
 * so the passes resolve references or handles again instead of keeping raw pointers.
 */
#include "runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/AudioSource.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/PlayerCause.h"
#include "engine/Sequence.h"
#include "engine/Sorting.h"
#include "runtime/RatePrompt.h"
#include "services/AdNetwork.h"
#include "services/Device.h"
#include "services/GatedDevice.h"
#include "services/Preferences.h"

namespace rt {

GameObject* Input::capturedObject() const {
    return captured_.get();
}

Runtime::Runtime(RuntimeDefaults defaults)
    : sequences_(std::make_unique<Sequences>()),
      defaultAudio_(std::move(defaults.audio)),
      defaultDevice_(std::move(defaults.device)),
      defaultPrefs_(std::make_unique<MemoryPreferences>()),
      defaultAds_(std::move(defaults.ads)),
      defaultRatePrompt_(std::make_unique<LocalRatePrompt>(*this)),
      world_(WorldServices{*this, log_, time_, timers_, tweens_, *sequences_, audio_, listener_,
                           input_, random_, screen_, overlay_}) {
    // These pointers own nothing: they start at the owned defaults, and each setter returns to the
    // default when given null.
    audio_ = defaultAudio_.get();
    device_ = defaultDevice_.get();
    prefs_ = defaultPrefs_.get();
    ads_ = defaultAds_.get();
    ratePrompt_ = defaultRatePrompt_.get();
    gatedDevice_ = std::make_unique<GatedDevice>(gate_, *device_, input_);
    gate_.setTrace([this](std::string_view line) { trace(line); });
    // Goes straight to the device, not through device(), which would put the address before the
    // gate again. device_ is read at the time of the call, so a device set later is the one used.
    gate_.setOpener([this](const std::string& address) {
        trace("open address " + address);
        device_->openUrl(address);
    });
    tweens_.reserve(2048);
}

Runtime::~Runtime() {
    // Teardown runs no hooks: every handle goes empty first, then what holds handles, then the
    // world frees the objects.
    world_.releaseAll();
    tweens_.clear();
    sequences_->clear();
    timers_.clear();
}

Runtime* Runtime::current() {
    World* world = World::current();
    return world ? &world->runtime() : nullptr;
}

DeviceServices& Runtime::device() {
    return *gatedDevice_;
}

void Runtime::setAudio(AudioBackend* backend) {
    audio_ = backend ? backend : defaultAudio_.get();
}
void Runtime::setDevice(DeviceServices* device) {
    device_ = device ? device : defaultDevice_.get();
    // The wrapper keeps its own inner device and would go on calling the previous one if it were
    // not told.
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

// ---- scenes ----

void Runtime::loadScene(int buildIndex) {
    // Only noted; endOfFrame() does the load. A second request in the same frame replaces the
    // first, and a negative index counts as no request.
    pendingScene_ = buildIndex;
}

void Runtime::loadSceneNow(int buildIndex) {
    const bool loaded = performSceneLoad(buildIndex);
    // Called from inside a frame, hooks of the old scene are still running on the stack: leave
    // the rest to the end of the frame, which frees their memory once they have returned.
    if (!stepping_) {
        world_.runDestroyQueues();
        world_.compact();
    }
    if (loaded) tellSceneLoaded();
}

// An unknown index returns before anything is touched, so the current scene stays as it is. The
// result tells the callers whether to announce a load.
bool Runtime::performSceneLoad(int buildIndex) {
    const SceneRegistry::Entry* entry = scenes_.find(buildIndex);
    if (!entry) {
        log_.error("scene " + std::to_string(buildIndex) + " is not in the build");
        return false;
    }
    // A copy, so that destroying roots cannot disturb the walk.
    const std::vector<Transform*> roots = world_.roots();
    for (Transform* root : roots)
        if (!root->gameObject().keptAcrossLoads()) world_.destroyImmediate(root->gameObject());
    input_.captured_.reset();
    input_.pressedButton_.reset();
    // Has to be asked before reset(), which clears the keyboard's holding state. A finger or mouse
    // press stays held but no longer has an object.
    if (keyboard_.holding()) input_.held_ = false;  // the keys' press ends with its scene
    keyboard_.reset();
    sceneIndex_ = buildIndex;
    sceneName_ = entry->name;
    ++sceneLoads_;
    sceneLoadedAt_ = time_.unscaledTime;
    const std::string name = entry->name;  // the builder may register scenes
    auto build = entry->build;
    world_.setBuilding(true);
    if (build) build(*this);
    world_.setBuilding(false);
    trace("scene " + std::to_string(buildIndex) + " " + name + " loaded");
    world_.wakeQueued();
    return true;
}

// Both callers come here after the new scene has been built and woken, so listeners find it in
// place.
void Runtime::tellSceneLoaded() {
    sceneLoadEvents_.tell({sceneIndex_, sceneName_});
}

// ---- the frame ----

void Runtime::step(double realSeconds) {
    // The previous current world and stepping flag are put back at the end, so a step nested in
    // another leaves the outer one's state as it was.
    World* outer = World::makeCurrent(&world_);
    const bool wasStepping = stepping_;
    stepping_ = true;
    const float real = static_cast<float>(realSeconds);
    // At a time scale of 0.5 a frame of 0.016 seconds gives a delta of 0.008; at 0 the scaled time
    // stands still while the unscaled time goes on.
    const float scaled = real * time_.timeScale;
    time_.unscaledDeltaTime = real;
    time_.deltaTime = scaled;
    time_.unscaledTime += realSeconds;
    time_.time += realSeconds * time_.timeScale;
    ++time_.frameCount;

    // Starts come first because triggers, pointer hooks and updates skip components that have not
    // started: one started now takes part in this whole frame.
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
    // After timers, tweens and sequences have advanced, so a waiting prompt judges by their state
    // in this frame, and before endOfFrame() carries out a pending scene load.
    ratePrompt_->afterFrame();
    endOfFrame();
    stepping_ = wasStepping;
    World::makeCurrent(outer);
}

void Runtime::runStartPass() {
    // Walks the components there are now, by index: what a hook adds is appended past `n` and
    // waits for the next frame; what it destroys no longer resolves. The list is only
    // compacted at the end of the frame.
    const std::vector<EntityRef>& components = world_.components();
    const std::size_t n = components.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(resolve(components[i]));
        if (!c || c->started_ || !c->awoken_ || !c->enabled_) continue;
        if (!c->owner_->activeInHierarchy()) continue;
        // Set before the call, so a step() run from inside start() does not start the component a
        // second time.
        c->started_ = true;
        c->start();
    }
}

void Runtime::runUpdatePass() {
    const std::vector<EntityRef>& components = world_.components();
    const std::size_t n = components.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(resolve(components[i]));
        // A component added during this frame has not started yet and is passed over until the
        // next start pass.
        if (!c || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        c->update();
    }
}

void Runtime::runOverlayPass() {
    // The quads last one frame: a component that wants to stay visible adds them again in each
    // onOverlay().
    overlay_.clear();
    const std::vector<EntityRef>& components = world_.components();
    const std::size_t n = components.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* c = static_cast<Component*>(resolve(components[i]));
        if (!c || !c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        c->onOverlay();
    }
}

void Runtime::runAudio(float real) {
    // Audio sources get the unscaled time, so the time scale neither slows nor stops them.
    for (const EntityRef& ref : world_.audioSources())
        if (auto* s = static_cast<AudioSource*>(resolve(ref))) s->advance(real);
}

// Finds overlapping collider pairs by sweeping boxes sorted by their left edge, then compares the
// pairs with last frame's. Only pairs that are new get onTriggerEnter2D; a lasting contact is not
// told again, and one that ends and returns counts as new.
void Runtime::runTriggerPass() {
    boxes_.clear();
    for (const EntityRef& ref : world_.colliders()) {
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
            // Sorted by left edge, so the rest start even further right. For a box from 0 to 10
            // and others starting at 4, 12 and 15, the first is tested and the second ends the
            // loop.
            if (boxes_[j].box.left() > boxes_[i].box.right()) break;
            BoxCollider2D* a = boxes_[i].collider;
            BoxCollider2D* b = boxes_[j].collider;
            // Colliders of the same object never touch each other, and at least one of the two
            // must be a trigger.
            if (a->owner_ == b->owner_ || !(a->isTrigger || b->isTrigger)) continue;
            if (!boxes_[i].box.overlaps(boxes_[j].box)) continue;
            // The lower serial goes first, so a pair reads the same whichever box is further left;
            // otherwise two objects passing each other would look like a new contact.
            if (a->ref().serial > b->ref().serial) std::swap(a, b);
            contacts_.push_back({a->ref().serial, b->ref().serial, a, b});
        }
    }
    std::sort(contacts_.begin(), contacts_.end());
    // Contacts that did not exist last frame begin now.
    std::size_t p = 0;
    // Both lists are sorted, so p only moves forward. With serial pairs (1,2) and (3,4) before and
    // (1,2) and (2,5) now, the first matches, then p moves to (3,4) and (2,5) is new.
    for (const Contact& c : contacts_) {
        while (p < previousContacts_.size() && previousContacts_[p] < c) ++p;
        if (p < previousContacts_.size() && previousContacts_[p].sameAs(c)) continue;
        newContacts_.emplace_back(c.first, c.second);
    }
    // Done before any hook runs, so next frame compares with the contacts found here, whatever the
    // hooks change.
    std::swap(previousContacts_, contacts_);
    for (std::size_t i = 0; i < newContacts_.size(); ++i) {
        // Handles, copied out of the list: a collider destroyed by an earlier hook reads as null
        // instead of dangling.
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
    // The other collider and the own object are checked again on each turn, since the hook before
    // may have destroyed either. The size is read anew as well; components a hook adds are skipped
    // as not started.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        BoxCollider2D* theirs = other.get();
        if (!theirs || !obj.alive()) return;
        Component& c = *obj.components_[i];
        if (c.alive() && c.enabled_ && c.started_) c.onTriggerEnter2D(*theirs);
    }
}

Camera* Runtime::mainCamera() const {
    return world_.mainCamera();
}

Vec3 Runtime::screenToWorld(Vec2 screen) const {
    return screenToWorldThrough(mainCamera(), screen);
}

Vec3 Runtime::screenToWorldThrough(const Camera* cam, Vec2 screen) const {
    if (cam) return cam->screenToWorldPoint({screen.x, screen.y, 0});
    // Without a camera the view is 1000 units high with the origin in its middle. On a screen 500
    // high a unit factor of 2 puts the top edge at world y 500. The max keeps a zero height from
    // dividing by zero.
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

// Returns the frontmost active object with a collider, button or raycast image under the point, or
// null. An image that takes raycasts therefore covers what lies behind it even when it has no
// behaviour for a press.
GameObject* Runtime::topTargetAt(Vec3 world) const {
    const Vec2 p{world.x, world.y};
    GameObject* best = nullptr;
    SortKey bestKey;
    std::uint32_t tree = 0;
    // Depth first over active objects; the counter is the hierarchy part of the sort key.
    std::vector<const Transform*> stack;
    // Pushed in reverse so that the first root is popped first; the children below are handled the
    // same way, which keeps the counter in hierarchy order.
    for (auto it = world_.roots().rbegin(); it != world_.roots().rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        GameObject& go = t->gameObject();
        // Children are pushed only further down, so an inactive object takes its whole subtree out
        // of the search.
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
            // On equal keys the object visited later wins.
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

void Runtime::deliverPointer(GameObject& obj, void (Component::*hook)(const PointerEvent&),
                             const PointerEvent& event) {
    // The handle goes empty when a hook destroys the object, which ends the loop before its
    // components are touched again.
    Handle<GameObject> handle(&obj);
    for (std::size_t i = 0; handle && i < obj.components_.size(); ++i) {
        Component& c = *obj.components_[i];
        if (c.alive() && c.enabled_ && c.started_) (c.*hook)(event);
    }
}

void Runtime::runInputPass() {
    // Both flags last a single frame.
    input_.wentDown_ = false;
    input_.backDown_ = false;
    takeFingers();
    // Everything delivered here was set off by the player (PlayerCause.h).
    const player_cause::Scope cause(true);
    for (const Input::Event& ev : input_.processing_) {
        if (ev.kind != Input::Kind::KeyDown && ev.kind != Input::Kind::KeyUp) {
            deliverInput(ev);
            continue;
        }
        // Asked for every key, since an earlier event in the same batch may have opened or closed
        // the gate. Key releases are dropped while it is up.
        if (gate_.up()) {
            if (ev.kind == Input::Kind::KeyDown) gateKey(ev.key);
            continue;
        }
        // The keys' presses go in at once, so the next key sees what they did.
        keyPresses_.clear();
        keyboard_.key(*this, ev.key, ev.kind == Input::Kind::KeyDown, keyPresses_);
        for (const KeyboardFocus::Press& p : keyPresses_) {
            const Input::Kind kind = p.kind == KeyboardFocus::PressKind::Down   ? Input::Kind::Down
                                     : p.kind == KeyboardFocus::PressKind::Move ? Input::Kind::Move
                                                                                : Input::Kind::Up;
            deliverInput({kind, p.screen});
        }
    }
    input_.processing_.clear();
    // One drag per frame for as long as the press lasts, whether or not the pointer moved; the
    // frame of the press itself gets one after its Down.
    if (input_.held_)
        if (GameObject* obj = input_.captured_.get()) {
            const Vec2 at = input_.position_;
            deliverPointer(*obj, &Component::onPointerDrag,
                           {PointerEvent::Phase::Drag, at, screenToWorld(at)});
        }
}

void Runtime::deliverInput(Input::Event ev) {
    if (routeToGate(ev)) return;
    // The letterbox around the picture holds nothing: a point there counts at the nearest
    // edge of the picture, where an open panel's veil takes it, as it takes every press
    // inside. Without the clamp a button reaching past the edge would take a press that
    // passed the veil.
    ev.screen = insidePicture(ev.screen, 0);
    // One camera for the hit test and the hooks' world point, each point converted once. The
    // hit test looks half a pixel in from the edge, so the point lies inside such a veil;
    // inside the picture that is the pointer's own point.
    const Camera* camera = mainCamera();
    const Vec3 pointerWorld = screenToWorldThrough(camera, ev.screen);
    // On a picture 800 wide, x -20 becomes 0 for the hooks and 0.5 for the hit test, while x 300
    // stays 300 for both and needs no second conversion.
    const Vec2 hitScreen = insidePicture(ev.screen, 0.5f);
    const bool onTheEdge = hitScreen.x != ev.screen.x || hitScreen.y != ev.screen.y;
    const Vec3 world = onTheEdge ? screenToWorldThrough(camera, hitScreen) : pointerWorld;
    switch (ev.kind) {
        case Input::Kind::Down:
            pointerDown(ev.screen, world, pointerWorld);
            break;
        case Input::Kind::Move:
            // Only noted: the drag hook runs once at the end of the input pass, so several moves
            // in a frame arrive as one.
            input_.position_ = ev.screen;
            break;
        case Input::Kind::Up:
            pointerUp(ev.screen, world, pointerWorld);
            break;
        case Input::Kind::Back:
            input_.backDown_ = true;
            break;
        default:
            break;  // fingers and keys are turned into the events above first
    }
}

// Starts a press on the frontmost target. A button is only remembered until the release, while a
// collider captures the pointer and hears of it at once; an object with both gets both. A press
// still open is forgotten without an Up.
void Runtime::pointerDown(Vec2 screen, Vec3 hit, Vec3 pointerWorld) {
    input_.position_ = screen;
    input_.held_ = true;
    input_.wentDown_ = true;
    input_.captured_.reset();
    input_.pressedButton_.reset();
    GameObject* target = topTargetAt(hit);
    if (!target) return;
    if (auto* button = target->getComponent<Button>())
        if (button->enabled()) input_.pressedButton_ = button;
    if (auto* col = target->getComponent<BoxCollider2D>())
        if (col->enabled()) {
            // Set before the hook, so the hook already sees its object as the captured one.
            input_.captured_ = target;
            deliverPointer(*target, &Component::onPointerDown,
                           {PointerEvent::Phase::Down, screen, pointerWorld});
        }
}

void Runtime::pointerUp(Vec2 screen, Vec3 hit, Vec3 pointerWorld) {
    input_.position_ = screen;
    input_.held_ = false;
    // Taken out of the input before any hook runs, so a click that loads a scene or asks for the
    // captured object finds the press over. As handles they go empty if the click destroys their
    // objects.
    Handle<Button> pressed = input_.pressedButton_;
    Handle<GameObject> captured = input_.captured_;
    input_.pressedButton_.reset();
    input_.captured_.reset();
    if (Button* b = pressed.get()) {
        // The click needs the release inside the button as well, so sliding off before letting go
        // cancels it. Whether it is interactable is decided now, not at the press.
        if (b->interactable && b->isActiveAndEnabled() && b->hitBounds().contains({hit.x, hit.y}))
            b->click();
    }
    if (GameObject* obj = captured.get())
        deliverPointer(*obj, &Component::onPointerUp,
                       {PointerEvent::Phase::Up, screen, pointerWorld});
}

GameObject* Runtime::targetAt(Vec2 screen) const {
    // Uses the same half-pixel inset as deliverInput, so the answer matches what a real tap there
    // would hit; the keyboard's focus order depends on that.
    return topTargetAt(screenToWorld(insidePicture(screen, 0.5f)));
}

void Runtime::gateKey(GameKey key) {
    using GK = ParentalGate::Key;
    // Any key shows the focus, digits included, though a digit is pressed directly and does not go
    // through the focused key.
    gate_.showFocus();
    if (isDigit(key)) {
        gate_.press(ParentalGate::digit(digitOf(key)));
        return;
    }
    switch (key) {
        case GameKey::Backspace:
            gate_.press(GK::Erase);
            break;
        case GameKey::Enter:
        case GameKey::Space:
            gate_.press(gate_.focusedKey());
            break;
        case GameKey::Tab:
        case GameKey::Right:
        case GameKey::Down:
            gate_.moveFocus(1);
            break;
        case GameKey::BackTab:
        case GameKey::Left:
        case GameKey::Up:
            gate_.moveFocus(-1);
            break;
        default:
            break;
    }
}

void Runtime::takeFingers() {
    // The queued events, in order, with the fingers' turned into the pointer's.
    Fingers& fingers = input_.fingers_;
    // Unscaled, so finger timing keeps running while the game's time scale is 0.
    const double now = time_.unscaledTime;
    fingers.settle(now);
    input_.processing_.clear();
    for (const Input::Event& ev : input_.queue_) {
        std::vector<Fingers::Press>& presses = input_.presses_;
        presses.clear();
        switch (ev.kind) {
            case Input::Kind::FingerDown:
                fingers.down(ev.finger, ev.screen, now, screen_, presses);
                break;
            case Input::Kind::FingerMove:
                fingers.move(ev.finger, ev.screen, now, screen_, presses);
                break;
            case Input::Kind::FingerUp:
                fingers.up(ev.finger, ev.screen, presses);
                break;
            default:
                input_.processing_.push_back(ev);
                // Anything that is not a finger keeps its place among the translated presses, so
                // the order of arrival holds.
                continue;
        }
        for (const Fingers::Press& p : presses) {
            const Input::Kind kind = p.kind == Fingers::Press::Kind::Down   ? Input::Kind::Down
                                     : p.kind == Fingers::Press::Kind::Move ? Input::Kind::Move
                                                                            : Input::Kind::Up;
            input_.processing_.push_back({kind, p.screen});
        }
    }
    // Emptied before delivery begins, so an event queued by a hook waits for the next frame.
    input_.queue_.clear();
}

Vec2 Runtime::insidePicture(Vec2 screen, float inset) const {
    auto clamp = [inset](float v, float size) {
        // std::clamp needs its lower bound no higher than its upper one, which the two halves
        // ensure for a picture thinner than twice the inset: a size of 0.5 with an inset of 0.5
        // gives 0.25 for both. NaN would pass through the clamp, so it becomes the middle.
        if (std::isnan(v)) return size / 2;
        return std::clamp(v, std::min(inset, size / 2), std::max(size - inset, size / 2));
    };
    return {clamp(screen.x, screen_.x), clamp(screen.y, screen_.y)};
}

bool Runtime::routeToGate(const Input::Event& ev) {
    // A press the gate took ends with the gate, even when the gate closed on its way down.
    if (!gate_.up() && !gate_.pressing()) return false;
    // The gate works in its own space of kWidth by kHeight, so the point is scaled to it; a
    // picture without size gives 0.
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
            // Returning false lets the captured object or button of that press receive its Up
            // although the gate is showing.
            if (!gate_.pressing()) return false;  // a press of the game's, begun before the gate
            input_.held_ = false;
            gate_.pointerUp(at);
            return true;
        case Input::Kind::Back:
            // backDown_ stays unset, so the scene does not see this key.
            gate_.back();
            return true;
        default:
            return false;
    }
    return false;
}

void Runtime::endOfFrame() {
    world_.runDestroyQueues();
    bool loaded = false;
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before the load, so a scene requested by the callback, the builder or a creation
        // hook is kept for the end of the next frame.
        pendingScene_ = -1;
        if (beforeSceneLoad_) beforeSceneLoad_();
        loaded = performSceneLoad(index);
        // What the new scene's creation hooks asked to destroy goes before its first frame.
        world_.runDestroyQueues();
    }
    // The passes walk the component list by index, so it may shrink only here, once they are done.
    world_.compact();
    if (loaded) tellSceneLoaded();
}

}  // namespace rt
