#pragma once
// The window's renderer: the display's accelerated one, unless that accelerated renderer is
// OpenGL drawn in software (a machine without a graphics device or driver, a virtual display:
// told by the device files, else by a small OpenGL context's renderer name); there
// SDL's own 2D software renderer on the window's plain framebuffer draws the same pictures at
// a fraction of the CPU, since it copies opaque and pixel-for-pixel pictures as plain memory.
#include <SDL.h>

namespace rt::sdl {

// Null when the window can have no renderer at all (SDL_GetError says why).
SDL_Renderer* createWindowRenderer(SDL_Window* window);

// Whether an OpenGL renderer string names a software rasteriser.
bool isSoftwareGl(const char* glRenderer);

}  // namespace rt::sdl
