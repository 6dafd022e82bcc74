/*
 * Measures each stroke in a straight line from its start, so rubbing within a shorter span counts
 * nothing. One long drag can give several strokes, and taken_ outlives a release.
 */
#include "minigames/SwipeSpot.h"

#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "minigames/Gesture.h"

void SwipeSpot::onPointerDown(const rt::PointerEvent& event) {
    if (taken_ >= swipes || !gesture::earlierDone(task, firstTouch)) return;
    down_ = true;
    strokeStart_ = event.world;
}

void SwipeSpot::onPointerDrag(const rt::PointerEvent& event) {
    if (!down_) return;
    const rt::Vec3 at = event.world;
    const rt::Vec3 d = at - strokeStart_;
    if (std::hypot(d.x, d.y) < distance) return;
    strokeStart_ = at;  // the next stroke starts where this one ended
    ++taken_;
    const auto k = static_cast<std::size_t>(taken_);
    // Strokes beyond the end of looks still count but leave the last look in place.
    if (k < looks.size()) gesture::swap(looks[k - 1], looks[k]);
    if (onSwipe) onSwipe();
    if (taken_ == swipes) {
        // Ends the press here, or the same drag could go on counting past swipes.
        down_ = false;
        if (auto* c = gameObject().getComponent<rt::BoxCollider2D>()) c->setEnabled(false);
        gesture::swap(conceal, reveal);
    }
    if (auto* t = rt::need(task, "SwipeSpot.task")) t->Done(firstTouch + taken_ - 1);
}

void SwipeSpot::onPointerUp(const rt::PointerEvent& /*event*/) {
    down_ = false;
}
