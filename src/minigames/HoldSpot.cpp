/*
 * Adds up the time a finger stays down and turns it into a scale and a number of finished
 * portions. The pointer events only set or clear down_; update() does the counting, the spreading
 * and the reports to the task.
 */
#include "minigames/HoldSpot.h"

#include <algorithm>

#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "minigames/Gesture.h"

void HoldSpot::awake() {
    // The spread is measured from this scale, not from the one update() keeps changing.
    restScale_ = transform().localScale();
}

void HoldSpot::onPointerDown(const rt::PointerEvent& /*event*/) {
    if (portions_ >= presses || !gesture::earlierDone(task, firstTouch)) return;
    down_ = true;
}

void HoldSpot::onPointerUp(const rt::PointerEvent& /*event*/) {
    down_ = false;
}

void HoldSpot::update() {
    // A quick tap can go down and up within one frame: the finger has to be there still.
    if (down_ && !world().input().pointerHeld()) down_ = false;
    if (!down_ || portions_ >= presses) return;
    // The cap keeps a long last frame from spreading the thing past its full size.
    held_ = std::min(seconds, held_ + time().deltaTime);
    const float t = held_ / std::max(0.01f, seconds);
    const rt::Vec3 full{restScale_.x * spread.x, restScale_.y * spread.y, restScale_.z * spread.z};
    transform().setLocalScale(rt::lerp(restScale_, full, t));
    // With 3 presses over 1.2 s, 0.8 s held gives 2 portions; the small addition keeps a rounded
    // 1.99999 from being cut to 1.
    const int reached =
        std::min(presses, static_cast<int>(t * static_cast<float>(presses) + 1e-4f));
    // One long frame can complete several portions, and each must report its own touch.
    while (portions_ < reached) {
        ++portions_;
        const auto k = static_cast<std::size_t>(portions_);
        if (k < looks.size()) gesture::swap(looks[k - 1], looks[k]);
        if (onPress) onPress();
        if (portions_ == presses) {
            down_ = false;
            if (auto* c = gameObject().getComponent<rt::BoxCollider2D>()) c->setEnabled(false);
        }
        if (auto* tk = rt::need(task, "HoldSpot.task")) tk->Done(firstTouch + portions_ - 1);
    }
}
