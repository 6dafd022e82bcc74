/*
 * Building blocks from which the panel steps assemble their chains. Chain steps run long after
 * they were added, so callbacks go through then(), which looks the instance and record up again
 * instead of keeping references. Props and the wipe image are looked up while the chain is being
 * built, and a missing one changes what gets appended.
 */
#include "stages/ingredients/FruitStage.h"

#include <string>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/World.h"
#include "interaction/Drag.h"
#include "stages/ingredients/StrawberryWashing.h"

rt::Sequence FruitStage::chain() const {
    return rt::Sequence(owner_.gameObject());
}

std::function<void()> FruitStage::then(std::function<void(const FruitStage&)> action) const {
    // A FruitStage holds plain references, so it is not captured: the handle tells whether the
    // instance still exists, and a fresh stage is made for each run.
    return [self = rt::Handle<StrawberryWashing>(&owner_), action = std::move(action)] {
        StrawberryWashing* s = self.get();
        if (!s) return;
        if (Washingmanager* m = s->record()) action(FruitStage(*s, *m));
    };
}

void FruitStage::slideIn(rt::Sequence& chain, Field prop, float x, Field hint) const {
    rt::GameObject* o = (record_.*prop).need();
    if (!o) return;
    chain.localMoveX(*o, x, 1).call(then([prop, hint](const FruitStage& s) {
        // Drag and collider go on only after the one-second slide, so the prop cannot be picked up
        // while the chain is still moving it.
        const Washingmanager::Ref& held = s.record().*prop;
        (s.record().*hint).setActive(true);
        held.part<Drag>("Drag").setEnabled(true);
        held.part<rt::BoxCollider2D>("collider").setEnabled(true);
    }));
}

void FruitStage::panelTransition(rt::Sequence& chain, float seconds, const Object& from,
                                 const Object& to) const {
    // Both panel handles are copied, since the caller's references may be gone when the swap runs.
    auto swap = then([from, to](const FruitStage&) {
        Washingmanager::Ref(from, "Washingmanager.panel").setActive(false);
        Washingmanager::Ref(to, "Washingmanager.panel").setActive(true);
    });
    rt::Image* wipe = record_.CutScene.part<rt::Image>("image").need();
    if (!wipe) {
        chain.call(swap);
        return;
    }
    // With seconds = 0.8 the swap comes 0.8 s in, and the whole wipe takes 1.6 s.
    chain.fill(*wipe, 1, seconds).call(swap).fill(*wipe, 0, seconds);
}

namespace fruit_stage {

void setCanvasOrder(rt::GameObject& object, int order) {
    if (auto* canvas = object.getComponent<rt::Canvas>())
        canvas->sortingOrder = order;
    else
        object.world().log().info("missing reference: canvas of " + object.name());
}

void gatherFirst(const Washingmanager::Refs& pieces, rt::GameObject& parent) {
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (rt::GameObject* piece = pieces.at(k).need()) {
            piece->transform().setParent(&parent.transform(), true);
            // Each piece goes in front of the one before, so sibling order ends up reversed:
            // pieces 0, 1, 2 become 2, 1, 0.
            piece->transform().setAsFirstSibling();
        }
}

rt::GameObject* piece(const Washingmanager::Refs& list, std::size_t k) {
    if (k < list.size()) return list.at(k).need();
    return Washingmanager::Ref(list.name() + " piece " + std::to_string(k)).need();
}

}  // namespace fruit_stage
