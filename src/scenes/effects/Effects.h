#pragma once
// The particle effects the stages share, for kit::effect.
#include "engine/Math.h"
#include "engine/ParticleSystem.h"

namespace scenes::effects {

rt::EmitterSettings fireworks();            // a burst of stars for one load or one step done
rt::EmitterSettings ribbons();              // a shower of ribbons when a whole stage is done
rt::EmitterSettings pour(rt::Color color);  // a stream of drops, while it plays
rt::EmitterSettings splash();               // a burst of water drops
// A burst of stars in a colour with gold and white, when a piece of a dessert lands.
rt::EmitterSettings stars(rt::Color color);
// The ribbons thrown hard and wide from the top edge, so that they rain over the whole picture
// (ribbons flutter: the air slows them to a sixth of their speed within a second).
rt::EmitterSettings ribbonsOverThePicture();

}  // namespace scenes::effects
