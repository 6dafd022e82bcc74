/*
 * Runs a program as a child process, waits for it to end and turns the per-frame stats file it
 * wrote into figures. runProgram fills a Run with the exit code, peak memory and frames, and the
 * Run methods then work from those frames alone. The CPU and allocation fields are running totals,
 * so a cost is the difference between two frames; times are steady-clock nanoseconds. A signal
 * handler shares the process ids of the running program and of the virtual display, so an
 * interrupt ends both.
 */
#include "window/Runs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace bench {

// The launch time taken here is subtracted from frame times the child wrote, so both processes
// must read the same monotonic clock.
std::int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

// Process ids for the signal handler, -1 when there is none. The handler's test for a positive id
// matters: kill(-1, ...) would signal every process this user may signal.
std::atomic<pid_t> gRunning{-1}, gDisplay{-1};

// Runs in signal context, so it keeps to atomics, kill and _exit. Exit code 130 is 128 + SIGINT
// (2), and is used for SIGTERM too.
void onInterrupt(int) {
    if (const pid_t p = gRunning.load(); p > 0) kill(p, SIGKILL);
    if (const pid_t p = gDisplay.load(); p > 0) kill(p, SIGTERM);
    _exit(130);
}

// The end of this frame is the zero point for launch time, settling time and idle spans. The
// pointer is into the given vector.
const Frame* firstDrawn(const std::vector<Frame>& frames) {
    for (const Frame& f : frames)
        if (f.drawn) return &f;
    return nullptr;
}

std::vector<Frame> readFrames(const std::string& file) {
    std::vector<Frame> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word;
        Frame f;
        int drawn = 0;
        long long begin = 0, end = 0, cpu = 0;
        unsigned long long allocations = 0;
        // Reading stops at the first incomplete or foreign line, and the frames before it are
        // kept.
        if (!(fields >> word >> f.scene >> f.steps >> drawn >> begin >> end >> cpu) ||
            word != "frame")
            break;
        // These two fields may be absent from a line; they then stay 0, which the Run methods take
        // as not measured.
        long long threadCpu = 0;
        fields >> allocations >> threadCpu;
        f.drawn = drawn != 0;
        f.begin = begin, f.end = end, f.cpu = cpu, f.allocations = allocations;
        f.threadCpu = threadCpu;
        out.push_back(f);
    }
    return out;
}

pid_t spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string key = entry.substr(0, entry.find('='));
        // Inherited variables that the caller overrides are dropped, so no name appears twice in
        // the child's environment.
        if (!env.count(key)) envStrings.push_back(entry);
    }
    for (const auto& [key, value] : env) envStrings.push_back(key + "=" + value);
    // The pointers are taken only once envStrings is complete, since a later push_back could move
    // the strings they point to.
    std::vector<char*> envp, args;
    for (std::string& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (std::string& s : argCopy) args.push_back(s.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // Searches PATH, so a bare name such as Xvfb works. Failure comes back as the return value,
    // not through errno.
    const int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return err == 0 ? pid : -1;
}

}  // namespace

void stopChildrenOnInterrupt() {
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
}

std::optional<double> Run::firstFrameMs() const {
    const Frame* f = firstDrawn(frames);
    if (!f) return std::nullopt;
    return static_cast<double>(f->end - launched) / 1e6;
}

namespace {

// The growth of `field` per frame over the frames in `scene` (any for -1) that begin at least
// `settleSeconds` after the first presented frame; none for fewer than ten such frames.
template <class Field>
std::optional<double> perFrame(const std::vector<Frame>& frames, int scene, double settleSeconds,
                               Field field) {
    const Frame* first = firstDrawn(frames);
    if (!first) return std::nullopt;
    const std::int64_t from = first->end + static_cast<std::int64_t>(settleSeconds * 1e9);
    double sum = 0;
    int count = 0;
    // Starts at 1 because a frame's cost is its total minus the previous frame's: totals of 100,
    // 104 and 109 give 4 and 5. The difference also covers work done between the two frames.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        if (f.begin < from || (scene >= 0 && f.scene != scene)) continue;
        sum += static_cast<double>(field(f) - field(frames[i - 1]));
        ++count;
    }
    if (count < 10) return std::nullopt;
    return sum / count;
}

}  // namespace

std::optional<double> Run::cpuPerFrameMs(int scene, double settleSeconds) const {
    const auto ns = perFrame(frames, scene, settleSeconds, [](const Frame& f) { return f.cpu; });
    if (!ns) return std::nullopt;
    return *ns / 1e6;
}

std::optional<double> Run::threadCpuPerFrameMs(int scene, double settleSeconds) const {
    // A total still at 0 on the last frame means thread time was not recorded, so no figure is
    // given rather than a cost of zero.
    if (frames.empty() || frames.back().threadCpu == 0) return std::nullopt;
    const auto ns =
        perFrame(frames, scene, settleSeconds, [](const Frame& f) { return f.threadCpu; });
    if (!ns) return std::nullopt;
    return *ns / 1e6;
}

std::optional<std::pair<double, int>> Run::longestFrameMs() const {
    std::optional<std::pair<double, int>> out;
    for (const Frame& f : frames) {
        const double ms = static_cast<double>(f.end - f.begin) / 1e6;
        if (!out || ms > out->first) out = std::pair{ms, f.scene};
    }
    return out;
}

