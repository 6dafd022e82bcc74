#pragma once
// Draws a sprite at its object's world position, size scaled by the object's lossy scale.
#include <string>

#include "engine/Copyable.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace rt {

class SpriteRenderer : public Copyable<SpriteRenderer> {
public:
    Sprite sprite;
    Vec2 size{100, 100};  // scene units at scale 1
    Color color = Color::white();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool flipX = false;

    // World-space bounds (centre at the object, rotation ignored).
    Rect bounds() const;
};

}  // namespace rt
