/*
 * Appends the swap of two panels to a caller's chain, between filling and emptying the CutScene
 * image.
 */
#include "stages/ingredients/PanelTransition.h"

#include "runtime/Image.h"

namespace fruit_stage {

void panelTransition(const FruitStage& stage, rt::Sequence& chain, float seconds,
                     const FruitStage::Object& from, const FruitStage::Object& to) {
    auto swap = stage.then([from, to](const FruitStage& s) {
        s.setActive(from, false, "panel");
        s.setActive(to, true, "panel");
    });
    rt::Image* wipe = stage.component<rt::Image>(stage.record().CutScene, "CutScene", "image");
    if (!wipe) {
        // Without the image the swap still joins the chain, so later steps find the right panel
        // active.
        chain.call(swap);
        return;
    }
    chain.fill(*wipe, 1, seconds).call(swap).fill(*wipe, 0, seconds);
}

}  // namespace fruit_stage
