/*
 * Does all its work in the first update, moving the listed objects themselves and skipping missing
 * ones.
 */
#include "minigames/TakesOver.h"

#include "engine/Ref.h"
#include "engine/Transform.h"

void TakesOver::update() {
    if (done_) return;
    // Set before the lookup, so a missing dish is not retried.
    done_ = true;
    rt::GameObject* dish = rt::need(into, "TakesOver.into");
    if (!dish) return;
    for (const Thing& t : things) {
        rt::GameObject* o = rt::need(t.thing, "TakesOver.things");
        if (!o) continue;
        o->transform().setParent(&dish->transform(), false);
        o->transform().setLocalPosition(t.at);
    }
}
