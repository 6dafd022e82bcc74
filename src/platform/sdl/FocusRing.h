#pragma once
// The keyboard's focus ring (runtime/KeyboardFocus.h) drawn in the window and in off-screen
// pictures: a thick bright frame with a dark edge around the focused thing's pressable area,
// above the game (and the parental gate draws its own around its focused key). Nothing shows
// until a key has been pressed, so a finger or a mouse never sees it.
#include "platform/sdl/WindowLayer.h"
#include "runtime/Runtime.h"

namespace rt::sdl {

// A frame around `box` (output pixels), `thickness` pixels wide.
void drawFocusFrame(SDL_Renderer* renderer, const SDL_FRect& box, float thickness);
// The scene's focus ring, if it shows; `picture` is the game's letterbox in output pixels.
void drawFocusRing(SDL_Renderer* renderer, const Runtime& runtime, const SDL_Rect& picture);

class FocusRing : public WindowLayer {
public:
    explicit FocusRing(const Runtime& runtime) : runtime_(runtime) {}
    void draw(SDL_Renderer* renderer, SceneRenderer&, const SDL_Rect&,
              const SDL_Rect& picture) override {
        drawFocusRing(renderer, runtime_, picture);
    }
    unsigned long long signature() const override;

private:
    const Runtime& runtime_;
};

}  // namespace rt::sdl
