/*
 * Decides from one press whether the thing flips, either during the drag or at release. Two
 * starting points are kept: flickFrom_ restarts whenever the flick takes too long, while pressAt_
 * stays put for the tap and slow drag tests. Both ways end in flip(), which runs once and reports
 * the touch when the animation lands.
 */
#include "minigames/FlickSpot.h"

#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "minigames/Gesture.h"

void FlickSpot::onPointerDown(const rt::PointerEvent& event) {
    if (flipped_ || !gesture::earlierDone(task, touch)) return;
    down_ = true;
    pressAt_ = event.world;
    flickFrom_ = pressAt_;
    pressTime_ = time().time;
}

void FlickSpot::onPointerDrag(const rt::PointerEvent& event) {
    if (!down_) return;
    const rt::Vec3 d = event.world - flickFrom_;
    if (time().time - pressTime_ > withinSeconds) {
        // Too slow for a flick: the flick's timing starts over from where the finger is now
        // (the drag as a whole still counts when the finger lets go).
        flickFrom_ = event.world;
        pressTime_ = time().time;
        return;
    }
    // The rise must be at least as large as the sideways movement, so a slanted stroke does not
    // count.
    if (d.y < rise || std::fabs(d.x) > d.y) return;
    flip();
}

void FlickSpot::onPointerUp(const rt::PointerEvent& event) {
    if (!down_) return;
    down_ = false;
    const rt::Vec3 d = event.world - pressAt_;
    const bool tap = std::hypot(d.x, d.y) <= tapSlop;
    // With dragRise 0.4, a release at (0.3, 0.5) from the press flips; one at (0.6, 0.5) went too
    // far sideways.
    const bool dragUp = d.y >= dragRise && std::fabs(d.x) <= d.y;
    if (tap || dragUp) flip();
}

void FlickSpot::flip() {
    // Clearing down_ makes the remaining drag and release events of this press do nothing, and
    // flipped_ refuses later presses.
    down_ = false;
    flipped_ = true;
    if (auto* c = gameObject().getComponent<rt::BoxCollider2D>()) c->setEnabled(false);
    if (onFlip) onFlip();
    rt::GameObject& self = gameObject();
    // Rest position and scale are read before anything moves, so the second half returns exactly
    // to them.
    const rt::Vec3 rest = transform().localPosition();
    const rt::Vec3 scale = transform().localScale();
    rt::Sequence(self)
        .localMove(self, rest + rt::Vec3{0, jumpHeight, 0}, kFlipSeconds / 2, rt::Ease::OutQuad)
        .with()
        .scale(self, {scale.x, -scale.y, scale.z}, kFlipSeconds / 2)
        .call([this] { gesture::swap(conceal, reveal); })
        .localMove(self, rest, kFlipSeconds / 2, rt::Ease::InQuad)
        .with()
        .scale(self, scale, kFlipSeconds / 2)
        .call([this] {
            if (auto* t = rt::need(task, "FlickSpot.task")) t->Done(touch);
        })
        .start();
}
