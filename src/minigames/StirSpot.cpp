/*
 * Adds up the angle the finger sweeps round this object's centre; progress, the sizes of mix and
 * conceal and the half-turn callback all follow from that sum. A press sets the starting angle,
 * drags add to the sum, and a release only sends the spoon home, so stirring may be spread over
 * several presses. Once the sum reaches the goal, done_ shuts out further stirring.
 */
#include "minigames/StirSpot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "minigames/Gesture.h"

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kDeadCentre = 0.15f;  // world units: a finger this near the centre turns nothing
}  // namespace

void StirSpot::awake() {
    if (const rt::GameObject* s = spoon.get()) spoonRest_ = s->transform().localPosition();
    if (const rt::GameObject* m = mix.get()) mixScale_ = m->transform().localScale();
    if (const rt::GameObject* c = conceal.get()) concealScale_ = c->transform().localScale();
}

void StirSpot::showProgress() {
    const float t = progress();
    if (rt::GameObject* m = mix.get()) {
        // done_ matters when turns is below 0.5: the stirring then ends before the first half
        // turn.
        m->setActive(halfTurns_ > 0 || done_);
        m->transform().setLocalScale(mixScale_ * (0.35f + 0.65f * t));
    }
    if (rt::GameObject* c = conceal.get()) {
        c->transform().setLocalScale(concealScale_ * (1 - 0.6f * t));
        if (done_) {
            c->setActive(false);
            // Full size is restored once hidden, so showing it again does not bring back a
            // shrunken object.
            c->transform().setLocalScale(concealScale_);
        }
    }
}

float StirSpot::progress() const {
    return std::clamp(travelled_ / (kTwoPi * std::max(0.1f, turns)), 0.f, 1.f);
}

float StirSpot::angleOfFinger(rt::Vec3 finger) const {
    const rt::Vec3 d = finger - transform().position();
    return std::atan2(d.y, d.x);
}

void StirSpot::onPointerDown(const rt::PointerEvent& event) {
    if (done_ || !gesture::earlierDone(task, touch)) return;
    stirring_ = true;
    lastAngle_ = angleOfFinger(event.world);
    // A glide still running from the last release would pull the spoon away from the finger.
    spoonGlide_.kill();
    moveSpoon(event.world);
}

void StirSpot::onPointerDrag(const rt::PointerEvent& event) {
    if (!stirring_ || done_) return;
    moveSpoon(event.world);
    const rt::Vec3 d = event.world - transform().position();
    // So close in, a tiny move swings the angle widely; lastAngle_ stays as it was until the
    // finger is further out.
    if (std::hypot(d.x, d.y) < kDeadCentre) return;
    const float a = std::atan2(d.y, d.x);
    // atan2 jumps at the half circle: going from 3.0 to -3.0 gives -6.0, which the wrap below
    // turns into about 0.28.
    float step = a - lastAngle_;
    while (step > kTwoPi / 2) step -= kTwoPi;
    while (step < -kTwoPi / 2) step += kTwoPi;
    lastAngle_ = a;
    travelled_ += std::fabs(step);
    const int halves = static_cast<int>(travelled_ / (kTwoPi / 2));
    if (halves > halfTurns_) {
        halfTurns_ = halves;
        if (onTurn) onTurn();
    }
    if (progress() < 1) {
        showProgress();
        return;
    }
    done_ = true;
    showProgress();
    onPointerUp(event);
    if (auto* t = rt::need(task, "StirSpot.task")) t->Done(touch);
}

void StirSpot::onPointerUp(const rt::PointerEvent& /*event*/) {
    stirring_ = false;
    if (rt::GameObject* s = spoon.get())
        spoonGlide_ = rt::Sequence(*s).localMove(*s, spoonRest_, 0.25f).start();
}

void StirSpot::moveSpoon(rt::Vec3 finger) {
    rt::GameObject* s = spoon.get();
    if (!s) return;
    rt::Vec3 d = finger - transform().position();
    d.x = std::clamp(d.x, -reach.x, reach.x);
    d.y = std::clamp(d.y, -reach.y, reach.y);
    const rt::Vec3 world = transform().position() + d;
    // The spoon's handle stands up out of the bowl: its picture's centre sits above the tip.
    rt::Vec3 local = transform().inverseTransformPoint(world);
    local.y += spoonRest_.y;
    local.z = spoonRest_.z;
    s->transform().setLocalPosition(local);
}
