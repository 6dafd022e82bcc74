// The window's run ends where the game and the person end it: the game's quit closes it right
// after the step that asked (no further step, whatever the display owes), and a closed window
// ends it within the frame's catch-up. The dummy video driver's window; steps are counted, not
// timed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// A scene that stands still is drawn once, not again every frame: the window keeps what the
// picture it presented looked like and presents another only when that changes.
TEST(WindowFrames, AStillSceneIsNotDrawnAgainEveryFrame) {
    rt::Runtime runtime;
    runtime.scenes().add(0, "0.Still", [](rt::Runtime& rt) { rt.createObject("Nothing"); });
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                       ("still-frames-" + std::to_string(getpid()) + ".txt");
    {
        rt::sdl::WindowSettings settings;
        settings.loop.assetDir = SCOOP_ASSET_DIR;
        settings.opensAddresses = false;
        settings.frameStatsFile = file.string();
        int passes = 0;
        settings.loop.beforeFrame = [&] { return ++passes <= 120; };
        ASSERT_EQ(rt::sdl::runWindow(runtime, settings), 0);
    }
    std::ifstream in(file);
    int frames = 0, drawn = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        int scene = 0, steps = 0, wasDrawn = 0;
        if (!(words >> kind >> scene >> steps >> wasDrawn) || kind != "frame") continue;
        ++frames;
        drawn += wasDrawn;
    }
    std::filesystem::remove(file);
    EXPECT_GE(frames, 100);
    EXPECT_GE(drawn, 1) << "the first picture is presented";
    EXPECT_LE(drawn, 3) << "of " << frames << " frames of a scene that never changes";
}

}  // namespace
