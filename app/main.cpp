// scoop-studio: boots scene 0 and runs the game's frames.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "autoplay/Autoplay.h"
#include "runtime/Preferences.h"
#include "runtime/Runtime.h"
#include "runtime/headless/LocalAdNetwork.h"
#include "runtime/headless/RecordingDevice.h"
#include "runtime/sdl/AdCards.h"
#include "runtime/sdl/OffscreenPictures.h"
#include "runtime/sdl/ParticleSim.h"
#include "runtime/sdl/WindowLoop.h"
#include "scenes/GameScenes.h"
#include "shell/StoreListing.h"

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

// The preference file: --prefs FILE, else the one in the user's configuration folder.
std::unique_ptr<rt::Preferences> openPreferences(const Options& options, rt::Log& log) {
    const std::filesystem::path file = options.prefsFile ? std::filesystem::path(*options.prefsFile)
                                                         : rt::preferences::defaultFile();
    if (file.empty()) {
        log.info(
            "preferences: no configuration folder (HOME is not set); nothing is kept after this "
            "run");
        return std::make_unique<rt::MemoryPreferences>();
    }
    return std::make_unique<rt::FilePreferences>(file, log);
}

int runHeadless(rt::Runtime& runtime, const Options& options, rt::RecordingDevice& device,
                autoplay::Autoplay* player) {
    // Pictures, when asked for, are drawn off-screen by SDL's software renderer.
    rt::sdl::ParticleWorld particles;
    std::unique_ptr<rt::sdl::ScreenshotRecorder> pictures;
    if (!options.screenshotDir.empty())
        pictures = std::make_unique<rt::sdl::ScreenshotRecorder>(
            runtime.log(), options.screenshotDir, options.screenshotEvery, SCOOP_ASSET_DIR);
    if (pictures) pictures->watch(runtime, particles);
    runtime.loadSceneNow(0);
    while (!options.seconds || runtime.time().unscaledTime + 1e-9 < *options.seconds) {
        if (player) {
            player->beforeFrame();
            if (player->finished()) break;
        }
        runtime.step(kFrame);
        if (pictures) {
            particles.advance(runtime, runtime.time().deltaTime);
            pictures->afterFrame(runtime, particles);
        }
        if (device.quitRequests > 0) break;
    }
    if (pictures) pictures->finish(runtime, particles);
    if (!player) return 0;
    player->stop();
    return player->exitCode();
}

// The game in a window, with SDL sound, touch and device services, and the local ads drawn
// as test cards.
int runInWindow(rt::Runtime& runtime, const Options& options, rt::LocalAdNetwork& ads,
                autoplay::Autoplay* player) {
    rt::sdl::AdCards cards(ads);
    rt::sdl::WindowSettings window;
    window.seconds = options.seconds;
    window.offline = options.offline;
    window.screenshotDir = options.screenshotDir;
    window.screenshotEvery = options.screenshotEvery;
    window.layers.push_back(&cards);
    // For the benchmark beside an empty SDL program (bench/): what each frame cost, and a
    // scene to start in instead of the menu.
    if (const char* file = std::getenv("SCOOP_FRAME_STATS")) window.frameStatsFile = file;
    if (const char* scene = std::getenv("SCOOP_START_SCENE")) window.startScene = std::atoi(scene);
    if (player)
        window.beforeFrame = [player] {
            player->beforeFrame();
            return !player->finished();
        };
    const int code = rt::sdl::runWindow(runtime, window);
    if (!player || code != 0) return code;
    player->stop();
    return player->exitCode();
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
    if (options.offline) device.setReachability(rt::Reachability::NotReachable);
    runtime.setDevice(&device);
    rt::LocalAdNetwork ads;
    runtime.setAds(&ads);
    // The rate prompt's rate button opens the same store listing as the menus' rate buttons.
    runtime.localRatePrompt().rateAddress = shell::storeListing();
    attachLog(runtime, options.trace);
    const std::unique_ptr<rt::Preferences> prefs = openPreferences(options, runtime.log());
    runtime.setPrefs(prefs.get());
    scenes::registerGameScenes(runtime.scenes());
    std::unique_ptr<autoplay::Autoplay> player;
    if (options.autoplay) player = std::make_unique<autoplay::Autoplay>(runtime, stdout);
    const int code = options.headless ? runHeadless(runtime, options, device, player.get())
                                      : runInWindow(runtime, options, ads, player.get());
    runtime.setPrefs(nullptr);
    return code;
}
