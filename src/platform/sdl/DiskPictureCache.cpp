#include "platform/sdl/DiskPictureCache.h"

#ifndef __EMSCRIPTEN__
#include <png.h>

#include <cerrno>
#endif

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "services/XdgFolders.h"

namespace rt::sdl {
namespace {

std::uint64_t fnv1a(const std::string& s) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

#ifndef __EMSCRIPTEN__
bool readPng(const std::filesystem::path& file, Pixels& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_BGRA;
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

namespace {

// libpng's own handlers print every error and warning on standard error ("libpng error: Write
// Error", a dozen times on a full disk): ours say nothing, and the failure comes back as false.
[[noreturn]] void quietError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void quietWarning(png_structp, png_const_charp) {}

}  // namespace

// Fast to read back above all: no row filter and the quickest deflate. Our flat cartoon
// pictures still pack small (a full-screen background in about 100 KB).
bool encodePng(std::FILE* out, const Pixels& pixels) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {  // libpng's errors come back here
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_bgr(png);  // our pixels are B, G, R, A
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.w), static_cast<png_uint_32>(pixels.h),
                 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const auto row = static_cast<std::size_t>(pixels.w) * 4;
    for (int y = 0; y < pixels.h; ++y)
        png_write_row(png, pixels.rgba.data() + row * static_cast<std::size_t>(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool writePng(const std::filesystem::path& file, const Pixels& pixels, int* error) {
    int unused = 0;
    int& why = error ? *error : unused;
    why = 0;
    if (pixels.w <= 0 || pixels.h <= 0 ||
        pixels.rgba.size() < static_cast<std::size_t>(pixels.w) * 4 * pixels.h)
        return false;
    static std::atomic<unsigned> serial{0};
    std::filesystem::path temporary = file;
    temporary += ".part" + std::to_string(serial++);
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        why = errno;
        return false;
    }
    errno = 0;
    const bool written = encodePng(out, pixels);
    if (!written) why = errno;
    const bool closed = std::fclose(out) == 0;
    if (!closed && why == 0) why = errno;
    std::error_code ec;
    if (written && closed) std::filesystem::rename(temporary, file, ec);
    if (ec) why = ec.value();
    if (!written || !closed || ec) {
        std::filesystem::remove(temporary, ec);
        if (why == 0) why = EIO;
        return false;
    }
    return true;
}
#else
// A web page keeps no pictures: its files live in memory for one visit, and it has no libpng.
bool readPng(const std::filesystem::path&, Pixels&) {
    return false;
}
bool writePng(const std::filesystem::path&, const Pixels&, int*) {
    return false;
}
#endif

DiskPictureCache::DiskPictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) folder_.clear();
}

std::filesystem::path DiskPictureCache::defaultFolder() {
#ifdef __EMSCRIPTEN__
    return {};  // a web page keeps no pictures
#endif
    // A relative $XDG_CACHE_HOME is ignored, as the XDG rules say.
    const std::filesystem::path base = xdg::cacheHome();
    if (base.empty()) return {};
    return base / "scoop-studio" / "pictures";
}

std::filesystem::path DiskPictureCache::fileFor(const std::string& name, int width,
                                                const std::string& svg) const {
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
    const std::filesystem::path file = fileFor(name, width, svg);
    if (!readPng(file, p) || p.w != width) return false;
    // Used now: the pruning keeps the pictures in use and lets the forgotten ones go.
    std::error_code ec;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
    out = std::move(p);
    return true;
}

bool DiskPictureCache::keep(const std::string& name, int width, const std::string& svg,
                            const Pixels& pixels, int* error) const {
    if (error) *error = 0;
    if (folder_.empty()) return false;
    return writePng(fileFor(name, width, svg), pixels, error);
}

std::size_t DiskPictureCache::prune(std::uintmax_t capBytes) const {
    if (folder_.empty()) return 0;
    struct File {
        std::filesystem::path path;
        std::filesystem::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Pictures, and the pieces of any whose writing was cut off (".png.part<n>").
        const std::string name = it->path().filename().string();
        if (name.find(".png") == std::string::npos || !it->is_regular_file(ec)) continue;
        File f{it->path(), it->last_write_time(ec), it->file_size(ec)};
        if (ec) continue;
        total += f.bytes;
        files.push_back(std::move(f));
    }
    if (total <= capBytes) return 0;
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.used < b.used; });
    std::size_t removed = 0;
    for (const File& f : files) {
        if (total <= capBytes) break;
        if (std::filesystem::remove(f.path, ec)) {
            total -= f.bytes;
            ++removed;
        }
    }
    return removed;
}

}  // namespace rt::sdl
