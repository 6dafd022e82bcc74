#pragma once
// One quad of the immediate-mode overlay (Runtime::drawOverlay): a picture tinted by a colour,
// drawn above the scene; a lower depth draws in front.
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace rt {

struct OverlayQuad {
    Sprite texture;
    Color color;
    int depth = 0;
};

}  // namespace rt
