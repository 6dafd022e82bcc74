#pragma once
// Pictures made into pixels on worker threads, several at once: read back from the disk cache
// when it has them, else rasterised from their SVG (and then kept on disk). The main thread
// asks, collects what is made (waiting for it as long as the frame it is drawing can spare)
// and turns the pixels into textures itself; the renderer is never touched off the main
// thread. A picture not collected in one frame is collected in a later one.
// Pictures asked for ahead (the next scene's) are only made and kept on disk, and cost the
// scene that needs them a PNG read instead of a rasterisation.
//
// Ownership: a job (name, width, the SVG text) is copied in under the lock; a worker makes its
// pixels with no lock held and shares nothing while it does; the finished pixels are moved into
// the done list under the lock, and only the main thread takes them out. The workers end (and
// are joined) with the baker; jobs not yet begun are dropped.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/DiskPictureCache.h"

namespace rt::sdl {

// Rasterises an SVG document `width` pixels wide, keeping its aspect (any thread).
bool rasteriseSvg(const std::string& svg, int width, Pixels& out);
bool everyPixelOpaque(const Pixels& pixels);

class PictureBaker {
public:
    using Key = std::pair<std::string, int>;  // picture name, width in pixels
    struct Baked {
        Key key;
        bool ok = false;
        bool opaque = false;
        Pixels pixels;
    };

    PictureBaker(DiskPictureCache disk, int workers);
    ~PictureBaker();
    PictureBaker(const PictureBaker&) = delete;
    PictureBaker& operator=(const PictureBaker&) = delete;

    const DiskPictureCache& disk() const { return disk_; }
    // The errno of the first picture that could not be kept on disk (ENOSPC: the disk is
    // full); 0 while every one was.
    int keepError() const { return keepError_.load(); }

    // Main thread. Starts making the picture, ahead of anything asked for ahead of time.
    void request(const Key& key, std::shared_ptr<const std::string> svg);
    // Main thread. The pictures made since the last call; when none is made yet but some are
    // under way, waits for the first of them until `until`.
    std::vector<Baked> collect(std::chrono::steady_clock::time_point until);
    // Main thread. Requested and not collected yet.
    int underWay() const { return underWay_; }
    // Main thread. Makes the picture ahead, into the disk cache only (nothing without one).
    void ahead(const Key& key, std::shared_ptr<const std::string> svg);
    // Main thread. Waits until no job is left (tests).
    void waitUntilIdle();

private:
    struct Job {
        Key key;
        std::shared_ptr<const std::string> svg;
        bool ahead = false;  // only for the disk cache
    };
    void work();
    Baked make(const Job& job, bool& fresh) const;

    const DiskPictureCache disk_;
    std::atomic<int> keepError_{0};
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;                  // guarded by mutex_
    std::vector<Baked> finished_;            // guarded by mutex_
    int busy_ = 0;                           // guarded by mutex_
    bool aheadRunning_ = false;              // guarded by mutex_
    bool stop_ = false;                      // guarded by mutex_
    int underWay_ = 0;                       // main thread only
    std::vector<SDL_PixelFormat*> formats_;  // held for the workers (main thread)
    std::vector<std::thread> workers_;       // last: they start once all above exists
};

}  // namespace rt::sdl
