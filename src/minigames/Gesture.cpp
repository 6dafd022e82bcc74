/*
 * Stateless helpers for the spots: finger position, touch order and a swap of two objects.
 */
#include "minigames/Gesture.h"

#include "runtime/GameObject.h"
#include "runtime/Runtime.h"

namespace gesture {

rt::Vec3 fingerWorld(const rt::Component& c) {
    rt::Runtime& rt = c.runtime();
    rt::Vec3 at = rt.screenToWorld(rt.input().pointerPosition());
    // Flattened to the z = 0 plane, so differences between two readings lie in x and y.
    at.z = 0;
    return at;
}

bool earlierDone(const rt::Handle<CookingTask>& task, int touch) {
    const CookingTask* t = task.get();
    if (!t) return true;
    // Touch 0 has nothing before it, so the loop is skipped and the answer is true.
    for (int k = 0; k < touch; ++k)
        if (!t->touchDone(k)) return false;
    return true;
}

void swap(const rt::Handle<rt::GameObject>& conceal, const rt::Handle<rt::GameObject>& reveal) {
    if (rt::GameObject* c = conceal.get()) c->setActive(false);
    if (rt::GameObject* r = reveal.get()) r->setActive(true);
}

}  // namespace gesture
