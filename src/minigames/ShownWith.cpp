/*
 * Checks the panels every frame but calls setActive on the target only when the answer changes.
 */
#include "minigames/ShownWith.h"

void ShownWith::update() {
    rt::GameObject* t = target.get();
    if (!t) return;
    bool any = false;
    for (const auto& p : panels)
        if (const rt::GameObject* o = p.get(); o && o->activeInHierarchy()) any = true;
    if (t->activeSelf() != any) t->setActive(any);
}
