#include "platform/sdl/WindowRenderer.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace rt::sdl {
namespace {

// The GL_RENDERER string of an OpenGL context on a small hidden window of its own: far
// cheaper to ask than a whole renderer, whose shaders a software rasteriser compiles slowly.
// Empty when there is no OpenGL.
std::string glRendererName() {
    SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16,
                                         16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return {};
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int kGlRenderer = 0x1F01;
        if (const unsigned char* s = getString ? getString(kGlRenderer) : nullptr)
            name = reinterpret_cast<const char*>(s);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// Whether the machine shows any device a graphics driver would draw with. Without one, OpenGL
// can only be drawn in software, and asking it costs a context of its own.
bool mayHaveGraphicsDevice() {
#ifdef __linux__
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return true;
#endif
}

}  // namespace

bool isSoftwareGl(const char* glRenderer) {
    if (!glRenderer) return false;
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(glRenderer, word)) return true;
    return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
    // A renderer chosen by name (SDL_RENDER_DRIVER) is taken as it is.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!chosen && (!mayHaveGraphicsDevice() || isSoftwareGl(glRendererName().c_str()))) {
        // The window's own framebuffer, not one kept in a texture of yet another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace rt::sdl
