// The game in a window beside an empty SDL program set up the same way (bench/empty), on the
// same renderer, in paired runs: for each renderer the machine has (SDL's software renderer
// with SDL_FRAMEBUFFER_ACCELERATION=0, and OpenGL where it opens), both programs are forced
// onto it the same way (SDL_RENDER_DRIVER), and it prints
//   - launch to the first presented frame, with no picture cache and with the cache kept;
//   - CPU per play frame in every scene 1-17 (the built-in player playing each for a while),
//     the whole process's and the window loop's own thread's (the frame without the sound and
//     picture workers), and heap allocations per frame, beside the empty program's frame;
//   - the longest frame at each scene start (its first frames), the worst of the runs: on a
//     first visit with no picture cache, on a first visit with the cache kept, and on later
//     visits to a scene in the same run (the built-in player's main line, and the cone line,
//     which comes back to the choice of desserts);
//   - the longest gap between two frames in the 2 s after each real scene change (a launch
//     straight into a scene is none), the worst of the runs, the same three ways;
//   - peak memory over a stretch of the built-in player from the menu;
//   - CPU in the menu with nobody touching it: while it slows its idle play (5-30 s after the
//     first frame) and once it rests (from 35 s on), beside the empty program's.
// Without a DISPLAY it starts a virtual one (Xvfb). Sound goes to SDL's dummy driver in both
// programs, so the mixer opens and does its work wherever this runs. Allocations are counted
// by a small library preloaded into both programs (window/CountAllocations.cpp).
// Scene 12, the finale, ends the built-in player's line: it is played by nobody, waiting for
// the child's tap with its hint hand.
//   bench_window [--pairs N] [--play-seconds S] [--autoplay-seconds S] [--idle-seconds S]
//                [--renderer NAME] [--game EXE]
// (--game: another build of the game beside this one's, e.g. the one before a change.)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window/Runs.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFirstPlayScene = 1, kLastPlayScene = 17;
constexpr double kStartFrameGoalMs = 33;
constexpr double kConeLineSeconds = 70;  // longer than the line takes, in case it is slow
constexpr int kUnplayedScene = 12;       // the built-in player's line ends on reaching it
constexpr double kGapSeconds = 2;        // after a scene change, for its longest gap
// The menu's rest (src/platform/sdl/RestPacing.h): slower idle play from 5 s without a touch,
// the rest from 30 s.
constexpr double kSlowFrom = 5, kSlowTo = 30, kRestFrom = 35;

struct Settings {
    int pairs = 3;
    double playSeconds = 8;
    double autoplaySeconds = 30;
    double idleSeconds = 45;
    std::string onlyRenderer;  // empty: every renderer that opens
    std::string game = SCOOP_GAME_EXE;
};

struct Renderer {
    std::string name;
    std::map<std::string, std::string> env;
};

