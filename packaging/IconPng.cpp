// Draws the game's SVG icon as a square PNG of a given size, with the same rasteriser the game
// draws its pictures with, so the desktop icons are made at build time from one drawing.
//   scoop-icon-png ICON.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int fail(const std::string& what) {
    std::fprintf(stderr, "scoop-icon-png: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return fail("usage: scoop-icon-png ICON.svg SIZE OUT.png");
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || size < 8 || size > 1024)
        return fail(std::string("SIZE must be a number of pixels from 8 to 1024, not ") + argv[2]);
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) return fail(std::string(argv[1]) + ": " + SDL_GetError());
    const int px = static_cast<int>(size);
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(in, px, px);
    SDL_RWclose(in);
    if (!drawn) return fail(std::string(argv[1]) + ": " + IMG_GetError());
    int code = 0;
    if (drawn->w != px || drawn->h != px)
        code = fail(std::string(argv[1]) + " is not square");
    else if (IMG_SavePNG(drawn, argv[3]) != 0)
        code = fail(std::string(argv[3]) + ": " + IMG_GetError());
    SDL_FreeSurface(drawn);
    IMG_Quit();
    SDL_Quit();
    return code;
}
