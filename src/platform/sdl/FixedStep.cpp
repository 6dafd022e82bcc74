#include "platform/sdl/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {
namespace {

// A display frame this much early still takes its step; the time is paid back by the next.
constexpr double kSlack = FixedStep::kStep / 8;

}  // namespace

int FixedStep::advance(double realSeconds) {
    double real = std::clamp(realSeconds, 0.0, kMaxSteps * kStep);
    // A frame within a little of one or two steps is taken as exactly that: the display's
    // frames wobble around their period, and wobble that added up would make 0 and 2 steps.
    for (int k = 1; k <= 2; ++k)
        if (std::fabs(real - k * kStep) < kSlack) real = k * kStep;
    owed_ += real;
    const int due = static_cast<int>(std::floor((owed_ + kSlack) / kStep));
    const int steps = std::clamp(due, 0, kMaxSteps);
    owed_ -= steps * kStep;
    // Still behind after the most we catch up at once: let the rest go.
    owed_ = std::min(owed_, kStep - kSlack);
    return steps;
}

}  // namespace rt::sdl
