#pragma once
// Mouse and touch as the game's one pointer, and the back key, from SDL events into rt::Input.
//
// - A press, its moves and its release reach the game once: SDL turns touches into mouse
//   events (and may turn mouse events into touches); those copies are dropped here.
// - With multi-touch off only the finger that began the press counts until it lifts; with it
//   on, a new finger takes the pointer over (the old press is released where it was).
// - Nothing needs hovering: moves are only passed on while the pointer is down.
// - Escape and the Android back key are the back key (held keys do not repeat it).
// - Window points go through the letterbox into the game's screen pixels.
#include <SDL.h>

#include <cstdint>

#include "runtime/Input.h"
#include "runtime/sdl/Letterbox.h"

namespace rt::sdl {

class PointerInput {
public:
    explicit PointerInput(Input& input) : input_(input) {}

    // The picture in window coordinates, and the game pixels per window pixel.
    void setMapping(const Letterbox& pictureInWindow, float gamePixelsPerWindowPixel);
    void setWindowSize(int w, int h) {
        windowW_ = w;
        windowH_ = h;
    }
    void setMultiTouch(bool enabled) { multiTouch_ = enabled; }
    bool multiTouch() const { return multiTouch_; }

    // Returns true when the event was taken.
    bool handle(const SDL_Event& event);
    // The window lost focus or closed: a press in progress is released where it is.
    void cancel();

    bool held() const { return source_ != Source::None; }
    // Where a window point lands on the game's screen.
    Vec2 toGame(float windowX, float windowY) const;

private:
    enum class Source { None, Mouse, Finger };
    void down(Vec2 game, Source source, SDL_FingerID finger = 0);
    void move(Vec2 game);
    void up(Vec2 game);

    Input& input_;
    Letterbox picture_{0, 0, 1500, 1000};
    float scale_ = 1;
    int windowW_ = 1500, windowH_ = 1000;
    bool multiTouch_ = true;
    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    Vec2 last_{};
};

}  // namespace rt::sdl
