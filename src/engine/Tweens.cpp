/*
 * Runs tweens as records: start() appends them to incoming_, and advance() moves them to active_,
 * steps them, runs the completions of those that ended and erases the finished ones. A TweenHandle
 * keeps a list pointer and an id and looks its record up at each use, so records may move or
 * vanish while handles remain. Killing only marks a record as done, because advance() refers to
 * records by index until its final erase. The functions in namespace tween fill in a Setup and
 * start it on the world's list.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PlayerCause.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TweenTarget.h"
#include "engine/World.h"

namespace rt {
namespace {

// Sums of 1/60 s steps fall a hair short of round durations; do not lose a frame to that.
constexpr double kTimeEpsilon = 1e-6;

// Tween numbers are never reused in a process, so a handle that outlived its runtime cannot
// name a tween of a later one.
std::uint64_t gNextTweenId = 1;

// Every tween list that exists, so a handle can tell whether its list is still there.
std::vector<const Tweens*>& liveTweenLists() {
    static std::vector<const Tweens*> lists;
    return lists;
}

// Writing these goes through the parents' current transforms, so the result depends on what has
// moved earlier in the pass; advance() orders its steps by this.
bool isWorldSpace(TweenProperty p) {
    return p == TweenProperty::Position || p == TweenProperty::Rotation;
}

std::size_t depthOf(EntityRef target) {
    std::size_t depth = 0;
    // The cast relies on start() having checked the target, as only world-space tweens are passed
    // here. A target that is gone gets depth 0, which does no harm because step() merely ends its
    // tween.
    if (auto* obj = static_cast<GameObject*>(detail::resolve(target)))
        for (const Transform* t = obj->transform().parent(); t; t = t->parent()) ++depth;
    return depth;
}

}  // namespace

// Like the other setters, does nothing when the record is gone, yet returns the handle so that a
// chain of calls still works.
TweenHandle& TweenHandle::ease(Ease curve) {
    if (auto* r = Tweens::find(owner_, id_)) r->curve = curve;
    return *this;
}
TweenHandle& TweenHandle::delay(float seconds) {
    if (auto* r = Tweens::find(owner_, id_)) r->delay = std::max(0.f, seconds);
    return *this;
}
TweenHandle& TweenHandle::onComplete(std::function<void()> action) {
    if (auto* r = Tweens::find(owner_, id_)) r->onComplete = std::move(action);
    return *this;
}
TweenHandle& TweenHandle::loops(int count, LoopType type) {
    if (auto* r = Tweens::find(owner_, id_)) {
        // A count of 0 plays once. A negative count never meets the end test in step(), so the
        // tween repeats until it is killed or its target is gone.
        r->loops = count == 0 ? 1 : count;
        r->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::realTime() {
    if (auto* r = Tweens::find(owner_, id_)) r->realTime = true;
    return *this;
}
bool TweenHandle::running() const {
    const auto* r = Tweens::find(owner_, id_);
    return r && !r->done;
}
void TweenHandle::kill() {
    // The record stays in its list until advance() erases it, and its onComplete is not run.
    if (auto* r = Tweens::find(owner_, id_)) r->done = true;
}

Tweens::Tweens() {
    liveTweenLists().push_back(this);
}

// Taking the list out of the registry is what makes handles that outlive it find nothing.
Tweens::~Tweens() {
    auto& lists = liveTweenLists();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

Tweens::Record* Tweens::find(Tweens* owner, std::uint64_t id) {
    if (!owner) return nullptr;
    const auto& lists = liveTweenLists();
    // Only the address is compared here; owner must not be followed before this, since the list it
    // points to may have been destroyed.
    if (std::find(lists.begin(), lists.end(), owner) == lists.end()) return nullptr;
    return owner->find(id);
}

Tweens::Record* Tweens::find(std::uint64_t id) {
    // Handles are mostly used right after creation: look at the newest records first.
    for (auto it = incoming_.rbegin(); it != incoming_.rend(); ++it)
        if (it->id == id) return &*it;
    for (auto it = active_.rbegin(); it != active_.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

TweenHandle Tweens::start(const Setup& setup) {
    // A target that no longer resolves is let through, and step() then ends the tween without its
    // callback.
    if (Entity* target = detail::resolve(setup.target);
        target && !tween_target::accepts(*target, setup.property)) {
        World::get().log().info("tween refused: its target is not the kind its property needs");
        return {};
    }
    Record r;
    r.setup = setup;
    r.id = gNextTweenId++;
    // Kept so that advance() can restore the cause around the completion.
    r.byPlayer = player_cause::active();
    // Only a default: ease() on the returned handle replaces it.
    r.curve = setup.facility == TweenFacility::Named ? Ease::Linear : Ease::OutQuad;
    // Puts the target at the end value at once and tweens it back to where it was: an object at x
    // 5 with an end of 0 jumps to 0 and returns to 5. r.from needs no setting, because step()
    // reads it later and finds the end value.
    if (setup.runBackFromEnd) {
        if (Entity* target = detail::resolve(setup.target)) {
            const Vec3 original = tween_target::read(*target, setup.property);
            tween_target::apply(*target, setup, original, Ease::Linear, 1);
            r.setup.to = original;
        }
    }
    incoming_.push_back(std::move(r));
    return TweenHandle(this, incoming_.back().id);
}

int Tweens::kill(EntityRef target, TweenFacility facility) {
    int n = 0;
    for (auto* list : {&active_, &incoming_})
        for (Record& r : *list)
            if (!r.done && r.setup.target == target && r.setup.facility == facility) {
                r.done = true;
                // Frees what the callback captured now instead of at the next erase.
                r.onComplete = nullptr;
                ++n;
            }
    return n;
}

int Tweens::runningCount() const {
    int n = 0;
    for (const auto* list : {&active_, &incoming_})
        for (const Record& r : *list) n += r.done ? 0 : 1;
    return n;
}

bool Tweens::playerStartedRunning() const {
    // The target is resolved as well, since the record of a destroyed target stays unfinished
    // until its next step.
    for (const auto* list : {&active_, &incoming_})
        for (const Record& r : *list)
            if (!r.done && r.byPlayer && detail::resolve(r.setup.target)) return true;
    return false;
}

int Tweens::runningCountFor(EntityRef target) const {
    int n = 0;
    for (const auto* list : {&active_, &incoming_})
        for (const Record& r : *list) n += (!r.done && r.setup.target == target) ? 1 : 0;
    return n;
}

int Tweens::runningCountFor(EntityRef target, TweenFacility facility) const {
    int n = 0;
    for (const auto* list : {&active_, &incoming_})
        for (const Record& r : *list)
            n += (!r.done && r.setup.target == target && r.setup.facility == facility) ? 1 : 0;
    return n;
}

void Tweens::apply(Record& r, float t) {
    if (Entity* target = detail::resolve(r.setup.target))
        tween_target::apply(*target, r.setup, r.from, r.curve, t);
}

// Returns true when the tween reached its end in this step. It leaves done unset in that case, so
// that an earlier completion of the same pass can still kill the tween.
bool Tweens::step(Record& r, float scaled, float real) {
    Entity* target = detail::resolve(r.setup.target);
    if (!target) {
        r.done = true;  // target gone: stop silently
        r.onComplete = nullptr;
        return false;
    }
    r.elapsed += r.realTime ? real : scaled;
    if (r.elapsed + kTimeEpsilon < r.delay) return false;
    if (!r.started) {
        r.started = true;
        // Read once the delay is over, not at creation, so the tween sets off from wherever the
        // target has got to by then.
        r.from = tween_target::read(*target, r.setup.property);
    }
    // Elapsed time includes the delay, which is taken off here. The tolerance lets a sum of
    // 0.4999999 complete a duration of 0.5.
    const double active = r.elapsed - r.delay + kTimeEpsilon;
    // Goes straight to the end value and finishes whatever the loop count is, which also keeps the
    // division below from dividing by zero.
    if (r.setup.duration <= 0) {
        apply(r, 1);
        return true;
    }
    const double cycles = active / r.setup.duration;
    if (r.loops > 0 && cycles >= r.loops) {
        // Each second ping-pong cycle runs backwards, so an even count finishes on the start
        // value: 2 loops end at t = 0, 3 loops at t = 1.
        const bool endsBackward = r.loopType == LoopType::PingPong && r.loops % 2 == 0;
        apply(r, endsBackward ? 0.f : 1.f);
        return true;
    }
    // k is the number of finished cycles and the fraction is the progress in the current one. At
    // 1.25 cycles t is 0.25, and ping-pong turns it into 0.75 because cycle 1 runs backwards.
    const double k = std::floor(cycles);
    float t = static_cast<float>(cycles - k);
    if (r.loopType == LoopType::PingPong && static_cast<long long>(k) % 2 == 1) t = 1 - t;
    apply(r, t);
    return false;
}

void Tweens::advance(float scaled, float real) {
    // Tweens started since the last pass get their first step now, while those started by a
    // completion below wait in incoming_ for the next pass.
    for (Record& r : incoming_) active_.push_back(std::move(r));
    incoming_.clear();
    walking_ = true;
    // Step every tween first, then complete those that ended, in the order they ended: one
    // long frame runs the completions in the same order as many short ones.
    endings_.clear();
    worldSpace_.clear();
    auto stepAndNote = [&](std::size_t i) {
        Record& r = active_[i];
        if (!step(r, scaled, real)) return;
        // An endless tween ends only when its duration is 0 or less, so loops is positive wherever
        // it is multiplied.
        const double length =
            r.setup.duration <= 0 ? 0.0 : static_cast<double>(r.setup.duration) * r.loops;
        const double overdue = r.elapsed - r.delay - length;
        const double frame = r.realTime ? real : scaled;
        // The point in this frame at which the tween ended, as a fraction, so real and scaled
        // tweens can be compared. A 0.5 s tween at 0.53 s after a step of 0.1 s is 0.03 overdue
        // and gets 0.7.
        const double at = frame > 0 ? 1 - overdue / frame : 0;
        endings_.push_back({std::clamp(at, 0.0, 1.0), i});
    };
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Record& r = active_[i];
        if (r.done) continue;
        if (isWorldSpace(r.setup.property))
            worldSpace_.push_back({depthOf(r.setup.target), i});
        else
            stepAndNote(i);
    }
    // World-space tweens go last, parents before children, so that nothing stepped after them
    // in this pass moves a parent and carries the child off the world value just written.
    std::sort(worldSpace_.begin(), worldSpace_.end(), [](const Deferred& a, const Deferred& b) {
        // At equal depth the tweens keep their starting order, so of two that write the same value
        // the later one wins.
        return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
    });
    for (const Deferred& d : worldSpace_) stepAndNote(d.index);
    // Sorted after both stepping rounds, so world-space tweens take their place among the others
    // by time and not by when they were stepped.
    std::sort(endings_.begin(), endings_.end(), [](const Ending& a, const Ending& b) {
        return a.at != b.at ? a.at < b.at : a.index < b.index;
    });
    for (const Ending& ending : endings_) {
        // Tweens started by an action go to incoming_, so starting one does not reallocate active_
        // under this reference.
        Record& r = active_[ending.index];
        if (r.done) continue;  // killed by an earlier completion of this pass
        // Set before the action runs, so inside it the tween already reads as not running and
        // kill() does not count it.
        r.done = true;
        // Move the action out first: it may kill or start tweens, or load a scene.
        auto action = std::move(r.onComplete);
        r.onComplete = nullptr;
        // A target destroyed by an earlier completion ends its tweens silently.
        if (action && detail::resolve(r.setup.target)) {
            // Tweens and timers that the action starts read this cause and so are marked like the
            // tween that led to them.
            const player_cause::Scope cause(r.byPlayer);
            action();
        }
    }
    walking_ = false;
    // remove_if keeps the order of the survivors, which the ties broken by index above depend on.
    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [](const Record& r) { return r.done; }),
        active_.end());
}

// Drops the records without running any onComplete; handles to them then find nothing.
void Tweens::clear() {
    active_.clear();
    incoming_.clear();
}

// Records pass from incoming_ to active_, so both lists need the room.
void Tweens::reserve(std::size_t n) {
    active_.reserve(n);
    incoming_.reserve(n);
}

namespace tween {
namespace {
// Facility, jump settings and runBackFromEnd stay at the defaults of Setup.
TweenHandle startOn(Entity& target, TweenProperty p, std::uint8_t axes, Vec3 to, float seconds) {
    Tweens::Setup setup;
    setup.target = target.ref();
    setup.property = p;
    setup.axes = axes;
    setup.to = to;
    setup.duration = seconds;
    return World::get().tweens().start(setup);
}
}  // namespace

TweenHandle move(GameObject& t, Vec3 to, float s) {
    return startOn(t, TweenProperty::Position, axis::All, to, s);
}
// The zeros for y and z never reach the object: the mask names only X, so apply() puts the current
// y and z back.
TweenHandle moveX(GameObject& t, float x, float s) {
    return startOn(t, TweenProperty::Position, axis::X, {x, 0, 0}, s);
}
TweenHandle moveY(GameObject& t, float y, float s) {
    return startOn(t, TweenProperty::Position, axis::Y, {0, y, 0}, s);
}
TweenHandle localMove(GameObject& t, Vec3 to, float s) {
    return startOn(t, TweenProperty::LocalPosition, axis::All, to, s);
}
// Works in the parent's space, so the object still follows its parent while it runs, unlike moveX,
// which holds a world coordinate.
TweenHandle localMoveX(GameObject& t, float x, float s) {
    return startOn(t, TweenProperty::LocalPosition, axis::X, {x, 0, 0}, s);
}
TweenHandle localMoveY(GameObject& t, float y, float s) {
    return startOn(t, TweenProperty::LocalPosition, axis::Y, {0, y, 0}, s);
}
TweenHandle rotate(GameObject& t, Vec3 e, float s) {
    return startOn(t, TweenProperty::Rotation, axis::All, e, s);
}
TweenHandle localRotate(GameObject& t, Vec3 e, float s) {
    return startOn(t, TweenProperty::LocalRotation, axis::All, e, s);
}
TweenHandle scale(GameObject& t, Vec3 to, float s) {
    return startOn(t, TweenProperty::LocalScale, axis::All, to, s);
}
// The same factor goes to all three axes, z included.
TweenHandle scale(GameObject& t, float u, float s) {
    return startOn(t, TweenProperty::LocalScale, axis::All, {u, u, u}, s);
}
TweenHandle scaleX(GameObject& t, float x, float s) {
    return startOn(t, TweenProperty::LocalScale, axis::X, {x, 0, 0}, s);
}
TweenHandle scaleY(GameObject& t, float y, float s) {
    return startOn(t, TweenProperty::LocalScale, axis::Y, {0, y, 0}, s);
}
// Builds its own Setup because startOn() takes no height or number of hops. The target is a local
// position, reached exactly at the end.
TweenHandle localJump(GameObject& t, Vec3 to, float height, int jumps, float seconds) {
    Tweens::Setup setup;
    setup.target = t.ref();
    setup.property = TweenProperty::LocalJump;
    setup.to = to;
    setup.duration = seconds;
    setup.jumpHeight = height;
    setup.jumps = jumps;
    return World::get().tweens().start(setup);
}
// The amount travels in x. The mask has no effect here, since apply() looks at axes only for
// transform properties.
TweenHandle fill(Image& t, float a, float s) {
    return startOn(t, TweenProperty::ImageFill, axis::X, {a, 0, 0}, s);
}
TweenHandle fade(Image& t, float a, float s) {
    return startOn(t, TweenProperty::ImageAlpha, axis::X, {a, 0, 0}, s);
}
TweenHandle fade(SpriteRenderer& t, float a, float s) {
    return startOn(t, TweenProperty::SpriteAlpha, axis::X, {a, 0, 0}, s);
}
TweenHandle fade(Text& t, float a, float s) {
    return startOn(t, TweenProperty::TextAlpha, axis::X, {a, 0, 0}, s);
}
TweenHandle volume(AudioSource& t, float v, float s) {
    return startOn(t, TweenProperty::Volume, axis::X, {v, 0, 0}, s);
}
// Matches the object itself as target, so fades and fills running on its components go on. Returns
// how many tweens were stopped; their onComplete is not run.
int kill(GameObject& target) {
    return World::get().tweens().kill(target.ref());
}
// The counterpart for fill, fade and volume tweens, whose target is the component and not its
// object.
int kill(Component& target) {
    return World::get().tweens().kill(target.ref());
}
}  // namespace tween

}  // namespace rt
