// scoop-studio: boots scene 0 and runs the game's frames.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Options.h"
#include "RunPlayers.h"
#include "autoplay/MonkeyRuns.h"
#include "services/DataFolder.h"
#if SCOOP_ADS
#include "services/LocalAdNetwork.h"
#else
#include "services/NoAdNetwork.h"
#endif
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingDevice.h"
#include "runtime/RatePrompt.h"
#include "runtime/Runtime.h"
#include "services/Preferences.h"
#include "services/Translation.h"
#if SCOOP_ADS
#include "platform/sdl/AdCards.h"
#endif
#include "platform/sdl/BasePath.h"
#include "platform/sdl/FocusRing.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/GateCard.h"
#include "platform/sdl/WindowLoop.h"
#include "scenes/GameScenes.h"
#include "shell/SceneIndex.h"
#include "shell/StoreListing.h"

namespace {

// The two editions of the game from one source: the development edition shows our local
// stand-in's test ads (banner, cards); the edition families get has no ads at all, and no ad
// picture is compiled into it.
#if SCOOP_ADS
using EditionAds = rt::LocalAdNetwork;
#else
using EditionAds = rt::NoAdNetwork;
#endif

// With --stamps, a trace line starts with the frame it happened in and the game time then,
// in fixed-width columns: "[000123    2.050] sound pop".
std::string stampOf(const rt::Runtime& runtime, bool stamps) {
    if (!stamps) return {};
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%06llu %8.3f] ",
                  static_cast<unsigned long long>(runtime.time().frameCount),
                  runtime.time().unscaledTime);
    return stamp;
}

