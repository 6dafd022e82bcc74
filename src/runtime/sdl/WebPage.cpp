#ifdef __EMSCRIPTEN__
#include "runtime/sdl/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

// Called by the page when the browser goes back: the same key as a phone's back button.
extern "C" EMSCRIPTEN_KEEPALIVE void scoop_page_back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

namespace rt::sdl {
namespace {

// Calls one of the page's own functions (packaging/web/shell.html), when the page has it.
void callPage(const std::string& name, const std::string& argument = "") {
    const std::string script = "if (Module." + name + ") Module." + name + "(" + argument + ");";
    emscripten_run_script(script.c_str());
}

}  // namespace

void pageStarted() {
    callPage("onGameStarted");
}

void pageRunEnded(int exitCode) {
    callPage("onGameEnded", std::to_string(exitCode));
}

void pageVibrate() {
    callPage("vibrate");
}

}  // namespace rt::sdl
#endif