std::optional<double> median(std::vector<double> v) {
    if (v.empty()) return std::nullopt;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::optional<double> worst(const std::vector<double>& v) {
    if (v.empty()) return std::nullopt;
    return *std::max_element(v.begin(), v.end());
}

std::string figure(std::optional<double> v, const std::string& unit) {
    if (!v) return "-";
    char buf[64];
    std::snprintf(buf, sizeof buf, *v < 10 ? "%.2f %s" : "%.0f %s", *v, unit.c_str());
    return buf;
}

std::string ratio(std::optional<double> game, std::optional<double> empty) {
    if (!game || !empty || *empty <= 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fx", *game / *empty);
    return buf;
}

// One row of the summary: figures of both programs over the pairs, medians.
struct Row {
    std::string measure, unit, goal;
    double goalRatio = 0;     // the game's figure may be at most this times the empty one's
    double goalAbsolute = 0;  // or at most this (0: none)
    std::vector<double> empty, game;
    bool worstOfRuns = false;  // the game's figure is the worst run, not the median
};

struct SceneFigures {
    std::vector<double> cpu, threadCpu, allocations, coldStart, warmStart, laterStart, coldGap,
        warmGap, laterGap;
};

struct Results {
    Row coldFirst, warmFirst, playFrame, mainThread, allocations, coldStart, warmStart, laterStart,
        coldGap, warmGap, laterGap, memory, idleSlow, idleRest;
    std::map<int, SceneFigures> scenes;
    std::vector<double> emptyCpu, emptyThreadCpu;
    bool ran = false;
};

void printRow(const Row& r) {
    const std::optional<double> e = median(r.empty);
    const std::optional<double> g = r.worstOfRuns ? worst(r.game) : median(r.game);
    bool met = false;
    if (e && g && r.goalRatio > 0) met = *g <= *e * r.goalRatio;
    if (g && r.goalAbsolute > 0) met = *g <= r.goalAbsolute;
    const bool hasGoal = r.goalRatio > 0 || r.goalAbsolute > 0;
    std::printf("| %s | %s | %s | %s | %s | %s |\n", r.measure.c_str(), figure(e, r.unit).c_str(),
                figure(g, r.unit).c_str(), ratio(g, e).c_str(), r.goal.c_str(),
                g && hasGoal ? (met ? "yes" : "no") : "-");
}

void print(const std::string& renderer, const Results& r, const Settings& s) {
    std::printf(
        "\nScoop Studio beside an empty SDL program, both on the %s renderer, medians of %d "
        "paired run%s\n\n",
        renderer.c_str(), s.pairs, s.pairs == 1 ? "" : "s");
    std::printf("| measure | empty SDL program | game | ratio | goal | met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row* row : {&r.coldFirst, &r.warmFirst, &r.playFrame, &r.mainThread, &r.allocations,
                           &r.coldStart, &r.warmStart, &r.laterStart, &r.coldGap, &r.warmGap,
                           &r.laterGap, &r.memory, &r.idleSlow, &r.idleRest})
        printRow(*row);
    const std::optional<double> emptyCpu = median(r.emptyCpu);
    const std::optional<double> emptyThread = median(r.emptyThreadCpu);
    std::printf(
        "\n| scene | CPU per play frame | ratio to the empty program's %s | main thread | "
        "ratio to the empty program's %s | allocations per frame | longest start frame, first "
        "visit, no cache | first visit, cache kept | later visits | longest gap after the "
        "change, first visit, no cache | cache kept | later visits |\n",
        figure(emptyCpu, "ms").c_str(), figure(emptyThread, "ms").c_str());
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [scene, f] : r.scenes) {
        const std::optional<double> cpu = median(f.cpu), thread = median(f.threadCpu);
        std::printf(
            "| %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", scene,
            figure(cpu, "ms").c_str(), ratio(cpu, emptyCpu).c_str(), figure(thread, "ms").c_str(),
            ratio(thread, emptyThread).c_str(), figure(median(f.allocations), "").c_str(),
            figure(worst(f.coldStart), "ms").c_str(), figure(worst(f.warmStart), "ms").c_str(),
            figure(worst(f.laterStart), "ms").c_str(), figure(worst(f.coldGap), "ms").c_str(),
            figure(worst(f.warmGap), "ms").c_str(), figure(worst(f.laterGap), "ms").c_str());
    }
    std::printf("\n");
}

