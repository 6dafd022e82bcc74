#pragma once
// Pictures made into pixels on worker threads, several at once: read back from the disk cache
// when it has them, else rasterised from their SVG (and then kept on disk). The main thread
// asks, waits for what the frame it is drawing needs (all of it made side by side), and turns
// the pixels into textures itself; the renderer is never touched off the main thread.
// Pictures asked for ahead (the next scene's) are only made and kept on disk, and cost the
// scene that needs them a PNG read instead of a rasterisation.
//
// Ownership: a job (name, width, the SVG text) is copied in under the lock; a worker makes its
// pixels with no lock held and shares nothing while it does; the finished pixels are moved into
// the done list under the lock, and only the main thread takes them out. The workers end (and
// are joined) with the baker; jobs not yet begun are dropped.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/sdl/DiskPictureCache.h"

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

    // Main thread. Makes these pictures, side by side, and returns them once all are made.
    std::vector<Baked> bake(
        const std::vector<std::pair<Key, std::shared_ptr<const std::string>>>& pictures);
    // Main thread. Makes the picture ahead, into the disk cache only (nothing without one).
    void ahead(const Key& key, std::shared_ptr<const std::string> svg);
    // Main thread. Waits until no job is left (tests).
    void waitUntilIdle();

private:
    struct Job {
        Key key;
        std::shared_ptr<const std::string> svg;
        bool ahead = false;  // only for the disk cache
        std::uint64_t batch = 0;
    };
    void work();
    Baked make(const Job& job, bool& fresh) const;

    const DiskPictureCache disk_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;                                 // guarded by mutex_
    std::map<std::uint64_t, std::vector<Baked>> finished_;  // by batch; guarded by mutex_
    int busy_ = 0;                                          // guarded by mutex_
    bool aheadRunning_ = false;                             // guarded by mutex_
    bool stop_ = false;                                     // guarded by mutex_
    std::uint64_t nextBatch_ = 1;                           // main thread only
    std::vector<SDL_PixelFormat*> formats_;                 // held for the workers (main thread)
    std::vector<std::thread> workers_;  // last: they start once all above exists
};

}  // namespace rt::sdl
