#pragma once
// What every pass of the window loop cost, for the benchmark that runs the game beside an
// empty SDL program: when it began and ended on the steady clock (the same clock in every
// process of the machine, so another process can tell how long after its launch the first
// picture came), the process's CPU seconds by then (every thread's) and the CPU seconds of
// the loop's own thread by then (the frame's own cost, apart from the sound and picture
// workers'), the game steps it ran and whether it presented a picture, and the process's heap
// allocations by then (when the benchmark's counting library is preloaded, else 0). Kept in
// memory and written as text when it ends:
//   frame <scene> <steps> <drawn 0|1> <begin ns> <end ns> <cpu ns> <allocations> <thread cpu ns>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace rt::sdl {

class FrameStats {
public:
    explicit FrameStats(std::string file);
    ~FrameStats();  // writes the file
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    void begin();
    void end(int scene, int steps, bool drawn);

    static std::int64_t steadyNanoseconds();
    static std::int64_t cpuNanoseconds();
    // The calling thread's CPU time.
    static std::int64_t threadCpuNanoseconds();

private:
    struct Frame {
        int scene, steps;
        bool drawn;
        std::int64_t begin, end, cpu;
        unsigned long long allocations;
        std::int64_t threadCpu;
    };
    unsigned long long (*allocationCount_)() = nullptr;
    std::string file_;
    std::vector<Frame> frames_;
    std::int64_t begin_ = 0;
};

}  // namespace rt::sdl
