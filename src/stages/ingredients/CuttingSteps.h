#pragma once
// The cutting panel of a fruit-processing scene: the basket tips over the cutter, eight pieces
// jump in and start moving as each lands, the basket leaves, the pieces turn into their cut
// look while the puree fades in, and the cutting-done button wipes over to the cream panel.
#include "engine/Sequence.h"
#include "stages/ingredients/FruitStage.h"

namespace cutting_steps {

// After the basket's move over the cutter (contact row "basket" onto "Wash Container").
void basketOnCutter(const FruitStage& stage, const Carried& basket);
// The cutting-done button.
void cutDone(const FruitStage& stage);

}  // namespace cutting_steps
