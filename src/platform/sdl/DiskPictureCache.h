#pragma once
// Rasterised pictures kept on disk, so a later launch reads a PNG instead of rasterising an
// SVG: in the user's cache folder ($XDG_CACHE_HOME/scoop-studio/pictures, else
// ~/.cache/...), one file per picture, width in pixels and SVG content, so an edited picture
// or another window size is a new file and never a stale one. A file is written under a
// temporary name and renamed, so a reader never sees half of one; a file that cannot be read
// is as good as none. The folder is kept under a size cap: the pictures read or written
// longest ago go first. Reading and writing share nothing (libpng's own reader and writer), so
// any thread may do either.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace rt::sdl {

// Pixels as bytes B, G, R, A (SDL_PIXELFORMAT_BGRA32, the renderers' own ARGB8888 on our
// machines, so a texture is made from them without converting), rows top to bottom, no
// padding.
struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
};

class DiskPictureCache {
public:
    // An empty folder keeps nothing.
    explicit DiskPictureCache(std::filesystem::path folder);

    // $XDG_CACHE_HOME/scoop-studio/pictures, else $HOME/.cache/...; empty without either.
    static std::filesystem::path defaultFolder();

    bool enabled() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileFor(const std::string& name, int width, const std::string& svg) const;
    // The picture as kept, exactly `width` pixels wide; false when there is none.
    bool load(const std::string& name, int width, const std::string& svg, Pixels& out) const;
    // Keeps the picture; false when it could not be written, with the reason's errno in
    // `error` (ENOSPC: the disk is full).
    bool keep(const std::string& name, int width, const std::string& svg, const Pixels& pixels,
              int* error = nullptr) const;

    // What the pictures may take on disk: a few window sizes' worth of every picture.
    static constexpr std::uintmax_t kSizeCap = 192ull * 1024 * 1024;
    // Removes picture files (a read counts as a use) until the rest take at most `capBytes`,
    // the longest unused first; other files are left alone. Returns how many went.
    std::size_t prune(std::uintmax_t capBytes) const;

private:
    std::filesystem::path folder_;
};

bool readPng(const std::filesystem::path& file, Pixels& out);
// Writes the file quietly (libpng prints nothing); false and errno's reason in `error` when it
// could not be written.
bool writePng(const std::filesystem::path& file, const Pixels& pixels, int* error = nullptr);
#ifndef __EMSCRIPTEN__
// The PNG into an open file; false when it could not be written.
bool encodePng(std::FILE* out, const Pixels& pixels);
#endif

}  // namespace rt::sdl
