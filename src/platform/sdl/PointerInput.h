#pragma once
// Mouse and touch as the game's one pointer, and the back key, from SDL events into rt::Input.
//
// - A press, its moves and its release reach the game once: SDL turns touches into mouse
//   events (and may turn mouse events into touches); those copies are dropped here.
// - Fingers go to the runtime with their ids (engine/Fingers.h keeps the one-finger rule and
//   tells a resting hand from a finger); the mouse does not press while a finger is down, nor a
//   finger while the mouse is.
// - Nothing needs hovering: moves are only passed on while the pointer is down.
// - Escape and the Android back key are the back key (held keys do not repeat it).
// - Tab (with Shift: back), the arrows, Enter, Space, Backspace and the digits are the game's
//   own keys (engine/GameKey.h), down and up; only a held arrow repeats.
// - Window points go through the letterbox into the game's screen pixels.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Input.h"
#include "platform/sdl/Letterbox.h"

namespace rt::sdl {

// The game's key for a key of the keyboard; none for the others.
std::optional<GameKey> gameKey(const SDL_Keysym& key);

class PointerInput {
public:
    explicit PointerInput(Input& input) : input_(input) {}

    // The picture in window coordinates, and the game pixels per window pixel.
    void setMapping(const Letterbox& pictureInWindow, float gamePixelsPerWindowPixel);
    void setWindowSize(int w, int h) {
        windowW_ = w;
        windowH_ = h;
    }
    void setMultiTouch(bool enabled) { input_.setMultiTouch(enabled); }
    bool multiTouch() const { return input_.multiTouch(); }

    // Returns true when the event was taken.
    bool handle(const SDL_Event& event);
    // The window lost focus or closed: a press in progress is released where it is.
    void cancel();

    bool held() const { return mouseHeld_ || !fingers_.empty(); }
    // Where a window point lands on the game's screen.
    Vec2 toGame(float windowX, float windowY) const;

private:
    struct Finger {
        SDL_FingerID id;
        Vec2 last;
    };
    bool handleFinger(const SDL_TouchFingerEvent& e, Uint32 type);

    Input& input_;
    Letterbox picture_{0, 0, 1500, 1000};
    float scale_ = 1;
    int windowW_ = 1500, windowH_ = 1000;
    bool mouseHeld_ = false;
    Vec2 mouseLast_{};
    std::vector<Finger> fingers_;  // down now
};

}  // namespace rt::sdl
