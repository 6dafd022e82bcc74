/*
 * Runs a wait, a move and a swap of two objects as one sequence.
 */
#include "interaction/JumpInto.h"

#include "engine/Sequence.h"
#include "engine/Transform.h"

void JumpInto::Jump() {
    rt::GameObject* in = into.get();
    if (!in) return;
    rt::Sequence(gameObject())
        .wait(delay)
        .move(gameObject(), in->transform().position(), seconds)
        .call([self = rt::Handle<rt::GameObject>(&gameObject()), target = into] {
            // The target is looked up afresh, since it may have gone during the wait and the move.
            rt::GameObject* pieces = target.get();
            if (!pieces) return;  // nothing to show in their place: these stay in sight
            if (rt::GameObject* o = self.get()) o->setActive(false);
            pieces->setActive(true);
        })
        .start();
}
