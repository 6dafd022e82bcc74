#pragma once
// Pointer and back-key input. Backends (the window, the test harness, the autoplay) queue
// events between frames; the runtime delivers them in its input pass, in order:
// - press: the top-most target under the pointer takes it: an interactable button (it clicks
//   when the pointer is released over it), or an enabled collider, whose object's enabled
//   components get onPointerDown and then, while the pointer stays down, onPointerDrag once per
//   frame and onPointerUp when it goes up (wherever that is), each with the pointer's screen
//   and world points (PointerEvent.h);
// - the back key is "down" during the frame that follows it;
// - other keys play by keyboard (KeyboardFocus.h): they make pointer presses of their own.
// - fingers (a touch screen) come with their id and go through Fingers.h first: one plays at a
//   time while multi-touch is off, and a hand resting along the bottom presses nothing.
// Screen points are pixels of the game's screen, (0, 0) top left. A point outside the picture
// (the letterbox bars, beyond the window) counts at the nearest edge of the picture: an open
// panel's veil takes it there, so nothing under a panel is ever pressed from outside.
#include <cstdint>
#include <vector>

#include "engine/Fingers.h"
#include "engine/GameKey.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace rt {

class GameObject;
class Button;

class Input {
public:
    void pointerDown(Vec2 screen) { queuePointer({Kind::Down, screen}); }
    void pointerMove(Vec2 screen) { queuePointer({Kind::Move, screen}); }
    void pointerUp(Vec2 screen) { queuePointer({Kind::Up, screen}); }
    void backKey() { queue_.push_back({Kind::Back, {}}); }
    void fingerDown(std::int64_t finger, Vec2 screen) {
        queuePointer({Kind::FingerDown, screen, finger});
    }
    void fingerMove(std::int64_t finger, Vec2 screen) {
        queuePointer({Kind::FingerMove, screen, finger});
    }
    void fingerUp(std::int64_t finger, Vec2 screen) {
        queuePointer({Kind::FingerUp, screen, finger});
    }
    // A key of the keyboard went down or up (KeyboardFocus.h; the parental gate while it is up).
    void keyDown(GameKey key) {
        queue_.push_back({Kind::KeyDown, {}, 0, key});
        ++keyEvents_;
    }
    void keyUp(GameKey key) {
        queue_.push_back({Kind::KeyUp, {}, 0, key});
        ++keyEvents_;
    }
    // How many pointer or finger events, and key events, have been queued since the start.
    std::uint64_t pointerEventsQueued() const { return pointerEvents_; }
    std::uint64_t keyEventsQueued() const { return keyEvents_; }
    // The device's multi-touch switch (DeviceServices::setMultiTouch), on at start.
    void setMultiTouch(bool enabled) { fingers_.setMultiTouch(enabled); }
    bool multiTouch() const { return fingers_.multiTouch(); }
    const Fingers& fingers() const { return fingers_; }

    Vec2 pointerPosition() const { return position_; }
    bool pointerHeld() const { return held_; }
    bool pointerWentDown() const { return wentDown_; }
    bool backKeyDown() const { return backDown_; }
    // The object that took the current press, if any.
    GameObject* capturedObject() const;

private:
    friend class Runtime;
    enum class Kind { Down, Move, Up, Back, FingerDown, FingerMove, FingerUp, KeyDown, KeyUp };
    struct Event {
        Kind kind;
        Vec2 screen;
        std::int64_t finger = 0;
        GameKey key = GameKey::Enter;
    };
    void queuePointer(const Event& e) {
        queue_.push_back(e);
        ++pointerEvents_;
    }
    std::vector<Event> queue_;
    std::uint64_t pointerEvents_ = 0, keyEvents_ = 0;
    std::vector<Event> processing_;
    std::vector<Fingers::Press> presses_;
    Fingers fingers_;
    Vec2 position_{};
    bool held_ = false;
    bool wentDown_ = false;
    bool backDown_ = false;
    Handle<GameObject> captured_;
    Handle<Button> pressedButton_;
};

}  // namespace rt
