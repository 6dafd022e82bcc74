// scoop-studio: boots scene 0 and runs the game's frames.
#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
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

int runHeadless(rt::Runtime& runtime, const Options& options, rt::RecordingDevice& device) {
    runtime.loadSceneNow(0);
    while (!options.seconds || runtime.time().unscaledTime + 1e-9 < *options.seconds) {
        runtime.step(kFrame);
        if (device.quitRequests > 0) break;
    }
    return 0;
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
    scenes::registerGameScenes(runtime.scenes());
    return runHeadless(runtime, options, device);
}
