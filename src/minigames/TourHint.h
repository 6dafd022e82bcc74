#pragma once
// A hint hand that goes from one choice to the next (any of these): it presses on each of
// `points` in turn (local to the hand's parent), `secondsEach` at each. It takes the place of
// the hand's glide (the HintHand on the same object shows the gesture `Path`).
#include <vector>

#include "engine/Math.h"
#include "minigames/HintMotion.h"

class TourHint : public HintMotion {
public:
    std::vector<rt::Vec3> points;
    float secondsEach = 1.0f;

protected:
    void place() override;
};
