/*
 * Keeps pictures as PNG files whose names are built from the picture's name, its width and a hash
 * of its SVG text. keep and load both go through fileFor, so a changed SVG or width leads to
 * another file. An empty folder_ switches the cache off: both then return false without touching
 * the disk.
 */
#include "runtime/sdl/DiskPictureCache.h"

#include <png.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace rt::sdl {
namespace {

// The hash becomes part of a file name, so it must come out the same in every run, which std::hash
// does not promise.
std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : s) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

bool readPng(const std::filesystem::path& file, Pixels& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    // Must be set before the size is computed: RGBA takes four bytes a pixel, so a 10 x 5 picture
    // needs 200. out is assigned only after a complete read, so a failure leaves it as it was.
    image.format = PNG_FORMAT_RGBA;
    Pixels p;
    p.w = static_cast<int>(image.width);
    p.h = static_cast<int>(image.height);
    p.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out = std::move(p);
    return true;
}

bool writePng(const std::filesystem::path& file, const Pixels& pixels) {
    if (pixels.w <= 0 || pixels.h <= 0) return false;
    static std::atomic<unsigned> serial{0};
    // The temporary file sits beside the target so the rename stays within one file system, and
    // the serial keeps simultaneous writes in this process from sharing a name.
    std::filesystem::path temporary = file;
    temporary += ".part" + std::to_string(serial++);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.w);
    image.height = static_cast<png_uint_32>(pixels.h);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, temporary.c_str(), 0, pixels.rgba.data(), 0, nullptr))
        return false;
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

DiskPictureCache::DiskPictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // A folder that cannot be created turns the cache off instead of failing the caller.
    if (ec) folder_.clear();
}

std::filesystem::path DiskPictureCache::defaultFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".cache";
    else
        return {};
    return base / "scoop-studio" / "pictures";
}

std::filesystem::path DiskPictureCache::fileFor(const std::string& name, int width,
                                                const std::string& svg) const {
    // Slashes become underscores, so no subfolder is needed: "ui/close" at width 64 gives
    // "ui_close-64-", then 16 hex digits and ".png".
    std::string flat;
    for (const char c : name)
        flat += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    char tail[48];
    std::snprintf(tail, sizeof tail, "-%d-%016llx.png", width,
                  static_cast<unsigned long long>(fnv1a(svg)));
    return folder_ / (flat + tail);
}

bool DiskPictureCache::load(const std::string& name, int width, const std::string& svg,
                            Pixels& out) const {
    if (folder_.empty()) return false;
    Pixels p;
    if (!readPng(fileFor(name, width, svg), p) || p.w != width) return false;
    out = std::move(p);
    return true;
}

bool DiskPictureCache::keep(const std::string& name, int width, const std::string& svg,
                            const Pixels& pixels) const {
    if (folder_.empty()) return false;
    return writePng(fileFor(name, width, svg), pixels);
}

}  // namespace rt::sdl
