#include "interaction/HintHand.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "interaction/CarryToDrop.h"
#include "interaction/Drag.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kStillWithin = 0.005f;  // world units a standing target may shift in a frame
constexpr float kGhostIn = 0.15f;       // of the glide, the copy fades in

// The scene's one turn. Every ready hand bids in its update; the earliest shown of the bids
// of one frame holds the turn in the next. A hand never draws before it has held the turn, so
// a hand that has just been shown waits a frame, and two hands never draw in the same frame.
struct Turns {
    const rt::World* world = nullptr;
    std::uint64_t frame = 0;
    rt::Handle<HintHand> holder;  // draws this frame
    rt::Handle<HintHand> best;    // the earliest shown bid of this frame
    std::uint64_t bestTicket = 0;
};
Turns turns;
std::uint64_t lastTicket = 0;

void syncTurns(const rt::World& world) {
    const std::uint64_t frame = world.time().frameCount;
    if (turns.world == &world && turns.frame == frame) return;
    turns.holder = turns.world == &world ? turns.best : rt::Handle<HintHand>{};
    turns.best.reset();
    turns.world = &world;
    turns.frame = frame;
}

// The picture of a thing: its own, else its first active descendant's.
struct Picture {
    rt::Sprite sprite;
    rt::Rect box;  // world
};
bool pictureOf(const rt::GameObject& o, Picture& out) {
    if (const auto* img = o.getComponent<rt::Image>(); img && img->enabled()) {
        out = {img->sprite, img->bounds()};
        return true;
    }
    if (const auto* s = o.getComponent<rt::SpriteRenderer>(); s && s->enabled()) {
        out = {s->sprite, s->bounds()};
        return true;
    }
    for (const rt::Transform* child : o.transform().children())
        if (child->gameObject().activeSelf() && pictureOf(child->gameObject(), out)) return true;
    return false;
}

}  // namespace

HintGesture HintHand::shownGesture() const {
    if (gesture != HintGesture::Auto) return gesture;
    return from == to ? HintGesture::Tap : HintGesture::Drag;
}

HintHand* HintHand::current(const rt::World& world) {
    if (turns.world != &world) return nullptr;
    // Asked before the hands' updates of this frame: last frame's bid holds the turn next.
    HintHand* h = (turns.frame == world.time().frameCount ? turns.holder : turns.best).get();
    return h && h->isActiveAndEnabled() ? h : nullptr;
}

void HintHand::findChildren() {
    for (rt::Transform* child : transform().children()) {
        const std::string& name = child->gameObject().name();
        if (!ripple && name.ends_with(kRippleSuffix)) ripple = &child->gameObject();
        if (!ghost && name.ends_with(kGhostSuffix)) ghost = &child->gameObject();
    }
}

void HintHand::onEnable() {
    findChildren();
    ticket_ = ++lastTicket;
    cycleTime_ = 0;
    nudgeLeft_ = 0;
    settled_ = 0;
    thingStill_ = 0;
    thingWait_ = 0;
    shown_ = false;
    if (rt::GameObject* t = target.get()) targetAt_ = t->transform().position();
    if (shownGesture() != HintGesture::Path) transform().setLocalPosition(from);
    // Drawn once it holds the turn.
    transform().setLocalScale({0, 0, 1});
    if (rt::GameObject* r = ripple.get()) r->setActive(false);
    if (rt::GameObject* g = ghost.get()) g->setActive(false);
}

void HintHand::nudge() {
    nudgeLeft_ = static_cast<float>(kNudgeCycles) * std::max(0.05f, glideSeconds + restSeconds);
    cycleTime_ = 0;
    startGlide();
}

rt::Vec3 HintHand::pointAt() const {
    if (const rt::GameObject* c = carried_.get()) return c->transform().position();
    if (const rt::Transform* parent = transform().parent()) {
        if (shownGesture() == HintGesture::Path) return transform().position();
        return parent->transformPoint(from);
    }
    return transform().position();
}

bool HintHand::waitsForTarget(float dt) {
    if (!target.ref().serial) return false;
    const rt::GameObject* t = target.get();
    if (!t || !t->activeInHierarchy()) {
        settled_ = 0;
        return true;
    }
    const rt::Vec3 at = t->transform().position();
    const bool still = std::hypot(at.x - targetAt_.x, at.y - targetAt_.y) <= kStillWithin;
    targetAt_ = at;
    settled_ = still ? settled_ + dt : 0;
    return settled_ < kSettleSeconds;
}

