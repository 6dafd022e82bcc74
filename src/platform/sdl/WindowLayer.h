#pragma once
// Something the window shows above the game's picture and that may take the pointer first:
// the ad banner and full-window ad cards plug in here. Layers draw in window output pixels.
#include <SDL.h>

namespace rt::sdl {

class SceneRenderer;

class WindowLayer {
public:
    virtual ~WindowLayer() = default;
    // After every game frame, with the real seconds it took.
    virtual void update(float /*realSeconds*/) {}
    // `window` is the whole output, `picture` the game's letterbox inside it.
    virtual void draw(SDL_Renderer* renderer, SceneRenderer& scene, const SDL_Rect& window,
                      const SDL_Rect& picture) = 0;
    // A pointer event in output pixels; true when the layer took it (the game never sees it).
    virtual bool pointer(SDL_EventType /*type*/, SDL_FPoint /*at*/) { return false; }
    // While true, the pointer goes straight to the game's input (which hands it to what this
    // layer shows, the parental gate) and the layers under this one see none of it.
    virtual bool pointerToGame() const { return false; }
    // Whether it changes by itself (a countdown), so the window must draw again.
    virtual bool animating() const { return false; }
    // A signature of what it shows, so the window can tell when to draw again.
    virtual unsigned long long signature() const { return 0; }
};

}  // namespace rt::sdl
