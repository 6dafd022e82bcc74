/*
 * Draws the keyboard focus as a two-coloured frame around the focused item, mapping the ring from
 * the runtime's screen units to the picture's pixels. signature() tells when that ring has
 * changed.
 */
#include "platform/sdl/FocusRing.h"

#include <cmath>

namespace rt::sdl {

void drawFocusFrame(SDL_Renderer* r, const SDL_FRect& b, float thickness) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // Four strips lying outside the rectangle. Top and bottom take the corners, so nothing
    // overlaps and the translucent colour is not laid on twice.
    const auto frame = [r](const SDL_FRect& at, float t) {
        const SDL_FRect sides[] = {{at.x - t, at.y - t, at.w + 2 * t, t},
                                   {at.x - t, at.y + at.h, at.w + 2 * t, t},
                                   {at.x - t, at.y, t, at.h},
                                   {at.x + at.w, at.y, t, at.h}};
        SDL_RenderFillRectsF(r, sides, 4);
    };
    // A dark edge outside a bright one: it shows on light and dark pictures alike.
    SDL_SetRenderDrawColor(r, 40, 20, 80, 230);
    // With thickness 8 the bright frame covers 0 to 8 pixels outside the box and the dark one 8 to
    // 12.
    frame({b.x - thickness, b.y - thickness, b.w + 2 * thickness, b.h + 2 * thickness},
          thickness / 2);
    SDL_SetRenderDrawColor(r, 255, 196, 0, 255);
    frame(b, thickness);
}

void drawFocusRing(SDL_Renderer* r, const Runtime& runtime, const SDL_Rect& picture) {
    const KeyboardFocus& focus = runtime.keyboard();
    if (!focus.shown() || runtime.parentalGate().up()) return;
    const Rect ring = focus.ring(runtime);
    const Vec2 screen = runtime.screenSize();
    // A screen without a size would mean dividing by zero below.
    if (screen.x <= 0 || screen.y <= 0) return;
    const float kx = static_cast<float>(picture.w) / screen.x;
    const float ky = static_cast<float>(picture.h) / screen.y;
    const SDL_FRect box{static_cast<float>(picture.x) + ring.left() * kx,
                        static_cast<float>(picture.y) + (ring.center.y - ring.half.y) * ky,
                        2 * ring.half.x * kx, 2 * ring.half.y * ky};
    // Grows with the picture but never gets thinner than 3 pixels.
    drawFocusFrame(r, box, std::max(3.f, 8 * ky));
}

// Gives 0 while no focus is shown. Edges are rounded to whole units, so tiny shifts do not count
// as a change.
unsigned long long FocusRing::signature() const {
    const KeyboardFocus& focus = runtime_.keyboard();
    if (!focus.shown()) return 0;
    const Rect ring = focus.ring(runtime_);
    unsigned long long s = 17;
    for (float v : {ring.center.x, ring.center.y, ring.half.x, ring.half.y})
        s = s * 31 + static_cast<unsigned long long>(std::lround(v));
    return s;
}

}  // namespace rt::sdl
