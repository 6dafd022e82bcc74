#pragma once
// The window's side of the frame loop, for the desktop and the web page alike: the window and
// its renderer, the pointer, sound and device services, and one frame at a time (the events so
// far, the game steps the display's time owes, and the picture when it changed). The desktop
// driver calls frame() and then waitForNextFrame() until the run ends; the web page's browser
// calls frame() from its own animation frames.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sdl/FixedStep.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/PointerInput.h"
#include "platform/sdl/RestPacing.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "runtime/SceneLoads.h"

namespace rt {
class Runtime;
}

namespace rt::sdl {

class FrameStats;
class SceneRenderer;
struct WindowSettings;

// The window, its renderer and the drawing state that belongs to it.
struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> scene;

    Screen() = default;
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};

// Opens the game's window (SDL's video started); null, with the reason on standard error,
// when it cannot.
std::unique_ptr<Screen> openScreen(Runtime& runtime, const WindowSettings& settings);

class WindowFrames {
public:
    // Loads the start scene.
    WindowFrames(Runtime& runtime, const WindowSettings& settings, std::unique_ptr<Screen> screen);
    ~WindowFrames();
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    // One frame; false when the run ends with it.
    bool frame();
    // One event from the window.
    void event(const SDL_Event& e);
    // Desktop only: sleeps until the display's next frame is due, taking events as they come.
    void waitForNextFrame();
    // Ends the run; the last pictures are taken (once).
    void quit() { loop_->quit(); }

private:
    void remap();
    void renewSceneRenderer();
    // The game's due steps (false when the run ends in one), then the picture when it is due
    // and changed (true when one was presented).
    bool stepGame(double now, int steps);
    bool drawIfDue(double now);

    Runtime& runtime_;
    const WindowSettings& settings_;
    std::unique_ptr<Screen> screen_;
    PointerInput pointer_;
    SdlAudio audio_;
    SdlDevice device_;
    // Keeps the runtime's services pointing at the window's backends only while they live.
    struct ServiceScope {
        Runtime& runtime;
        ~ServiceScope();
    } services_;
    std::optional<FrameLoop> loop_;
    std::unique_ptr<FrameStats> stats_;

    SDL_Rect output_{}, picture_{};
    bool dirty_ = true;  // the picture must be drawn again whatever its signature
    std::uint64_t lastSignature_ = 0;
    double period_ = FixedStep::kStep;  // the display's frame time (desktop pacing)
    double last_ = 0;                   // when the last frame began
    double deadline_ = 0;               // when the next desktop frame is due
    FixedStep clock_;
    RestPacing rest_;
    int lastScene_ = -1;                // the scene the rest last saw
    std::optional<int> loadedScene_;    // loaded since the rest last looked
    std::uint64_t lastLayers_ = 0;      // the layers' signatures, as the rest last saw them
    SceneLoadSubscription sceneLoads_;  // last: its callback uses the members above
};

}  // namespace rt::sdl
