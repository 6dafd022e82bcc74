#include "platform/sdl/RestPacing.h"

namespace rt::sdl {

void RestPacing::woke(double now) {
    lastWake_ = now;
    awake_ = true;
}

bool RestPacing::due(double now) const {
    if (!awake_) return true;  // the window's first picture: it starts awake
    const double resting = now - lastWake_;
    double period = 0;
    if (resting >= kDozeAfter)
        period = kDozePeriod;
    else if (resting >= kSlowAfter)
        period = kSlowPeriod;
    // A little early still counts, so a 60 Hz display shows every fourth frame, not every fifth.
    constexpr double kEarly = 0.004;
    return period <= 0 || now - lastShown_ >= period - kEarly;
}

bool RestPacing::showAt(double now) {
    if (!awake_) woke(now);
    if (!due(now)) return false;
    lastShown_ = now;
    return true;
}

}  // namespace rt::sdl