Row makeRow(std::string measure, std::string unit, std::string goal, double goalRatio,
            double goalAbsolute = 0, bool worstOfRuns = false) {
    Row r;
    r.measure = std::move(measure), r.unit = std::move(unit), r.goal = std::move(goal);
    r.goalRatio = goalRatio, r.goalAbsolute = goalAbsolute, r.worstOfRuns = worstOfRuns;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--pairs") == 0) s.pairs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--play-seconds") == 0) s.playSeconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--autoplay-seconds") == 0)
            s.autoplaySeconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--renderer") == 0) s.onlyRenderer = argv[i + 1];
        if (std::strcmp(argv[i], "--game") == 0) s.game = argv[i + 1];
        if (std::strcmp(argv[i], "--idle-seconds") == 0)
            s.idleSeconds = std::max(kRestFrom + 5, std::atof(argv[i + 1]));
    }
    bench::stopChildrenOnInterrupt();
    bench::VirtualDisplay xvfb;
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    if (display.empty()) {
        if (!xvfb.start(1600, 1100)) {
            std::fprintf(stderr,
                         "bench_window: no DISPLAY and Xvfb would not start "
                         "(apt-get install xvfb)\n");
            return 1;
        }
        display = xvfb.name();
    }
    const fs::path work = fs::temp_directory_path() / ("scoop-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    const std::string stats = (work / "frames.txt").string();

    const std::vector<Renderer> renderers = {
        {"software", {{"SDL_RENDER_DRIVER", "software"}, {"SDL_FRAMEBUFFER_ACCELERATION", "0"}}},
        {"opengl", {{"SDL_RENDER_DRIVER", "opengl"}}},
    };
    int printed = 0;
    for (const Renderer& renderer : renderers) {
        if (!s.onlyRenderer.empty() && s.onlyRenderer != renderer.name) continue;
        Results r;
        r.coldFirst = makeRow("launch to first frame, no picture cache", "ms", "<= 2x", 2);
        r.warmFirst = makeRow("launch to first frame, picture cache kept", "ms", "<= 1.5x", 1.5);
        r.playFrame =
            makeRow("CPU per play frame, median of scenes " + std::to_string(kFirstPlayScene) +
                        "-" + std::to_string(kLastPlayScene),
                    "ms", "<= 2x", 2);
        r.mainThread =
            makeRow("main-thread CPU per play frame, median of the scenes", "ms", "<= 2x", 2);
        r.allocations =
            makeRow("heap allocations per play frame, median of the scenes", "", "-", 0);
        r.coldStart = makeRow(
            "longest frame at a scene start, first visit, no picture cache "
            "(worst run)",
            "ms", "-", 0, 0, true);
        r.warmStart = makeRow(
            "longest frame at a scene start, first visit, picture cache kept "
            "(worst run)",
            "ms", "-", 0, 0, true);
        r.laterStart = makeRow("longest frame at a scene start, later visits in a run (worst run)",
                               "ms", "-", 0, 0, true);
        r.coldGap = makeRow(
            "longest gap between two frames in the 2 s after a scene change, first visit, no "
            "picture cache (worst run)",
            "ms", "<= 33 ms", 0, kStartFrameGoalMs, true);
        r.warmGap = makeRow("the same, first visit, picture cache kept (worst run)", "ms",
                            "<= 33 ms", 0, kStartFrameGoalMs, true);
        r.laterGap = makeRow("the same, later visits in a run (worst run)", "ms", "<= 33 ms", 0,
                             kStartFrameGoalMs, true);
        r.memory = makeRow("peak memory, " + std::to_string(static_cast<int>(s.autoplaySeconds)) +
                               " s of the built-in player",
                           "MB", "<= 1.5x", 1.5);
        r.idleSlow = makeRow("CPU in the menu, nobody touching, 5-30 s (% of a core)", "%", "-", 0);
        r.idleRest = makeRow("CPU in the menu, nobody touching, resting from 35 s (% of a core)",
                             "%", "<= 1x", 1);

        // One picture cache for the renderer over all its pairs: the first pair meets every
        // scene with no pictures made yet, the later ones with the cache kept.
        const fs::path cache = work / ("cache-" + renderer.name);
        fs::remove_all(cache);
        fs::create_directories(cache);
        std::map<std::string, std::string> env = {{"DISPLAY", display},
                                                  {"SDL_AUDIODRIVER", "dummy"},
                                                  {"XDG_CACHE_HOME", cache.string()},
                                                  {"SCOOP_FRAME_STATS", stats},
                                                  {"LD_PRELOAD", SCOOP_COUNT_ALLOCATIONS_LIB}};
        for (const auto& [key, value] : renderer.env) env[key] = value;
        int prefsCount = 0;
        auto freshPrefs = [&] {
            const fs::path p = work / ("prefs-" + std::to_string(prefsCount++) + ".txt");
            fs::remove(p);
            return p.string();
        };
        auto game = [&](std::vector<std::string> args, double seconds,
                        std::optional<int> startScene = std::nullopt,
                        std::optional<std::string> ownCache = std::nullopt,
                        std::optional<std::string> prefs = std::nullopt) {
            std::map<std::string, std::string> e = env;
            if (startScene) e["SCOOP_START_SCENE"] = std::to_string(*startScene);
            if (ownCache) e["XDG_CACHE_HOME"] = *ownCache;
            args.insert(args.begin(), {s.game, "--prefs", prefs ? *prefs : freshPrefs(),
                                       "--seconds", std::to_string(seconds)});
            return bench::runProgram(args, e, stats, seconds * 4 + 60);
        };

        for (int pair = 0; pair < s.pairs; ++pair) {
            std::fprintf(stderr, "bench_window: %s renderer, pair %d of %d\n",
                         renderer.name.c_str(), pair + 1, s.pairs);
            // The empty program, long enough for its frames to settle.
            const bench::Run empty =
                bench::runProgram({SCOOP_EMPTY_EXE, "--seconds", std::to_string(s.playSeconds),
                                   "--stats", stats, "--renderer", "game"},
                                  env, stats, s.playSeconds * 4 + 60);
            if (!empty.ok) {
                std::fprintf(stderr,
                             "bench_window: the empty program did not run on the %s renderer "
                             "(exit %d): left out\n",
                             renderer.name.c_str(), empty.exitCode);
                break;
            }
            r.ran = true;
            if (auto first = empty.firstFrameMs())
                r.coldFirst.empty.push_back(*first), r.warmFirst.empty.push_back(*first);
            if (auto cpu = empty.cpuPerFrameMs(-1, 1)) {
                r.emptyCpu.push_back(*cpu);
                r.playFrame.empty.push_back(*cpu);
            }
            if (auto cpu = empty.threadCpuPerFrameMs(-1, 1)) {
                r.emptyThreadCpu.push_back(*cpu);
                r.mainThread.empty.push_back(*cpu);
            }
            if (auto a = empty.allocationsPerFrame(-1, 1)) r.allocations.empty.push_back(*a);
            if (auto l = empty.longestFrameMs()) {
                for (Row* row : {&r.coldStart, &r.warmStart, &r.laterStart})
                    row->empty.push_back(l->first);
            }
            r.memory.empty.push_back(empty.peakMegabytes);
            if (auto idle = empty.cpuPercent(1, s.playSeconds))
                r.idleSlow.empty.push_back(*idle), r.idleRest.empty.push_back(*idle);

            const fs::path launchCache = work / ("launch-" + renderer.name);
            fs::remove_all(launchCache);
            fs::create_directories(launchCache);
            const bench::Run cold = game({}, 1, std::nullopt, launchCache.string());
            const bench::Run warm = game({}, 1, std::nullopt, launchCache.string());
            if (!cold.ok || !warm.ok) {
                std::fprintf(stderr, "bench_window: the game did not run (exit %d)\n",
                             cold.exitCode);
                return 1;
            }
            r.coldFirst.game.push_back(*cold.firstFrameMs());
            r.warmFirst.game.push_back(*warm.firstFrameMs());

            std::vector<double> playCpu, playThreadCpu, playAllocations;
            // The first pair meets every scene with no picture cache, the later ones with the
            // cache the first left; a scene opened again in the same run is a later visit.
            auto noteStarts = [&](const bench::Run& run) {
                for (const bench::SceneStart& gap : run.sceneChangeGaps(kGapSeconds)) {
                    SceneFigures& f = r.scenes[gap.scene];
                    if (gap.visit > 1) {
                        f.laterGap.push_back(gap.longestMs);
                        r.laterGap.game.push_back(gap.longestMs);
                    } else {
                        (pair == 0 ? f.coldGap : f.warmGap).push_back(gap.longestMs);
                        (pair == 0 ? r.coldGap : r.warmGap).game.push_back(gap.longestMs);
                    }
                }
                for (const bench::SceneStart& start : run.sceneStarts(2)) {
                    SceneFigures& f = r.scenes[start.scene];
                    if (start.visit > 1) {
                        f.laterStart.push_back(start.longestMs);
                        r.laterStart.game.push_back(start.longestMs);
                    } else {
                        (pair == 0 ? f.coldStart : f.warmStart).push_back(start.longestMs);
                        (pair == 0 ? r.coldStart : r.warmStart).game.push_back(start.longestMs);
                    }
                }
            };
            for (int scene = kFirstPlayScene; scene <= kLastPlayScene; ++scene) {
                const bench::Run play =
                    game(scene == kUnplayedScene ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"--autoplay"},
                         s.playSeconds, scene);
                SceneFigures& f = r.scenes[scene];
                if (auto cpu = play.cpuPerFrameMs(scene, 1)) {
                    f.cpu.push_back(*cpu);
                    playCpu.push_back(*cpu);
                }
                if (auto cpu = play.threadCpuPerFrameMs(scene, 1)) {
                    f.threadCpu.push_back(*cpu);
                    playThreadCpu.push_back(*cpu);
                }
                if (auto a = play.allocationsPerFrame(scene, 1)) {
                    f.allocations.push_back(*a);
                    playAllocations.push_back(*a);
                }
                noteStarts(play);
            }
            if (auto m = median(playCpu)) r.playFrame.game.push_back(*m);
            if (auto m = median(playThreadCpu)) r.mainThread.game.push_back(*m);
            if (auto m = median(playAllocations)) r.allocations.game.push_back(*m);

            const bench::Run autoplay = game({"--autoplay"}, s.autoplaySeconds);
            noteStarts(autoplay);
            if (autoplay.ok) r.memory.game.push_back(autoplay.peakMegabytes);
            // The cone line from the choice of desserts: 2, 1, 9, 1 and 2 again in about 51 s,
            // later visits to 1 and 2 (the run ends when it is back).
            noteStarts(game({"--autoplay", "--route", "cone"}, kConeLineSeconds, 2));
            // The menu left alone, on a later launch (the first shows the privacy note over it).
            const std::string seen = freshPrefs();
            game({}, 1, std::nullopt, std::nullopt, seen);
            const bench::Run idle = game({}, s.idleSeconds, std::nullopt, std::nullopt, seen);
            if (auto slow = idle.cpuPercent(kSlowFrom, kSlowTo)) r.idleSlow.game.push_back(*slow);
            if (auto rest = idle.cpuPercent(kRestFrom, s.idleSeconds))
                r.idleRest.game.push_back(*rest);
        }
        if (r.ran) {
            print(renderer.name, r, s);
            ++printed;
        }
    }
    fs::remove_all(work);
    return printed > 0 ? 0 : 1;
}
