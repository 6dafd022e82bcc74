/*
 * Computes the centred picture rectangle; a window side or aspect of zero or less gives an empty
 * box.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

Letterbox Letterbox::fit(float windowW, float windowH, float aspect) {
    Letterbox box;
    if (windowW <= 0 || windowH <= 0 || aspect <= 0) return box;
    // Window wider than the picture: 1920 x 1000 at 1.5 gives w 1500, x 210.
    if (windowW / windowH > aspect) {
        box.h = windowH;
        box.w = std::round(windowH * aspect);
    } else {
        box.w = windowW;
        box.h = std::round(windowW / aspect);
    }
    box.w = std::clamp(box.w, 1.f, windowW);
    box.h = std::clamp(box.h, 1.f, windowH);
    box.x = std::floor((windowW - box.w) / 2);
    box.y = std::floor((windowH - box.h) / 2);
    return box;
}

}  // namespace rt::sdl