// The game's log lines are diagnostics, not output for the player: on standard output only
// with --log or --trace (the players' own lines, such as the autoplay's verdict, are printed
// whatever the flags).
void attachLog(rt::Runtime& runtime, bool log, bool trace, bool stamps) {
    if (log || trace)
        runtime.log().addSink([&runtime, trace, stamps](rt::LogLevel, std::string_view line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
            if (trace)
                std::fprintf(stderr, "%slog %.*s\n", stampOf(runtime, stamps).c_str(),
                             static_cast<int>(line.size()), line.data());
        });
    if (trace)
        runtime.setTrace([&runtime, stamps](std::string_view line) {
            std::fprintf(stderr, "%s%.*s\n", stampOf(runtime, stamps).c_str(),
                         static_cast<int>(line.size()), line.data());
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

// The folder of the game's art and fonts: next to the executable in an installed prefix, else
// the source tree of a development build.
rt::DataFolder findGameData() {
#ifdef SCOOP_BUILD_DATA_DIR
    const std::filesystem::path buildData = SCOOP_BUILD_DATA_DIR;
#else
    const std::filesystem::path buildData;
#endif
    return rt::findDataFolder(
        rt::dataFolderCandidates(rt::sdl::executableFolder(), SCOOP_DATA_FROM_BIN, buildData));
}

// The translations' folder: the system's locale folder beside an installed game's data
// (<prefix>/share/locale), else the catalogues of a development build.
std::string findLocaleFolder(const rt::DataFolder& data) {
    std::error_code ec;
    if (data.found()) {
        const std::filesystem::path installed = data.path.parent_path() / "locale";
        if (std::filesystem::is_directory(installed, ec)) return installed.string();
    }
#ifdef SCOOP_BUILD_LOCALE_DIR
    return SCOOP_BUILD_LOCALE_DIR;
#else
    return data.found() ? (data.path.parent_path() / "locale").string() : std::string();
#endif
}

// The frames every run has: the start scene, the seconds, the pictures, the built-in player.
rt::sdl::FrameLoopSettings frameLoopSettings(const Options& options, RunPlayers& players,
                                             const std::string& dataDir) {
    rt::sdl::FrameLoopSettings loop;
    loop.startScene = scene::MainMenu;
    loop.seconds = options.seconds;
    loop.screenshotDir = options.screenshotDir;
    loop.screenshotEvery = options.screenshotEvery;
    loop.assetDir = dataDir;
    loop.beforeFrame = [&players] { return players.beforeFrame(); };
    return loop;
}

// Frames as fast as the machine allows; pictures, when asked for, are drawn off-screen by
// SDL's software renderer.
int runHeadless(rt::Runtime& runtime, const Options& options, rt::RecordingDevice& device,
                RunPlayers& players, const std::string& dataDir) {
    rt::sdl::FrameLoopSettings settings = frameLoopSettings(options, players, dataDir);
    settings.quitAsked = [&] { return device.quitRequests > 0 || players.startOverAsked(); };
    settings.relaunch = [&] {
        // The random child closed the game (or is done in this scene, with --monkey-all) and
        // starts it again: a fresh process's state.
        if (!players.relaunchesOnQuit()) return false;
        device.quitRequests = 0;
        players.relaunched();
        return true;
    };
    settings.resetProcess = scenes::resetProcessState;
    rt::sdl::FrameLoop loop(runtime, std::move(settings));
    loop.init();
    while (loop.step()) {
    }
    loop.quit();
    return players.finish();
}

// The game in a window, with SDL sound, touch and device services, and (in the edition with
// ads) the local ads drawn as test cards.
int runInWindow(rt::Runtime& runtime, const Options& options, [[maybe_unused]] EditionAds& ads,
                RunPlayers& players, const std::string& dataDir) {
    // A child's game deals anew on every launch; headless and played runs stay repeatable.
    if (!players.any()) runtime.random().seed(std::random_device{}());
#if SCOOP_ADS
    rt::sdl::AdCards cards(ads);
#endif
    rt::sdl::GateCard gate(runtime.parentalGate());
    rt::sdl::FocusRing focus(runtime);
    rt::sdl::WindowSettings window;
    window.loop = frameLoopSettings(options, players, dataDir);
    window.offline = options.offline;
    window.fullscreen = options.fullscreen;
    window.appId = SCOOP_APP_ID;
    window.layers.push_back(&focus);
#if SCOOP_ADS
    window.layers.push_back(&cards);
#endif
    window.layers.push_back(&gate);          // above the ads
    window.opensAddresses = !players.any();  // a played run starts no browser
    // A menu left alone rests: its idle play needs no sixty pictures a second.
    window.restingScenes = {scene::MainMenu};
    window.opened = [&runtime] { runtime.localRatePrompt().countLaunch(); };
    // For the benchmark beside an empty SDL program (bench/): what each frame cost, and a
    // scene to start in instead of the menu.
    if (const char* file = std::getenv("SCOOP_FRAME_STATS")) window.frameStatsFile = file;
    if (const char* scene = std::getenv("SCOOP_START_SCENE"))
        window.loop.startScene = std::atoi(scene);
#ifdef __EMSCRIPTEN__
    // The page's run ends inside the browser's frames: the player's verdict is told there.
    window.ended = [&players](int code) { return code != 0 ? code : players.finish(); };
#endif
    const int code = rt::sdl::runWindow(runtime, window);
    if (code != 0) return code;
    return players.finish();
}

// What the command line asks for that is answered without playing (a refusal, the help, the
// version, the lists for ctest): the exit code; nothing when the game is to be played.
std::optional<int> answerWithoutPlaying(const Options& options) {
    if (!options.error.empty()) {
        std::fprintf(stderr, "scoop-studio: %s; try 'scoop-studio --help'\n",
                     options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("scoop-studio " SCOOP_VERSION);
        return 0;
    }
    if (options.listMonkeyRuns) return autoplay::listMonkeyRuns(stdout, stderr);
    if (options.listRoutes) {
        for (const autoplay::Route& r : autoplay::allRoutes()) std::puts(r.name.c_str());
        return 0;
    }
    return std::nullopt;
}

// The stand-ins' records are for tests; a game that runs for hours keeps only a few.
void keepFewRecords(rt::Runtime& runtime, rt::RecordingDevice& device, EditionAds& ads) {
    constexpr std::size_t kRecords = 16;
    device.recordLimit = kRecords;
    if (auto* audio = dynamic_cast<rt::RecordingAudio*>(&runtime.audio()))
        audio->setRecordLimit(kRecords);
#if SCOOP_ADS
    ads.setRecordLimit(kRecords);
    ads.setTrace([&runtime](std::string_view line) { runtime.trace(line); });
#else
    (void)ads;
#endif
}

// The game's data folder and the language of its words, each traced when it is not the usual.
void useDataAndLanguage(rt::Runtime& runtime, const Options& options, const rt::DataFolder& data) {
    if (data.found()) runtime.trace("data folder " + data.path.string());
    const std::string language = rt::useLanguage(rt::requestedLanguage(options.language),
                                                 findLocaleFolder(data), runtime.log());
    if (language != "en") runtime.trace("language " + language);
}

// Plays headless or in a window; an error that stops the game ends it with its reason.
int play(rt::Runtime& runtime, const Options& options, rt::RecordingDevice& device, EditionAds& ads,
         RunPlayers& players, const std::string& dataDir) {
    try {
        return options.headless ? runHeadless(runtime, options, device, players, dataDir)
                                : runInWindow(runtime, options, ads, players, dataDir);
    } catch (const std::exception& e) {
        // Only a test run reaches here with a player; a person's game ends with the reason.
        std::fprintf(stderr, "scoop-studio: stopped by an error: %s\n", e.what());
        players.failWith(e.what());
        players.finish();
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> code = answerWithoutPlaying(options)) return *code;
    // Pictures need the game's files; a headless run without them reads none.
    const bool drawsPictures = !options.headless || !options.screenshotDir.empty();
    const rt::DataFolder data = findGameData();
    if (drawsPictures && !data.found()) {
        std::fprintf(stderr, "scoop-studio: %s\n", data.notFoundMessage().c_str());
        return 1;
    }
    rt::Runtime runtime;
    rt::RecordingDevice device;
    if (options.offline) device.setReachability(rt::Reachability::NotReachable);
    runtime.setDevice(&device);
    EditionAds ads;
    runtime.setAds(&ads);
    keepFewRecords(runtime, device, ads);
    // The game's own listing (a build setting); the rate prompt's rate button opens the same
    // one as the menus' rate buttons.
    shell::setStoreListing(SCOOP_STORE_LISTING);
    runtime.localRatePrompt().rateAddress = shell::storeListing();
    attachLog(runtime, options.log, options.trace, options.stamps);
    useDataAndLanguage(runtime, options, data);
    const std::unique_ptr<rt::Preferences> prefs = openPreferences(options, runtime.log());
    runtime.setPrefs(prefs.get());
    // A launch is counted toward the rate prompt once the game is on screen: a run that
    // finds no display to open a window on is not one.
    if (options.headless) runtime.localRatePrompt().countLaunch();
    scenes::registerGameScenes(runtime.scenes());
    std::string replay = "scoop-studio";
    for (int i = 1; i < argc; ++i) replay += std::string(" ") + argv[i];
    RunPlayers players(runtime, options, replay);
    // Each run asks its own questions at the parental gate; a random child's run replays its
    // own.
    runtime.parentalGate().seed(options.monkeySeed.value_or(std::random_device{}()));
    const int code = play(runtime, options, device, ads, players, data.path.string());
    runtime.setPrefs(nullptr);
    return code;
}
