#include "platform/sdl/PictureBaker.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstring>
#include <filesystem>

namespace rt::sdl {

bool rasteriseSvg(const std::string& svg, int width, Pixels& out) {
    // SDL_image's SVG loader keeps no state between calls; surfaces and formats are safe to
    // make on any thread.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return false;
    SDL_Surface* made = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    if (!made) return false;
    Pixels p;
    p.w = made->w;
    p.h = made->h;
    p.rgba.resize(static_cast<std::size_t>(p.w) * 4 * static_cast<std::size_t>(p.h));
    bool ok = false;
    if (SDL_LockSurface(made) == 0) {
        // Straight into our pixels, in our order: no second surface.
        ok = SDL_ConvertPixels(p.w, p.h, made->format->format, made->pixels, made->pitch,
                               SDL_PIXELFORMAT_BGRA32, p.rgba.data(), p.w * 4) == 0;
        SDL_UnlockSurface(made);
    }
    SDL_FreeSurface(made);
    if (ok) out = std::move(p);
    return ok;
}

bool everyPixelOpaque(const Pixels& pixels) {
    for (std::size_t i = 3; i < pixels.rgba.size(); i += 4)
        if (pixels.rgba[i] != 255) return false;
    return true;
}

PictureBaker::PictureBaker(DiskPictureCache disk, int workers) : disk_(std::move(disk)) {
    // Surfaces share SDL's cached pixel formats: held here, made before the workers start and
    // let go after they end, no worker ever makes or frees one.
    for (const Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888,
                                SDL_PIXELFORMAT_BGRA32, SDL_PIXELFORMAT_RGBA32})
        if (SDL_PixelFormat* f = SDL_AllocFormat(format)) formats_.push_back(f);
#ifdef __EMSCRIPTEN__
    (void)workers;  // a web page has one thread: bake() makes the pictures itself
#else
    for (int i = 0; i < std::max(1, workers); ++i) workers_.emplace_back([this] { work(); });
#endif
}

PictureBaker::~PictureBaker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (SDL_PixelFormat* f : formats_) SDL_FreeFormat(f);
}

void PictureBaker::request(const Key& key, std::shared_ptr<const std::string> svg) {
    ++underWay_;
#ifdef __EMSCRIPTEN__
    // A web page has one thread: the picture is made at once.
    bool fresh = false;
    finished_.push_back(make(Job{key, std::move(svg), false}, fresh));
#else
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Ahead of anything asked for ahead of time: a frame is waiting for it.
        const auto firstAhead =
            std::find_if(queue_.begin(), queue_.end(), [](const Job& j) { return j.ahead; });
        queue_.insert(firstAhead, Job{key, std::move(svg), false});
    }
    wake_.notify_one();
#endif
}

std::vector<PictureBaker::Baked> PictureBaker::collect(
    std::chrono::steady_clock::time_point until) {
    std::vector<Baked> out;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        const auto made = [this] { return stop_ || !finished_.empty(); };
        if (underWay_ > 0 && until == std::chrono::steady_clock::time_point::max())
            done_.wait(lock, made);
        else if (underWay_ > 0)
            done_.wait_until(lock, until, made);
        out.swap(finished_);
    }
    underWay_ -= static_cast<int>(out.size());
    return out;
}

void PictureBaker::ahead(const Key& key, std::shared_ptr<const std::string> svg) {
    if (!disk_.enabled()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(Job{key, std::move(svg), true});
    }
    wake_.notify_one();
}

void PictureBaker::waitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return stop_ || (queue_.empty() && busy_ == 0); });
}

PictureBaker::Baked PictureBaker::make(const Job& job, bool& fresh) const {
    Baked b;
    b.key = job.key;
    fresh = false;
    const std::string& svg = *job.svg;
    if (job.ahead) {
        if (std::filesystem::exists(disk_.fileFor(job.key.first, job.key.second, svg))) return b;
    } else if (disk_.load(job.key.first, job.key.second, svg, b.pixels)) {
        b.ok = true;
    }
    if (!b.ok) {
        b.ok = rasteriseSvg(svg, job.key.second, b.pixels);
        fresh = b.ok && disk_.enabled();
    }
    if (b.ok && !job.ahead) b.opaque = everyPixelOpaque(b.pixels);
    return b;
}

void PictureBaker::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Pictures made ahead go one at a time, so they never hold many full-screen buffers
        // at once nor crowd out a frame's own pictures.
        auto next = queue_.end();
        wake_.wait(lock, [&] {
            next = std::find_if(queue_.begin(), queue_.end(),
                                [this](const Job& j) { return !j.ahead || !aheadRunning_; });
            return stop_ || next != queue_.end();
        });
        if (stop_) break;
        const Job job = std::move(*next);
        queue_.erase(next);
        ++busy_;
        if (job.ahead) aheadRunning_ = true;
        lock.unlock();
        bool fresh = false;
        Baked made = make(job, fresh);
        // The frame waiting for it gets it before it is written to disk (PNG is slow to make).
        Pixels toKeep;
        if (fresh) toKeep = job.ahead ? std::move(made.pixels) : made.pixels;
        if (!job.ahead) {
            lock.lock();
            finished_.push_back(std::move(made));
            lock.unlock();
            done_.notify_all();
        }
        int error = 0;
        if (fresh && !disk_.keep(job.key.first, job.key.second, *job.svg, toKeep, &error) &&
            error != 0) {
            int none = 0;
            keepError_.compare_exchange_strong(none, error);
        }
        lock.lock();
        --busy_;
        if (job.ahead) {
            aheadRunning_ = false;
            wake_.notify_one();
        }
        done_.notify_all();
#ifdef __GLIBC__
        // The last of a run of pictures made: what making them took from the allocator (the
        // SVG's shapes, the PNG's rows, in this thread's own pool) goes back to the system
        // instead of staying with the thread for the rest of the run.
        if (queue_.empty() && busy_ == 0) {
            lock.unlock();
            malloc_trim(0);
            lock.lock();
        }
#endif
    }
}

}  // namespace rt::sdl
