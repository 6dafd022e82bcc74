#pragma once
// A 2D box collider. Enabled colliders on active objects take pointer presses, and report a
// trigger contact to the components of both objects when they begin to overlap and at least
// one of them is a trigger. The box follows its object's world position and lossy scale;
// rotation is ignored.
#include "engine/Copyable.h"
#include "engine/Math.h"

namespace rt {

class BoxCollider2D : public Copyable<BoxCollider2D> {
public:
    Vec2 size{100, 100};
    Vec2 offset{0, 0};
    bool isTrigger = true;

    Rect worldBounds() const;
};

}  // namespace rt
