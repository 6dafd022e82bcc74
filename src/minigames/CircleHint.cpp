/*
 * Turns the time shown into an angle on the ellipse; the 0.1 s floor keeps the division from zero.
 */
#include "minigames/CircleHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

void CircleHint::place() {
    const float a = 2 * std::numbers::pi_v<float> * time_ / std::max(0.1f, roundSeconds);
    transform().setLocalPosition(centre +
                                 rt::Vec3{radii.x * std::cos(a), radii.y * std::sin(a), 0});
}
