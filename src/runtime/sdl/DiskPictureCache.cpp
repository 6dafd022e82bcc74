#include "runtime/sdl/DiskPictureCache.h"

#include <SDL_image.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <system_error>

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

DiskPictureCache::DiskPictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        folder_.clear();
        return;
    }
    writer_ = std::make_unique<BackgroundJobs>();
}

DiskPictureCache::~DiskPictureCache() = default;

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
    std::string flat;
    for (const char c : name)
        flat += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
    char tail[48];
    std::snprintf(tail, sizeof tail, "-%d-%016llx.png", width,
                  static_cast<unsigned long long>(fnv1a(svg)));
    return folder_ / (flat + tail);
}

SDL_Surface* DiskPictureCache::load(const std::string& name, int width,
                                    const std::string& svg) const {
    if (folder_.empty()) return nullptr;
    const std::filesystem::path file = fileFor(name, width, svg);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return nullptr;
    // Every PNG read and write of SDL_image happens on the one worker thread, in order.
    std::promise<SDL_Surface*> read;
    std::future<SDL_Surface*> surface = read.get_future();
    writer_->post([&read, file, width] {
        SDL_Surface* s = IMG_Load(file.c_str());
        if (s && s->w != width) {
            SDL_FreeSurface(s);
            s = nullptr;
        }
        read.set_value(s);
    });
    return surface.get();
}

void DiskPictureCache::keep(const std::string& name, int width, const std::string& svg,
                            SDL_Surface* surface) {
    if (!surface) return;
    if (!writer_) {
        SDL_FreeSurface(surface);
        return;
    }
    static std::atomic<unsigned> serial{0};
    const std::filesystem::path file = fileFor(name, width, svg);
    std::filesystem::path temporary = file;
    temporary += ".part" + std::to_string(serial++);
    // Owned by the job: freed once written, or when the job is dropped unrun.
    std::shared_ptr<SDL_Surface> owned(surface, SDL_FreeSurface);
    writer_->post([owned, file, temporary] {
        if (IMG_SavePNG(owned.get(), temporary.c_str()) == 0) {
            std::error_code ec;
            std::filesystem::rename(temporary, file, ec);
            if (ec) std::filesystem::remove(temporary, ec);
        }
    });
}

void DiskPictureCache::flush() {
    if (writer_) writer_->waitUntilIdle();
}

}  // namespace rt::sdl
