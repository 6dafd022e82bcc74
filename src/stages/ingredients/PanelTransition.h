#pragma once
// The wipe between two panels of a fruit-processing scene: the record's CutScene image fills
// over `seconds`, the panels swap under the full wipe, and it empties over `seconds` again.
// Without the wipe the panels swap at once.
#include "runtime/Sequence.h"
#include "stages/ingredients/FruitStage.h"

namespace fruit_stage {

void panelTransition(const FruitStage& stage, rt::Sequence& chain, float seconds,
                     const FruitStage::Object& from, const FruitStage::Object& to);

}  // namespace fruit_stage
