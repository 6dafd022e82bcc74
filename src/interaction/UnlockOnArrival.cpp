/*
 * Compares a position with a target each frame and, on a match, unlocks a button and switches
 * itself off.
 */
#include "interaction/UnlockOnArrival.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace {

constexpr float kArrived = 1e-3f;  // world units

}  // namespace

void UnlockOnArrival::update() {
    rt::GameObject* thing = rt::need(watched, "UnlockOnArrival.watched");
    rt::Button* b = rt::need(button, "UnlockOnArrival.button");
    // A missing reference ends the watch and leaves the button as it was.
    if (!thing || !b) {
        setEnabled(false);
        return;
    }
    const rt::Vec3 at = thing->transform().position();
    // Depth is not compared, so z may differ.
    if (std::fabs(at.x - arriveAt.x) > kArrived || std::fabs(at.y - arriveAt.y) > kArrived) return;
    b->interactable = true;
    setEnabled(false);
}
