/*
 * Sets local x by the image's fill, so from 0 to 400 a fill of 0.25 gives 100.
 */
#include "scenes/friend/FollowFill.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

void FollowFill::update() {
    const rt::Image* b = bar.get();
    if (!b) return;
    rt::Vec3 at = transform().localPosition();
    at.x = left + (right - left) * b->fillAmount();
    transform().setLocalPosition(at);
}
