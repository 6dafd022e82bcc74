/*
 * Works out the hand's position from the running time alone, looping over the points.
 */
#include "minigames/TourHint.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

void TourHint::place() {
    if (points.empty()) return;
    const float each = std::max(0.1f, secondsEach);
    const auto n = static_cast<float>(points.size());
    const float t = std::fmod(time_, each * n);
    const auto i = std::min(points.size() - 1, static_cast<std::size_t>(t / each));
    // With three points, 1 s each and time_ 4.25: t is 1.25, i is 1, within is 0.25 and the lift
    // is 13.5.
    const float within = (t - each * static_cast<float>(i)) / each;
    rt::Vec3 at = points[i];
    at.y += 18 * (1 - within) * within * 4;  // a press and a lift at each
    transform().setLocalPosition(at);
}
