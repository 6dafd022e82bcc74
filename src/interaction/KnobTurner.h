#pragma once
// A knob that turns as it is pressed: Turn() turns its object to `turn` (degrees, local) over
// `seconds`. The knob's button calls it after the handler that lights the fire.
#include "engine/Component.h"
#include "engine/Math.h"

class KnobTurner : public rt::Component {
public:
    rt::Vec3 turn{0, 0, -90};
    float seconds = 0.25f;

    void Turn();
};
