#pragma once
// Rasterised pictures kept on disk, so a later launch reads a PNG instead of rasterising an
// SVG: in the user's cache folder ($XDG_CACHE_HOME/scoop-studio/pictures, else
// ~/.cache/...), one file per picture, width in pixels and SVG content, so an edited picture
// or another window size is a new file and never a stale one. Files are written on a worker
// thread (PNG encoding is slow) through a temporary name and a rename, so a reader never sees
// half a file; a file that cannot be read is rasterised anew. Reads go through the same
// thread (the caller waits), so SDL_image's PNG code only ever runs on that one thread.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/sdl/BackgroundJobs.h"

namespace rt::sdl {

class DiskPictureCache {
public:
    // An empty folder keeps nothing.
    explicit DiskPictureCache(std::filesystem::path folder);
    ~DiskPictureCache();

    // $XDG_CACHE_HOME/scoop-studio/pictures, else $HOME/.cache/...; empty without either.
    static std::filesystem::path defaultFolder();

    // The picture as kept, exactly `width` pixels wide; null when there is none.
    SDL_Surface* load(const std::string& name, int width, const std::string& svg) const;
    // Keeps the picture; takes the surface (freed on the worker once written).
    void keep(const std::string& name, int width, const std::string& svg, SDL_Surface* surface);
    // Waits for the files under way (tests).
    void flush();

    std::filesystem::path fileFor(const std::string& name, int width, const std::string& svg) const;

private:
    std::filesystem::path folder_;
    std::unique_ptr<BackgroundJobs> writer_;
};

}  // namespace rt::sdl
