// The disk cache of pictures keeps its PNG files with its own libpng reader and writer instead
// of SDL_image's IMG_Load and IMG_SavePNG: these measure both ways side by side on a
// full-screen background, so the choice can be checked again on a new SDL_image.
//   Ours/Read      the cache's readPng of its own file (no row filter, quickest deflate)
//   SdlImage/Read  IMG_Load of the file IMG_SavePNG wrote, converted to the cache's B, G, R, A
// and the same for writing. On our machines SDL_image reads about five times and writes about
// four times slower (it has no setting for the deflate level or the row filter).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/DiskPictureCache.h"

namespace {

namespace fs = std::filesystem;
using rt::sdl::Pixels;

// The menu's background at 1500 x 1000, as the window draws it.
struct Picture {
    SDL_Surface* surface = nullptr;  // B, G, R, A
    Pixels pixels;
    fs::path folder;

    Picture() {
        const std::string svg = std::string(SCOOP_ASSET_DIR) + "/bg/menu.svg";
        SDL_RWops* in = SDL_RWFromFile(svg.c_str(), "rb");
        SDL_Surface* drawn = in ? IMG_LoadSizedSVG_RW(in, 1500, 1000) : nullptr;
        if (in) SDL_RWclose(in);
        if (!drawn) std::abort();
        surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_BGRA32, 0);
        SDL_FreeSurface(drawn);
        pixels.w = surface->w;
        pixels.h = surface->h;
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        pixels.rgba.assign(bytes, bytes + static_cast<std::size_t>(surface->w) * 4 * surface->h);
        folder = fs::temp_directory_path() / ("scoop-bench-pictures-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    ~Picture() {
        SDL_FreeSurface(surface);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path ours() const { return folder / "ours.png"; }
    fs::path sdl() const { return folder / "sdl.png"; }
};

Picture& picture() {
    static Picture p;
    return p;
}

void Ours_Write(benchmark::State& state) {
    Picture& p = picture();
    for (auto _ : state) benchmark::DoNotOptimize(rt::sdl::writePng(p.ours(), p.pixels));
    state.counters["bytes"] = static_cast<double>(fs::file_size(p.ours()));
}

void SdlImage_Write(benchmark::State& state) {
    Picture& p = picture();
    for (auto _ : state) benchmark::DoNotOptimize(IMG_SavePNG(p.surface, p.sdl().c_str()));
    state.counters["bytes"] = static_cast<double>(fs::file_size(p.sdl()));
}

void Ours_Read(benchmark::State& state) {
    Picture& p = picture();
    rt::sdl::writePng(p.ours(), p.pixels);
    for (auto _ : state) {
        Pixels read;
        if (!rt::sdl::readPng(p.ours(), read)) state.SkipWithError("not read");
        benchmark::DoNotOptimize(read.rgba.data());
    }
}

void SdlImage_Read(benchmark::State& state) {
    Picture& p = picture();
    IMG_SavePNG(p.surface, p.sdl().c_str());
    for (auto _ : state) {
        SDL_Surface* loaded = IMG_Load(p.sdl().c_str());
        SDL_Surface* bgra =
            loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_BGRA32, 0) : nullptr;
        if (!bgra) state.SkipWithError("not read");
        benchmark::DoNotOptimize(bgra);
        SDL_FreeSurface(bgra);
        SDL_FreeSurface(loaded);
    }
}

BENCHMARK(Ours_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(SdlImage_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(Ours_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(SdlImage_Read)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
