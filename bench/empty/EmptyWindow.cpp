// The yardstick for the game's own costs: an SDL program set up as the game's window is (the
// same window size and flags, the same renderer, the font opened with SDL_ttf, the mixer opened
// on the default device) that only clears and presents its window 60 times a second. Writes
// what each frame cost like the game does (FrameStats.h).
// With --renderer game it takes the renderer the game's window takes (WindowRenderer.h)
// instead of the accelerated one.
//   empty-window --seconds S --stats FILE [--renderer game]
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/sdl/FrameStats.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/sdl/WindowRenderer.h"

namespace {

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    std::string statsFile;
    bool gameRenderer = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--stats") == 0) statsFile = argv[i + 1];
        if (std::strcmp(argv[i], "--renderer") == 0)
            gameRenderer = std::strcmp(argv[i + 1], "game") == 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "empty-window: no display: %s\n", SDL_GetError());
        return 1;
    }
    int w = 0, h = 0;
    rt::sdl::initialWindowSize(w, h);
    SDL_Window* window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = nullptr;
    if (window)
        renderer = gameRenderer
                       ? rt::sdl::createWindowRenderer(window)
                       : SDL_CreateRenderer(window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        std::fprintf(stderr, "empty-window: no window: %s\n", SDL_GetError());
        return 1;
    }
    // A renderer asked for by name must be the one drawing, or the comparison is not like
    // with like.
    SDL_RendererInfo info{};
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && SDL_GetRendererInfo(renderer, &info) == 0 &&
        SDL_strcasecmp(asked, info.name) != 0) {
        std::fprintf(stderr, "empty-window: asked for the %s renderer, got %s\n", asked, info.name);
        return 3;
    }
    TTF_Font* font = nullptr;
    if (TTF_Init() == 0)
        for (const char* const* c = rt::sdl::TextCache::fontCandidates(); *c && !font; ++c)
            font = TTF_OpenFont(*c, 48);
    const bool mixer =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;

    {
        std::unique_ptr<rt::sdl::FrameStats> stats;
        if (!statsFile.empty()) stats = std::make_unique<rt::sdl::FrameStats>(statsFile);
        const double start = nowSeconds();
        double deadline = start;
        bool running = true;
        while (running && nowSeconds() - start < seconds) {
            if (stats) stats->begin();
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) running = false;
            SDL_SetRenderDrawColor(renderer, 250, 226, 160, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            if (stats) stats->end(0, 1, true);
            deadline += 1.0 / 60;
            double t = nowSeconds();
            if (t > deadline + 1.0 / 60) deadline = t;
            while (t < deadline) {
                const int ms = static_cast<int>((deadline - t) * 1000);
                if (ms < 1) break;
                if (SDL_WaitEventTimeout(&e, ms) && e.type == SDL_QUIT) running = false;
                t = nowSeconds();
            }
        }
    }
    if (mixer) Mix_CloseAudio();
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
