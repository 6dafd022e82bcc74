#include "minigames/CircleHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"

void CircleHint::onEnable() {
    time_ = 0;
    place();
}

void CircleHint::update() {
    time_ += time().deltaTime;
    place();
}

void CircleHint::place() {
    const float a = 2 * std::numbers::pi_v<float> * time_ / std::max(0.1f, roundSeconds);
    transform().setLocalPosition(centre +
                                 rt::Vec3{radii.x * std::cos(a), radii.y * std::sin(a), 0});
}