// The launch scene counts as a start here. With framesAfterStart at 2, three frames are timed per
// start: the first in the scene and two more. Scenes 2, 1, 9, 1, 2 get visit numbers 1, 1, 1, 2,
// 2.
std::vector<SceneStart> Run::sceneStarts(int framesAfterStart) const {
    std::vector<SceneStart> out;
    std::map<int, int> visits;
    int scene = -1, left = 0;
    for (const Frame& f : frames) {
        if (f.scene != scene) {
            scene = f.scene, left = framesAfterStart + 1;
            out.push_back({scene, ++visits[scene], 0});
        }
        if (left-- <= 0) continue;
        const double ms = static_cast<double>(f.end - f.begin) / 1e6;
        out.back().longestMs = std::max(out.back().longestMs, ms);
    }
    return out;
}

std::vector<SceneStart> Run::sceneChangeGaps(double seconds) const {
    std::vector<SceneStart> out;
    std::map<int, int> visits;
    if (frames.empty()) return out;
    // The launch scene is counted as visited but gets no entry, so coming back to it is visit 2.
    ++visits[frames.front().scene];
    std::int64_t until = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        if (f.scene != frames[i - 1].scene) {
            out.push_back({f.scene, ++visits[f.scene], 0});
            until = f.begin + static_cast<std::int64_t>(seconds * 1e9);
        }
        if (out.empty() || f.begin > until) continue;
        // Measured from end to end, so waiting between frames counts. The first gap after a change
        // reaches back to the old scene's last frame: ends at 16 ms and 60 ms give 44 ms.
        const double ms = static_cast<double>(f.end - frames[i - 1].end) / 1e6;
        out.back().longestMs = std::max(out.back().longestMs, ms);
    }
    return out;
}

// Takes the CPU total at the first and last frames ending within the span and divides by the time
// between those two, not by the nominal span. 150 ms of CPU over 5 s gives 3; several busy threads
// can exceed 100.
std::optional<double> Run::cpuPercent(double from, double to) const {
    const Frame* first = firstDrawn(frames);
    if (!first) return std::nullopt;
    const std::int64_t a = first->end + static_cast<std::int64_t>(from * 1e9);
    const std::int64_t b = first->end + static_cast<std::int64_t>(to * 1e9);
    const Frame* start = nullptr;
    const Frame* stop = nullptr;
    for (const Frame& f : frames) {
        if (f.end < a) continue;
        // Relies on the frames being in time order.
        if (f.end > b) break;
        if (!start) start = &f;
        stop = &f;
    }
    if (!start || stop == start || stop->end <= start->end) return std::nullopt;
    return 100.0 * static_cast<double>(stop->cpu - start->cpu) /
           static_cast<double>(stop->end - start->end);
}

std::optional<double> Run::allocationsPerFrame(int scene, double settleSeconds) const {
    if (frames.empty() || frames.back().allocations == 0) return std::nullopt;
    return perFrame(frames, scene, settleSeconds,
                    [](const Frame& f) { return static_cast<double>(f.allocations); });
}

Run runProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               const std::string& statsFile, double timeoutSeconds) {
    Run run;
    // Removes the last run's file, so a program that fails before writing cannot be credited with
    // old frames.
    std::remove(statsFile.c_str());
    run.launched = steadyNanoseconds();
    const pid_t pid = spawn(argv, env);
    if (pid < 0) return run;
    gRunning = pid;
    int status = 0;
    rusage usage{};
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    for (;;) {
        // Polling without blocking leaves room for the deadline check, and wait4 gives the
        // resource usage of this one child.
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            std::fprintf(stderr, "bench: %s ran past %.0f s and was stopped\n", argv[0].c_str(),
                         timeoutSeconds);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Once reaped, the id may be reused by another process, so the handler must no longer see it.
    gRunning = -1;
    // A program ended by a signal is reported as the shell does: SIGKILL (9) gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Linux gives ru_maxrss in kilobytes.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.frames = readFrames(statsFile);
    // Success means at least one frame was read; the exit code does not enter into it.
    run.ok = !run.frames.empty();
    return run;
}

bool VirtualDisplay::start(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // With -displayfd Xvfb picks a free display number itself and writes it to the descriptor,
    // ended by a newline.
    std::vector<std::string> argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          screen,
                                     "-nolisten", "tcp",        "-noreset"};
    // The pipe's writing end must reach Xvfb: posix_spawn keeps inherited descriptors.
    pid_ = spawn(argv, {});
    gDisplay = pid_;
    // With this copy closed, the read below meets end of file if Xvfb exits early, instead of
    // waiting out the poll.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        return false;
    }
    // Collects digits up to the newline, waiting at most 10 s for each byte, so "99" becomes the
    // display name ":99".
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // pid_ stays set here, so the destructor still ends the process.
    if (number.empty()) return false;
    name_ = ":" + number;
    return true;
}

// Waits for the display to exit after SIGTERM, so no zombie is left. A failed spawn left pid_ at
// -1, which must not reach kill.
VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

}  // namespace bench
