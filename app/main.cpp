// scoop-studio: boots scene 0 and runs the game's frames.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "runtime/Runtime.h"
#include "runtime/headless/RecordingDevice.h"
#include "runtime/sdl/OffscreenPictures.h"
#include "runtime/sdl/ParticleSim.h"
#include "runtime/sdl/WindowLoop.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void attachLog(rt::Runtime& runtime, bool trace) {
    runtime.log().addSink([trace](rt::LogLevel, std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        if (trace) std::fprintf(stderr, "log %.*s\n", static_cast<int>(line.size()), line.data());
    });
    if (trace)
        runtime.setTrace([](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
}

int runHeadless(rt::Runtime& runtime, const Options& options, rt::RecordingDevice& device) {
    // Pictures, when asked for, are drawn off-screen by SDL's software renderer.
    std::unique_ptr<rt::sdl::ScreenshotRecorder> pictures;
    rt::sdl::ParticleWorld particles;
    if (!options.screenshotDir.empty())
        pictures = std::make_unique<rt::sdl::ScreenshotRecorder>(
            runtime.log(), options.screenshotDir, options.screenshotEvery, SCOOP_ASSET_DIR);
    runtime.loadSceneNow(0);
    while (!options.seconds || runtime.time().unscaledTime + 1e-9 < *options.seconds) {
        runtime.step(kFrame);
        if (pictures) {
            particles.advance(runtime, runtime.time().deltaTime);
            pictures->afterFrame(runtime, particles);
        }
        if (device.quitRequests > 0) break;
    }
    if (pictures) pictures->finish(runtime, particles);
    return 0;
}

int runInWindow(rt::Runtime& runtime, const Options& options) {
    rt::sdl::WindowSettings window;
    window.seconds = options.seconds;
    window.screenshotDir = options.screenshotDir;
    window.screenshotEvery = options.screenshotEvery;
    return rt::sdl::runWindow(runtime, window);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::fprintf(stderr, "scoop-studio: %s\n%s", options.error.c_str(), usageText());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    rt::Runtime runtime;
    rt::RecordingDevice device;
    runtime.setDevice(&device);
    attachLog(runtime, options.trace);
    scenes::registerGameScenes(runtime.scenes());
    if (!options.headless) return runInWindow(runtime, options);
    return runHeadless(runtime, options, device);
}
