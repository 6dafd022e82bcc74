// The game in a window beside an empty SDL program set up the same way (bench/empty), in
// paired runs, printing each measure for both, the ratio and the goal:
//   - launch to the first presented frame, first launch (no preferences), with no picture
//     cache and again with the cache the first run left;
//   - CPU per frame in the play scenes 3 to 7 (the built-in player playing each for a while);
//   - the longest frame after the first one, scene and stage starts included;
//   - peak memory over 30 s of the built-in player from the menu.
// The empty program takes the accelerated renderer (the window flags the game asks for); the
// game's window goes over to SDL's software renderer where that is OpenGL drawn in software,
// so one more row sets the game's play frames beside the empty program on that renderer.
// Without a DISPLAY it starts a virtual one (Xvfb). Sound goes to SDL's dummy driver in both
// programs, so the mixer opens and does its work wherever this runs.
//   bench_window [--pairs N] [--play-seconds S] [--autoplay-seconds S]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window/Runs.h"

namespace fs = std::filesystem;

namespace {

struct Settings {
    int pairs = 3;
    double playSeconds = 8;
    double autoplaySeconds = 30;
};

std::optional<double> median(std::vector<double> v) {
    if (v.empty()) return std::nullopt;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One row of the table: figures of both programs over the pairs.
struct Row {
    std::string measure, unit, goal;
    double goalRatio = 0;     // the game's figure may be at most this times the empty one's
    double goalAbsolute = 0;  // or at most this (0: none)
    std::vector<double> empty, game;
    std::string note;
};

std::string figure(std::optional<double> v, const std::string& unit) {
    if (!v) return "-";
    char buf[64];
    std::snprintf(buf, sizeof buf, *v < 10 ? "%.2f %s" : "%.0f %s", *v, unit.c_str());
    return buf;
}

void print(const std::vector<Row>& rows, const Settings& s) {
    std::printf(
        "\nScoop Studio in a window beside an empty SDL program, medians of %d paired "
        "run%s\n\n",
        s.pairs, s.pairs == 1 ? "" : "s");
    std::printf("| measure | empty SDL program | game | ratio | goal | met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        const std::optional<double> e = median(r.empty), g = median(r.game);
        std::string ratio = "-";
        bool met = false;
        if (e && g && *e > 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2fx", *g / *e);
            ratio = buf;
            met = r.goalRatio > 0 && *g <= *e * r.goalRatio;
        }
        if (g && r.goalAbsolute > 0) met = *g <= r.goalAbsolute;
        const bool hasGoal = r.goalRatio > 0 || r.goalAbsolute > 0;
        std::printf("| %s%s | %s | %s | %s | %s | %s |\n", r.measure.c_str(), r.note.c_str(),
                    figure(e, r.unit).c_str(), figure(g, r.unit).c_str(), ratio.c_str(),
                    r.goal.c_str(), g && hasGoal ? (met ? "yes" : "no") : "-");
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--pairs") == 0) s.pairs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--play-seconds") == 0) s.playSeconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--autoplay-seconds") == 0)
            s.autoplaySeconds = std::atof(argv[i + 1]);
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

    std::vector<Row> rows;
    auto row = [&rows](std::string measure, std::string unit, std::string goal, double ratio,
                       double absolute = 0) {
        Row r;
        r.measure = std::move(measure), r.unit = std::move(unit), r.goal = std::move(goal);
        r.goalRatio = ratio, r.goalAbsolute = absolute;
        rows.push_back(std::move(r));
    };
    row("launch to first frame, first launch, no picture cache", "ms", "<= 1.5x", 1.5);
    row("launch to first frame, first launch, picture cache kept", "ms", "<= 1.5x", 1.5);
    for (int scene = 3; scene <= 7; ++scene)
        row("CPU per frame, play scene " + std::to_string(scene), "ms", "<= 2x", 2);
    row("longest frame after the first (scene and stage starts)", "ms", "<= 33 ms", 0, 33);
    row("launch to first frame, picture cache kept, beside the empty program on the game's "
        "renderer",
        "ms", "-", 0);
    row("CPU per frame, scenes 3-7, beside the empty program on the game's renderer", "ms", "-", 0);
    row("peak memory, " + std::to_string(static_cast<int>(s.autoplaySeconds)) +
            " s of the built-in player",
        "MB", "<= 1.5x", 1.5);
    Row& coldFirst = rows[0];
    Row& warmFirst = rows[1];
    Row& longest = rows[7];
    Row& sameRendererFirst = rows[8];
    Row& sameRenderer = rows[9];
    Row& memory = rows[10];
    double longestSeen = 0;
    int longestScene = -1;

    auto noteLongest = [&](const bench::Run& run, std::vector<double>& into) {
        if (auto l = run.longestFrameMs()) {
            into.push_back(l->first);
            if (&into == &longest.game && l->first > longestSeen)
                longestSeen = l->first, longestScene = l->second;
        }
    };

    for (int pair = 0; pair < s.pairs; ++pair) {
        std::fprintf(stderr, "bench_window: pair %d of %d\n", pair + 1, s.pairs);
        const fs::path cache = work / ("cache-" + std::to_string(pair));
        fs::remove_all(cache);
        fs::create_directories(cache);
        std::map<std::string, std::string> env = {{"DISPLAY", display},
                                                  {"SDL_AUDIODRIVER", "dummy"},
                                                  {"XDG_CACHE_HOME", cache.string()},
                                                  {"SCOOP_FRAME_STATS", stats}};
        int prefsCount = 0;
        auto freshPrefs = [&] {
            const fs::path p = work / ("prefs-" + std::to_string(prefsCount++) + ".txt");
            fs::remove(p);
            return p.string();
        };
        auto game = [&](std::vector<std::string> args, double seconds,
                        std::optional<int> startScene = std::nullopt) {
            std::map<std::string, std::string> e = env;
            if (startScene) e["SCOOP_START_SCENE"] = std::to_string(*startScene);
            args.insert(args.begin(), {SCOOP_GAME_EXE, "--prefs", freshPrefs(), "--seconds",
                                       std::to_string(seconds)});
            return bench::runProgram(args, e, stats, seconds * 4 + 60);
        };

        // The empty program, long enough for its frames to settle.
        const bench::Run empty = bench::runProgram(
            {SCOOP_EMPTY_EXE, "--seconds", std::to_string(s.playSeconds), "--stats", stats}, env,
            stats, s.playSeconds * 4 + 60);
        if (!empty.ok) {
            std::fprintf(stderr, "bench_window: the empty program did not run (exit %d)\n",
                         empty.exitCode);
            return 1;
        }
        const std::optional<double> emptyFirst = empty.firstFrameMs();
        const std::optional<double> emptyCpu = empty.cpuPerFrameMs(-1, 1);
        if (emptyFirst)
            coldFirst.empty.push_back(*emptyFirst), warmFirst.empty.push_back(*emptyFirst);
        noteLongest(empty, longest.empty);
        memory.empty.push_back(empty.peakMegabytes);

        // The same empty program on the renderer the game's window chose.
        const bench::Run emptyGame =
            bench::runProgram({SCOOP_EMPTY_EXE, "--seconds", std::to_string(s.playSeconds),
                               "--stats", stats, "--renderer", "game"},
                              env, stats, s.playSeconds * 4 + 60);
        if (auto cpu = emptyGame.cpuPerFrameMs(-1, 1)) sameRenderer.empty.push_back(*cpu);
        if (auto first = emptyGame.firstFrameMs()) sameRendererFirst.empty.push_back(*first);

        const bench::Run cold = game({}, 1);
        const bench::Run warm = game({}, 1);
        if (!cold.ok || !warm.ok) {
            std::fprintf(stderr, "bench_window: the game did not run (exit %d)\n", cold.exitCode);
            return 1;
        }
        coldFirst.game.push_back(*cold.firstFrameMs());
        warmFirst.game.push_back(*warm.firstFrameMs());
        sameRendererFirst.game.push_back(*warm.firstFrameMs());

        std::vector<double> playCpu;
        for (int scene = 3; scene <= 7; ++scene) {
            const bench::Run play = game({"--autoplay"}, s.playSeconds, scene);
            Row& sceneRow = rows[static_cast<std::size_t>(2 + scene - 3)];
            if (emptyCpu) sceneRow.empty.push_back(*emptyCpu);
            if (auto cpu = play.cpuPerFrameMs(scene, 1)) {
                sceneRow.game.push_back(*cpu);
                playCpu.push_back(*cpu);
            }
            noteLongest(play, longest.game);
        }

        if (auto m = median(playCpu)) sameRenderer.game.push_back(*m);

        const bench::Run autoplay = game({"--autoplay"}, s.autoplaySeconds);
        noteLongest(autoplay, longest.game);
        if (autoplay.ok) memory.game.push_back(autoplay.peakMegabytes);
    }
    if (longestScene >= 0) longest.note = " (worst: scene " + std::to_string(longestScene) + ")";
    print(rows, s);
    fs::remove_all(work);
    return 0;
}
