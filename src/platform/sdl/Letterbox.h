#pragma once
// The game's picture inside a window of any shape: the largest rectangle of the game's aspect
// that fits, centred, with bars on the two spare sides. Window and picture sizes are in the
// same pixels; the game's screen pixels are the picture's own, (0, 0) at its top left.
#include "engine/Math.h"

namespace rt::sdl {

struct Letterbox {
    float x = 0, y = 0;  // top-left corner of the picture inside the window
    float w = 0, h = 0;  // picture size

    // The picture of `aspect` (width / height) fitted into a window of w x h.
    static Letterbox fit(float windowW, float windowH, float aspect = 1.5f);
    // A window point as a point of the game's screen (outside the picture it lies off-screen).
    Vec2 toGame(Vec2 window) const { return {window.x - x, window.y - y}; }
    bool contains(Vec2 window) const {
        return window.x >= x && window.y >= y && window.x < x + w && window.y < y + h;
    }
};

}  // namespace rt::sdl
