// The window's run ends where the game and the person end it: the game's quit closes it right
// after the step that asked (no further step, whatever the display owes), and a closed window
// ends it within the frame's catch-up. The dummy video driver's window; steps are counted, not
// timed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Component.h"
#include "platform/sdl/WindowLoop.h"
#include "runtime/Runtime.h"
#include "services/Device.h"

namespace {

// Asks the device to quit in the game step it is told.
class Quitter : public rt::Component {
public:
    inline static std::uint64_t atStep = 0;

protected:
    void update() override {
        if (runtime().time().frameCount == atStep) runtime().device().quit();
    }
};

struct WindowRun {
    int exitCode = -1;
    std::uint64_t steps = 0;
};

// A window run of an empty scene; `closeAt` pushes the window's close before that step (0:
// never); the run gives up after 600 steps.
WindowRun run(std::uint64_t quitAt, int closeAt) {
    rt::Runtime runtime;
    Quitter::atStep = quitAt;
    runtime.scenes().add(0, "0.Quitter", [](rt::Runtime& rt) {
        rt.createObject("Quitter").addComponent<Quitter>();
    });
    rt::sdl::WindowSettings settings;
    settings.loop.assetDir = SCOOP_ASSET_DIR;
    settings.opensAddresses = false;
    int asked = 0;
    settings.loop.beforeFrame = [&] {
        if (++asked == closeAt) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
        return asked <= 600;
    };
    WindowRun out;
    out.exitCode = rt::sdl::runWindow(runtime, settings);
    out.steps = runtime.time().frameCount;
    return out;
}

TEST(WindowFrames, TheGamesQuitEndsTheRunAfterItsStep) {
    for (const std::uint64_t step : {1u, 12u, 45u}) {
        const WindowRun r = run(step, 0);
        EXPECT_EQ(r.exitCode, 0) << step;
        EXPECT_EQ(r.steps, step) << "the game asked to quit in step " << step;
    }
}

TEST(WindowFrames, AClosedWindowEndsTheRunWithinAFramesCatchUp) {
    const WindowRun r = run(0, 20);
    EXPECT_EQ(r.exitCode, 0);
    // The close is seen at the next frame's events; the frame it was pushed in may still run
    // the rest of its steps (at most 0.1 s of them, six).
    EXPECT_GE(r.steps, 20u);
    EXPECT_LE(r.steps, 20u + 6u);
}

}  // namespace
