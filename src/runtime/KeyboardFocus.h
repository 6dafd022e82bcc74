#pragma once
// Playing by keyboard. The pressable things of the scene (interactable buttons, and the
// colliders of things that take a finger: Component::takesAFinger()) that a tap at their
// middle would reach stand in reading order: top to bottom in rows, left to right in a row.
// A focus ring sits on one of them once a key has been pressed (the window draws it):
// - Tab, Right and Down move it to the next thing; Shift+Tab, Left and Up to the one before
//   (round at the ends);
// - Enter or Space presses the thing as a tap at its middle does. A button clicks when the key
//   comes up. A thing that takes a finger stays pressed: it is picked up (a tap spot has taken
//   its tap, a hold spot holds on), the arrows carry it a step at a time (kStep of the
//   picture's height), and the next Enter or Space lets it go where it is. Tab lets it go too
//   before moving on.
// The keys make the same pointer presses, moves and releases a finger makes, through the same
// hit test; the game sees no difference. While the parental gate is up the keys go to it
// instead (ParentalGate.h).
#include <vector>

#include "engine/GameKey.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace rt {

class Runtime;

class KeyboardFocus {
public:
    static constexpr float kStep = 0.04f;  // of the picture's height, per arrow press

    enum class PressKind { Down, Move, Up };
    struct Press {
        PressKind kind;
        Vec2 screen;
    };

    // One key; the pointer presses it makes go to `out`, in order.
    void key(Runtime& rt, GameKey key, bool down, std::vector<Press>& out);
    // A new scene: no focus, nothing held.
    void reset();

    // The pressable things now, in focus order.
    std::vector<GameObject*> order(const Runtime& rt) const;
    GameObject* focused() const { return focused_.get(); }
    // Whether the ring shows (a key has been pressed in this scene).
    bool shown() const { return shown_ && focused_.get(); }
    // A thing is held down by the keys (picked up, or a button's key not yet up).
    bool holding() const { return holding_; }
    Vec2 heldAt() const { return heldAt_; }
    // The focused thing's pressable area in screen pixels.
    Rect ring(const Runtime& rt) const;

private:
    void move(const Runtime& rt, int by);
    void release(std::vector<Press>& out);
    // Enter or Space let go of, pressed, and an arrow while something is carried.
    void pressUp(Runtime& rt, std::vector<Press>& out);
    void pressDown(const Runtime& rt, std::vector<Press>& out);
    void carryStep(const Runtime& rt, GameKey key, std::vector<Press>& out);

    Handle<GameObject> focused_;
    bool shown_ = false;
    bool holding_ = false;
    bool carrying_ = false;   // the press was taken by a thing that takes a finger
    bool swallowUp_ = false;  // the key that let a thing go: its coming up does nothing
    Vec2 heldAt_{};
};

}  // namespace rt
