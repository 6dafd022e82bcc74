#pragma once
// The washing panel of a fruit-processing scene: the trolley and the net arrive, the net takes
// the fruit off the trolley (eight washing jumps) and soaks it in the tub (eight soaking
// jumps), and the wash-done button wipes over to the cutting panel, where the basket arrives.
#include "engine/Sequence.h"
#include "stages/ingredients/FruitStage.h"

namespace washing_steps {

// Scene start: the trolley rolls in, then the net; the net can then be dragged.
void arrival(const FruitStage& stage);
// After the net's snap onto the trolley (contact row "net" onto "Trolley").
void netOnTrolley(const FruitStage& stage, const Carried& net);
// After the net's move over the tub (contact row "net" onto "container").
void netInContainer(const FruitStage& stage, const Carried& net);
// The wash-done button.
void washDone(const FruitStage& stage);

}  // namespace washing_steps
