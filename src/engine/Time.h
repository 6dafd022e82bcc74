#pragma once
// The frame clock. Scaled time is real time multiplied by the global time scale; tweens,
// delayed calls and routines run on scaled time unless they ask for real time.
#include <cstdint>

namespace rt {

struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;
    std::uint64_t frameCount = 0;
};

}  // namespace rt
