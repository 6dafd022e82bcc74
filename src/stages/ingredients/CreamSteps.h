#pragma once
// The cream panel of a fruit-processing scene: the milk arrives and pours into the jar, then
// the essence; the cream fades in, ribbons play and the cream-done button shows.
#include "engine/Sequence.h"
#include "stages/ingredients/FruitStage.h"

namespace cream_steps {

// The milk drives in; it can then be dragged.
void milkArrives(const FruitStage& stage, rt::Sequence& chain);
// After the milk's move over the jar (contact row "Milk" onto "Container").
void milkPours(const FruitStage& stage, const Carried& milk);
// After the essence's move over the jar (contact row "Essence" onto "Container").
void essencePours(const FruitStage& stage, const Carried& essence);

}  // namespace cream_steps
