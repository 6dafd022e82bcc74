/*
 * Holds two stateless helpers for the gesture spots, both of which accept empty handles.
 */
#include "minigames/Gesture.h"

#include "engine/GameObject.h"

namespace gesture {

bool earlierDone(const rt::Handle<CookingTask>& task, int touch) {
    const CookingTask* t = task.get();
    if (!t) return true;
    // Touch 0 has nothing before it, so the loop is skipped and it may start.
    for (int k = 0; k < touch; ++k)
        if (!t->touchDone(k)) return false;
    return true;
}

void swap(const rt::Handle<rt::GameObject>& conceal, const rt::Handle<rt::GameObject>& reveal) {
    if (rt::GameObject* c = conceal.get()) c->setActive(false);
    if (rt::GameObject* r = reveal.get()) r->setActive(true);
}

}  // namespace gesture
