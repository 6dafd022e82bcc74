#pragma once
// Fingers on a touch screen, turned into the game's one pointer (Input.h).
//
// - One finger plays at a time while multi-touch is off: another finger that comes down while
//   one is playing is ignored until it lifts. With multi-touch on a new finger takes the
//   pointer over (the old press is released where it was).
// - A resting hand: a small child's wrist lies along the bottom of a tablet. A touch that
//   begins in the bottom margin (the lowest kRestMargin of the picture's height) is held back
//   instead of pressing at once. It becomes a finger when it moves more than kStillSlop of the
//   picture's height or lifts within kRestSeconds: then its press is delivered where it began
//   (and its move, or its release). Still for longer than kRestSeconds, it is a resting hand
//   and nothing it does counts until it lifts. A held-back touch is not playing, so it never
//   keeps another finger from playing: a finger that comes down elsewhere plays, and the
//   held-back touch counts as a resting hand from then on. The one-finger rule holds among the
//   fingers that play.
// Mouse presses are no fingers: they go to the pointer as they come (Input::pointerDown).
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace rt {

class Fingers {
public:
    static constexpr float kRestMargin = 0.08f;  // of the picture's height, from its bottom
    static constexpr float kStillSlop = 0.03f;   // of the picture's height
    static constexpr double kRestSeconds = 1.0;

    // What the fingers make of the pointer, in order.
    struct Press {
        enum class Kind { Down, Move, Up } kind;
        Vec2 screen;
    };

    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }
    bool multiTouch() const { return multiTouch_; }

    // `now`: real seconds; `picture`: the picture's size in screen pixels. Appends to `out`.
    void down(std::int64_t finger, Vec2 at, double now, Vec2 picture, std::vector<Press>& out);
    void move(std::int64_t finger, Vec2 at, double now, Vec2 picture, std::vector<Press>& out);
    void up(std::int64_t finger, Vec2 at, std::vector<Press>& out);
    // Held-back touches still for longer than kRestSeconds become resting hands.
    void settle(double now);

    bool playing() const { return playing_.has; }
    // How many touches are taken for resting hands now.
    int restingHands() const;

private:
    struct Touch {
        std::int64_t id = 0;
        Vec2 from{};  // where it came down
        Vec2 last{};
        double since = 0;
        enum class State { HeldBack, Resting, Ignored } state = State::HeldBack;
    };
    struct Playing {
        bool has = false;
        std::int64_t id = 0;
        Vec2 last{};
    };

    Touch* find(std::int64_t finger);
    void forget(std::int64_t finger);
    // The touch plays from `from`: pressed there (taking over, or not, as the rule says).
    bool play(std::int64_t finger, Vec2 from, std::vector<Press>& out);

    bool multiTouch_ = true;
    Playing playing_;
    std::vector<Touch> others_;  // touches that do not play: held back, resting or ignored
};

}  // namespace rt