// While the child carries the thing, the hand rests: the child is doing what it shows.
bool HintHand::thingInHand() const {
    const rt::GameObject* c = carried_.get();
    if (!c) return false;
    if (const Drag* d = c->getComponent<Drag>(); d && d->isColide) return true;
    const auto* t = c->getComponent<CarryToDrop>();
    return t && t->carried();
}

rt::GameObject* HintHand::findThing() const {
    if (thing.ref().serial) {
        rt::GameObject* t = thing.get();
        return t && t->activeInHierarchy() ? t : nullptr;
    }
    const rt::Transform* parent = transform().parent();
    if (!parent) return nullptr;
    const rt::Vec3 start = parent->transformPoint(from);
    rt::GameObject* found = nullptr;
    float nearest = 1e9f;
    for (rt::BoxCollider2D* c : world().findObjectsOfType<rt::BoxCollider2D>()) {
        rt::GameObject& o = c->gameObject();
        if (!o.getComponent<Drag>() && !o.getComponent<CarryToDrop>()) continue;
        if (!c->worldBounds().contains({start.x, start.y})) continue;
        const rt::Vec3 at = o.transform().position();
        const float far = std::hypot(at.x - start.x, at.y - start.y);
        if (far < nearest) nearest = far, found = &o;
    }
    return found;
}

// A drag hint starts once its thing is there and stands still (a tray that has slid in); one
// whose thing does not come shows its gesture alone after a while.
bool HintHand::waitsForThing(float dt) {
    if (shown_ || shownGesture() != HintGesture::Drag || !carries) return false;
    const rt::GameObject* t = findThing();
    if (!t) {
        thingStill_ = 0;
        thingWait_ += dt;
        return thingWait_ < kThingWaitSeconds;
    }
    const rt::Vec3 at = t->transform().position();
    const bool still =
        t == waitedThing_.get() && std::hypot(at.x - thingAt_.x, at.y - thingAt_.y) <= kStillWithin;
    waitedThing_ = const_cast<rt::GameObject*>(t);
    thingAt_ = at;
    thingStill_ = still ? thingStill_ + dt : 0;
    return thingStill_ < kSettleSeconds;
}

bool HintHand::holdsTurn() {
    syncTurns(world());
    if (!turns.best || ticket_ < turns.bestTicket) {
        turns.best = this;
        turns.bestTicket = ticket_;
    }
    return turns.holder.get() == this;
}

void HintHand::update() {
    const float dt = time().deltaTime;
    const bool wasShown = shown_;
    // A hand that is its own picture is hidden by hiding that picture (as a stage may do).
    const auto* own = gameObject().getComponent<rt::Image>();
    const bool pictureShown = !own || own->enabled();
    // Both are asked every frame: each keeps its own clock.
    const bool forTarget = waitsForTarget(dt);
    const bool forThing = waitsForThing(dt);
    const bool waits = forTarget || forThing;
    shown_ = !waits && pictureShown && !thingInHand() && holdsTurn();
    if (!shown_) {
        // Waiting for its target or its turn: hidden, ready to start from the beginning.
        cycleTime_ = 0;
        nudgeLeft_ = 0;
        if (shownGesture() != HintGesture::Path) transform().setLocalPosition(from);
        transform().setLocalScale({0, 0, 1});
        if (rt::GameObject* r = ripple.get()) r->setActive(false);
        if (rt::GameObject* g = ghost.get()) g->setActive(false);
        return;
    }
    const float cycle = std::max(0.05f, glideSeconds + restSeconds);
    if (!wasShown) {
        // Drawn above what its parent holds: the thing it points at is often a sibling.
        transform().setAsLastSibling();
        cycleTime_ = 0;
        startGlide();
    } else {
        cycleTime_ += dt;
        if (cycleTime_ >= cycle) {
            while (cycleTime_ >= cycle) cycleTime_ -= cycle;
            startGlide();
        }
    }
    nudgeLeft_ = std::max(0.f, nudgeLeft_ - dt);
    const float size = nudgeLeft_ > 0 ? kNudgeGrowth : 1.f;
    const float t = std::clamp(cycleTime_ / std::max(0.01f, glideSeconds), 0.f, 1.f);
    switch (shownGesture()) {
        case HintGesture::Tap:
            showTap(t, size);
            break;
        case HintGesture::Path:
            transform().setLocalScale({size, size, 1});
            break;
        default:
            showDrag(t, size);
            break;
    }
}

