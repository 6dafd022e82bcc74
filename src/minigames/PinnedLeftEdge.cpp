/*
 * Records the sprite's left edge once in start(), then recomputes the centre's x from it each
 * frame, overwriting whatever else moved x.
 */
#include "minigames/PinnedLeftEdge.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

void PinnedLeftEdge::start() {
    if (const auto* sprite = gameObject().getComponent<rt::SpriteRenderer>())
        leftEdge_ = transform().localPosition().x - sprite->size.x / 2;
    pin();
}

void PinnedLeftEdge::update() {
    pin();
}

void PinnedLeftEdge::pin() {
    const auto* sprite = gameObject().getComponent<rt::SpriteRenderer>();
    if (!sprite) return;
    rt::Vec3 p = transform().localPosition();
    // An edge at -2 and a width of 3 put the centre at -0.5.
    p.x = leftEdge_ + std::max(0.f, sprite->size.x) / 2;
    transform().setLocalPosition(p);
}
