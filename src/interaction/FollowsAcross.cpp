/*
 * Copies only local x; y and z stay, and an empty leader leaves the object alone.
 */
#include "interaction/FollowsAcross.h"

#include "engine/Transform.h"

void FollowsAcross::follow() {
    const rt::GameObject* l = leader.get();
    if (!l) return;
    rt::Vec3 at = transform().localPosition();
    at.x = l->transform().localPosition().x;
    transform().setLocalPosition(at);
}
