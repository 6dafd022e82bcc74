/*
 * Counts taps up to `taps`; each accepted press restarts the squash, swaps the look, runs onTap,
 * then reports to the task.
 */
#include "minigames/TapSpot.h"

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

void TapSpot::awake() {
    restScale_ = transform().localScale();
}

void TapSpot::onPointerDown(const rt::PointerEvent& /*event*/) {
    if (taken_ >= taps) return;
    ++taken_;
    squash_.kill();  // only its own: other sequences on this object go on
    // A squash killed midway leaves the scale in between, so the new one must start from rest or
    // quick taps would add up.
    transform().setLocalScale(restScale_);
    squash_ = rt::Sequence(gameObject())
                  .scale(gameObject(), restScale_ * 1.12f, 0.08f)
                  .scale(gameObject(), restScale_, 0.12f)
                  .start();
    const auto k = static_cast<std::size_t>(taken_);
    if (k < looks.size()) {
        if (rt::GameObject* before = looks[k - 1].get()) before->setActive(false);
        if (rt::GameObject* after = looks[k].get()) after->setActive(true);
    }
    if (onTap) onTap();
    if (taken_ == taps) {
        if (auto* c = gameObject().getComponent<rt::BoxCollider2D>()) c->setEnabled(false);
        if (rt::GameObject* c = conceal.get()) c->setActive(false);
        if (rt::GameObject* r = reveal.get()) r->setActive(true);
    }
    // With firstTouch 3 and taps 2, the calls are Done(3), then Done(4).
    if (auto* t = rt::need(task, "TapSpot.task")) t->Done(firstTouch + taken_ - 1);
}
