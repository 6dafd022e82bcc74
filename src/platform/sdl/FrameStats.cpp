/*
 * Measures the passes of a loop and writes them out as lines of text at the end. begin keeps a
 * start time in begin_, and the next end turns it into a record, so the two are called in pairs.
 * The records stay in memory until the destructor writes them.
 */
#include "platform/sdl/FrameStats.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <cstdio>
#include <ctime>

namespace rt::sdl {

FrameStats::FrameStats(std::string file) : file_(std::move(file)) {
    // Room for 16384 passes, about four and a half minutes at 60 a second, so growing the vector
    // does not disturb the measurements before then.
    frames_.reserve(1 << 14);
#ifndef __EMSCRIPTEN__
    // The benchmark's allocation counter, when it is preloaded.
    if (void* counter = dlsym(RTLD_DEFAULT, "scoop_allocation_count"))
        allocationCount_ = reinterpret_cast<unsigned long long (*)()>(counter);
#endif
}

FrameStats::~FrameStats() {
    std::FILE* out = std::fopen(file_.c_str(), "w");
    if (!out) return;
    for (const Frame& f : frames_)
        std::fprintf(out, "frame %d %d %d %lld %lld %lld %llu %lld\n", f.scene, f.steps,
                     f.drawn ? 1 : 0, static_cast<long long>(f.begin),
                     static_cast<long long>(f.end), static_cast<long long>(f.cpu), f.allocations,
                     static_cast<long long>(f.threadCpu));
    std::fclose(out);
}

std::int64_t FrameStats::steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

std::int64_t clockNanoseconds(clockid_t clock) {
    timespec ts{};
    // A clock that cannot be read gives 0.
    if (clock_gettime(clock, &ts) != 0) return 0;
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

}  // namespace

std::int64_t FrameStats::cpuNanoseconds() {
    return clockNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
}

std::int64_t FrameStats::threadCpuNanoseconds() {
    return clockNanoseconds(CLOCK_THREAD_CPUTIME_ID);
}

void FrameStats::begin() {
    begin_ = steadyNanoseconds();
}

void FrameStats::end(int scene, int steps, bool drawn) {
    // Braces evaluate from left to right, so the end time is taken before the other clocks and the
    // counter are read.
    frames_.push_back({scene, steps, drawn, begin_, steadyNanoseconds(), cpuNanoseconds(),
                       allocationCount_ ? allocationCount_() : 0, threadCpuNanoseconds()});
}

}  // namespace rt::sdl
