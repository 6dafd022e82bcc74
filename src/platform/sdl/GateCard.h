#pragma once
// The parental gate drawn in the window (and in off-screen pictures) above the game and its
// ads: the game dimmed, a card with "For grown-ups", the question in words, the digits typed
// so far, the number pad and a close button, at the places the gate's layout gives (in units
// of the game's picture), so what is drawn is what the pointer hits. Presses reach the gate
// through the runtime's input, like every other press: this layer only draws, and while the
// gate is up it keeps the layers under it (the ad banner) from taking the pointer.
#include "platform/sdl/WindowLayer.h"
#include "services/ParentalGate.h"

namespace rt::sdl {

// Draws the gate if it is up; `picture` is the game's letterbox inside `window`.
void drawParentalGate(SDL_Renderer* renderer, SceneRenderer& scene, const ParentalGate& gate,
                      const SDL_Rect& window, const SDL_Rect& picture);

// A layout box of the gate in output pixels of that picture.
SDL_FRect gateBoxOnScreen(const ParentalGate::Box& box, const SDL_Rect& picture);

class GateCard : public WindowLayer {
public:
    explicit GateCard(const ParentalGate& gate) : gate_(gate) {}

    void draw(SDL_Renderer* renderer, SceneRenderer& scene, const SDL_Rect& window,
              const SDL_Rect& picture) override {
        drawParentalGate(renderer, scene, gate_, window, picture);
    }
    bool pointerToGame() const override { return gate_.up(); }
    unsigned long long signature() const override;

private:
    const ParentalGate& gate_;
};

}  // namespace rt::sdl
