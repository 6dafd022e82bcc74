#pragma once
// Whether the code running now was set off by the player. The input pass marks the delivery
// of a press, drag, release or click; a tween or a delayed call started from marked code
// carries the mark into its completion, so a whole chain of steps that a tap began counts as
// the player's. The rate prompt waits while such an animation runs, and the local ad network
// offers a rewarded ad only from marked code.
namespace rt::player_cause {

bool active();

// Sets the mark for its lifetime (on or off), then puts back what was there.
class Scope {
public:
    explicit Scope(bool on);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    bool previous_;
};

}  // namespace rt::player_cause
