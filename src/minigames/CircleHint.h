#pragma once
// A hint hand that goes round and round (stir here): its fingertip circles `centre` on an
// ellipse of radii `radii`, local to the hand's parent, once every `roundSeconds`. It takes the
// place of the hand's glide (the HintHand on the same object shows the gesture `Path`).
#include "engine/Math.h"
#include "minigames/HintMotion.h"

class CircleHint : public HintMotion {
public:
    rt::Vec3 centre{};
    rt::Vec2 radii{120, 50};
    float roundSeconds = 1.2f;

protected:
    void place() override;
};
