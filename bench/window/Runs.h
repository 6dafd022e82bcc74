#pragma once
// Running a window program for the benchmark: launched with posix_spawn (its output thrown
// away), its frame costs read back from the file it writes (FrameStats.h), its peak memory
// and CPU from the kernel when it ends; and a virtual display (Xvfb) for machines without one.
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

std::int64_t steadyNanoseconds();

struct Frame {
    int scene = 0, steps = 0;
    bool drawn = false;
    std::int64_t begin = 0, end = 0, cpu = 0;  // steady clock and process CPU, nanoseconds
    unsigned long long allocations = 0;        // heap allocations so far (0: not counted)
    std::int64_t threadCpu = 0;                // the window loop's thread's CPU, nanoseconds
};

// A scene's start in a run: its first frames, the how-manieth time the run opened the scene
// (1 for the first), and the longest of those frames.
struct SceneStart {
    int scene = 0, visit = 0;
    double longestMs = 0;
};

struct Run {
    bool ok = false;  // started, ended by itself and wrote its frames
    int exitCode = -1;
    std::int64_t launched = 0;  // steady clock just before the spawn
    std::vector<Frame> frames;
    double peakMegabytes = 0;

    // Launch to the end of the first presented frame, ms.
    std::optional<double> firstFrameMs() const;
    // CPU per frame over the frames in `scene` (any scene for -1) that begin at least
    // `settleSeconds` after the first presented frame; ms.
    std::optional<double> cpuPerFrameMs(int scene, double settleSeconds) const;
    // The same for the window loop's own thread: the frame's cost without the workers'.
    std::optional<double> threadCpuPerFrameMs(int scene, double settleSeconds) const;
    // The longest frame of the run, the first one included, ms, and the scene it was in.
    std::optional<std::pair<double, int>> longestFrameMs() const;
    // Every scene start of the run in order: the longest of the scene's first frames (its
    // start and `framesAfterStart` frames after it), ms.
    std::vector<SceneStart> sceneStarts(int framesAfterStart) const;
    // Every real scene change of the run (the scene it was launched into is none): the longest
    // gap between the ends of two passes of the window loop from the change to `seconds` after
    // it (the change's own pass, loading the scene, counts from the end of the one before), ms.
    // The visit counts the run's visits to the scene, the launch's included.
    std::vector<SceneStart> sceneChangeGaps(double seconds) const;
    // The process's CPU from `from` to `to` seconds after the first presented frame, as a
    // percentage of one core.
    std::optional<double> cpuPercent(double from, double to) const;
    // Heap allocations per frame, counted as cpuPerFrameMs counts CPU; none when the counting
    // library was not preloaded.
    std::optional<double> allocationsPerFrame(int scene, double settleSeconds) const;
};

// Runs `argv` with `env` added to this process's environment, waiting at most `timeoutSeconds`.
// `statsFile` is where the program writes its frames (passed to it by the caller).
Run runProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               const std::string& statsFile, double timeoutSeconds);

// Ends the program running now and the virtual display when this process is interrupted.
void stopChildrenOnInterrupt();

// An X server of our own in memory; name() is its DISPLAY value.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    bool start(int width, int height);
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace bench
