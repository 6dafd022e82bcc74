#include "minigames/PourSpot.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "interaction/Drag.h"
#include "minigames/Gesture.h"

void PourSpot::awake() {
    restTurn_ = transform().localEulerAngles().z;
    if (const rt::GameObject* f = fill.get()) fillScale_ = f->transform().localScale();
}

bool PourSpot::aboveTarget() const {
    const rt::GameObject* target = over.get();
    const auto* box = target ? target->getComponent<rt::BoxCollider2D>() : nullptr;
    if (!box) return false;
    const rt::Rect r = box->worldBounds();
    const rt::Vec3 at = transform().position();
    const float dy = at.y - r.center.y;
    return std::fabs(at.x - r.center.x) <= r.half.x + 0.6f && dy >= 0 && dy <= height;
}

void PourSpot::update() {
    if (done_) return;
    const Drag* drag = gameObject().getComponent<Drag>();
    const bool carried = drag && drag->enabled() && drag->isColide;
    const bool pour = carried && aboveTarget() && gesture::earlierDone(task, touch);
    if (pour && !pouring_ && onPour) onPour();
    pouring_ = pour;
    if (rt::GameObject* s = stream.get()) s->setActive(pour);
    // Tips towards the target (the spout leans left on the right of it, and the other way).
    const rt::GameObject* target = over.get();
    // Picked up on the target's left, it leans right, and the other way; where it was picked
    // up, not where the finger is now (over the middle it would flip from side to side).
    const float from = drag ? drag->originalPosition.x : transform().position().x;
    const float side = target && target->transform().position().x > from ? 1.f : -1.f;
    const float want = restTurn_ + (pour ? side * tilt : 0);
    const float now = transform().localEulerAngles().z;
    const float dt = time().deltaTime;
    const float turn = now + (want - now) * std::min(1.f, dt * 10);
    transform().setLocalEulerAngles({0, 0, turn});
    if (rt::GameObject* s = stream.get()) {
        // Straight down from the spout, whatever the bottle's lean.
        const float half = 0.75f;  // world units: half the stream's length
        s->transform().setEulerAngles({0, 0, 0});
        s->transform().setPosition(transform().transformPoint(spout) + rt::Vec3{0, -half, 0});
    }
    if (!pour) return;
    poured_ = std::min(seconds, poured_ + dt);
    if (rt::GameObject* f = fill.get()) {
        f->setActive(true);
        const float t = std::max(0.05f, poured_ / std::max(0.01f, seconds));
        f->transform().setLocalScale({fillScale_.x * t, fillScale_.y * t, fillScale_.z});
    }
    if (poured_ >= seconds) finish();
}

void PourSpot::finish() {
    done_ = true;
    pouring_ = false;
    if (rt::GameObject* s = stream.get()) s->setActive(false);
    rt::Vec3 home = transform().position();
    if (auto* drag = gameObject().getComponent<Drag>()) {
        drag->isColide = false;  // taken from the finger: the coming release does nothing
        drag->setEnabled(false);
        home = drag->originalPosition;
    }
    if (auto* c = gameObject().getComponent<rt::BoxCollider2D>()) c->setEnabled(false);
    rt::GameObject& self = gameObject();
    rt::Sequence(self).localRotate(self, {0, 0, restTurn_}, 0.25f).move(self, home, 0.45f).start();
    if (auto* t = rt::need(task, "PourSpot.task")) t->Done(touch);
}
