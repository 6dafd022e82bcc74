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

void pageStarted() {
    // One page of history of our own: going back from it comes back as the back key, and
    // the page is put back so the next back works the same.
    EM_ASM({
        if (typeof window === "undefined" || !window.history) return;
        history.pushState({scoop : 1}, "");
        window.addEventListener("popstate", function() {
            history.pushState({scoop : 1}, "");
            Module._scoop_page_back();
        });
    });
}

void pageRunEnded(int exitCode) {
    const std::string call = "if (typeof Module.onGameEnded === 'function') Module.onGameEnded(" +
                             std::to_string(exitCode) + ");";
    emscripten_run_script(call.c_str());
}

void pageVibrate() {
    EM_ASM({
        if (typeof navigator !== "undefined" && navigator.vibrate) navigator.vibrate(250);
    });
}

}  // namespace rt::sdl
#endif
