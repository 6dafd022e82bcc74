#pragma once
// How often a window nobody touches shows its picture. While someone plays, every display
// frame that changes is shown. Once nobody has touched the window for a while, what still moves
// is only idle play (a bunting that sways, a friend that blinks), which needs no sixty pictures
// a second: at most 15 a second after 5 s, and 2 a second once it has rested 30 s (the screen
// dozes, as the friend does). A touch, a new scene, a card over the game (an ad, the parental
// gate) or a change of the window wakes it at once:
// the next changed frame is shown, and every one after it. The game itself steps as always;
// only pictures are left out, each one shown later is the game as it is then.
namespace rt::sdl {

class RestPacing {
public:
    static constexpr double kSlowAfter = 5;  // seconds without a touch
    static constexpr double kSlowPeriod = 1.0 / 15;
    static constexpr double kDozeAfter = 30;
    static constexpr double kDozePeriod = 0.5;

    // Someone touched the window, or what it shows changed wholly (a new scene), at `now`
    // (seconds on any steady clock).
    void woke(double now);
    // Whether a picture that changed would be shown at `now` (when not, the window need not
    // even look at what changed).
    bool due(double now) const;
    // Whether a changed picture due at `now` is shown now; when it is, the pacing counts it.
    bool showAt(double now);

private:
    double lastWake_ = -1e300;
    double lastShown_ = -1e300;
    bool awake_ = false;  // nothing counted yet: the first picture is shown
};

}  // namespace rt::sdl
