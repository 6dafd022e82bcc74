// scoop-studio: boots scene 0 and runs the game's frames.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Options.h"
#include "autoplay/Autoplay.h"
#include "runtime/Preferences.h"
#include "runtime/Runtime.h"
#include "runtime/headless/LocalAdNetwork.h"
#include "runtime/headless/RecordingDevice.h"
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
    runtime.loadSceneNow(0);
    while (!options.seconds || runtime.time().unscaledTime + 1e-9 < *options.seconds) {
        if (player) {
            player->beforeFrame();
            if (player->finished()) break;
        }
        runtime.step(kFrame);
        if (device.quitRequests > 0) break;
    }
    if (!player) return 0;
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
    const int code = runHeadless(runtime, options, device, player.get());
    runtime.setPrefs(nullptr);
    return code;
}