// At the start of every glide: what the hand carries, and the copy of it under the hand.
void HintHand::startGlide() {
    rt::GameObject* g = ghost.get();
    if (shownGesture() != HintGesture::Drag || !carries) {
        carried_.reset();
        if (g) g->setActive(false);
        return;
    }
    const rt::Transform* parent = transform().parent();
    if (!parent) return;
    const rt::Vec3 start = parent->transformPoint(from);
    rt::GameObject* found = findThing();
    // Nothing under `from` just now (the thing gliding home after a drop elsewhere): the hand
    // keeps carrying what it carried, from where it took it.
    const bool again = !found && carried_;
    if (again) found = carried_.get();
    Picture picture;
    if (!found || !found->activeInHierarchy() || !pictureOf(*found, picture)) {
        carried_.reset();
        if (g) g->setActive(false);
        return;
    }
    carried_ = found;
    rt::Image* img = g ? g->getComponent<rt::Image>() : nullptr;
    if (!img) return;
    // The copy's size and place in the parent's units: the hand itself is at size 1 here.
    const rt::Vec3 scale = parent->lossyScale();
    const float sx = std::max(1e-6f, std::fabs(scale.x)), sy = std::max(1e-6f, std::fabs(scale.y));
    img->sprite = picture.sprite;
    img->size = {2 * picture.box.half.x / sx, 2 * picture.box.half.y / sy};
    img->raycastTarget = false;
    if (!again) {
        const rt::Vec3 centre =
            parent->inverseTransformPoint({picture.box.center.x, picture.box.center.y, start.z});
        ghostOffset_ = centre - from;
        ghostOffset_.z = 0;
    }
    g->transform().setLocalPosition(ghostOffset_);
    g->transform().setLocalScale({1, 1, 1});
    g->setActive(true);
}

void HintHand::showDrag(float t, float size) {
    transform().setLocalPosition(rt::lerp(from, to, rt::ease(rt::Ease::InOutSine, t)));
    transform().setLocalScale({size, size, 1});
    if (rt::GameObject* r = ripple.get()) r->setActive(false);
    placeGhost(t);
}

// The copy fades in as the glide starts and out while the hand rests on the target.
void HintHand::placeGhost(float t) {
    rt::GameObject* g = ghost.get();
    if (!g || !g->activeSelf()) return;
    float fade = std::clamp(t / kGhostIn, 0.f, 1.f);
    if (t >= 1 && restSeconds > 0)
        fade = 1 - std::clamp((cycleTime_ - glideSeconds) / restSeconds, 0.f, 1.f);
    if (auto* img = g->getComponent<rt::Image>()) img->color = {1, 1, 1, kGhostAlpha * fade};
}

// The press goes down and up in the first part of the cycle; the ripple starts at the lowest
// point and rings out over the rest of it.
void HintHand::showTap(float t, float size) {
    transform().setLocalPosition(from);
    const float press = std::clamp(t / kPressFraction, 0.f, 1.f);
    const float hand = 1 - kPressDepth * std::sin(kPi * press);
    transform().setLocalScale({hand * size, hand * size, 1});
    if (rt::GameObject* g = ghost.get()) g->setActive(false);
    rt::GameObject* r = ripple.get();
    if (!r) return;
    const float ring = (t - kPressFraction / 2) / (1 - kPressFraction / 2);
    const bool ringing = ring > 0 && ring < 1;
    r->setActive(ringing);
    if (!ringing) return;
    // The ripple is a child of the hand: undo the hand's own press so the ring only grows.
    const float ringSize = (0.4f + (kRippleGrowth - 0.4f) * ring) / hand;
    r->transform().setLocalScale({ringSize, ringSize, 1});
    if (auto* img = r->getComponent<rt::Image>()) img->color.a = 0.9f * (1 - ring);
}
