#pragma once
// The window's game clock: the display's frames come at its own rate (60, 75, 120, 144 Hz, or
// whenever the loop wakes), and the game always steps whole frames of 1/60 s of game time.
// Real seconds go in after every display frame; out comes how many game steps are due, so on
// a 120 Hz screen every other display frame has none and on a 30 Hz one each has two. A frame
// that comes a little early or late counts as exactly one step (jitter never makes 0 then 2),
// and a stall (a window being dragged) is at most a few steps, never a jump in time.
namespace rt::sdl {

class FixedStep {
public:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr int kMaxSteps = 6;  // 0.1 s: the longest catch-up after a stall

    // Real seconds since the last call (negative counts as 0); the number of steps due now.
    int advance(double realSeconds);
    // Real seconds owed to the next step (may be a little below 0 after an early frame).
    double owed() const { return owed_; }

private:
    double owed_ = 0;
};

}  // namespace rt::sdl
