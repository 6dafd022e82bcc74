#include "platform/sdl/BasePath.h"

#include <SDL.h>

#include <string>

namespace rt::sdl {

std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();  // needs no SDL_Init; ends with a separator
    if (!base) return {};
    std::string folder = base;
    SDL_free(base);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace rt::sdl
