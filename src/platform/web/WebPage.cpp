#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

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

namespace {
// The frame loop is the browser's from the first frame until the run ends; while the page is
// not seen it rests.
bool looping = false;
bool resting = false;
}  // namespace

// Called by the page when it is seen or no longer seen (another tab or app in front, the page
// frozen or left, the phone upright behind the turn picture): no frames are drawn unseen, and
// they go on where they were when the game is seen again.
extern "C" EMSCRIPTEN_KEEPALIVE void scoop_page_seen(int seen) {
    if (!looping) return;
    if (!seen && !resting) {
        emscripten_pause_main_loop();
        resting = true;
    } else if (seen && resting) {
        emscripten_resume_main_loop();
        resting = false;
    }
}

// The page's own functions (packaging/web/shell.html), called when the page has them. Written
// into the page's script when it is built, never made from text as it runs: the page's
// Content-Security-Policy allows no eval.
EM_JS(void, scoop_call_page_started, (), {
    if (Module.onGameStarted) Module.onGameStarted();
});
EM_JS(void, scoop_call_page_ended, (int code), {
    if (Module.onGameEnded) Module.onGameEnded(code);
});
EM_JS(void, scoop_call_page_vibrate, (), {
    if (Module.vibrate) Module.vibrate();
});

namespace rt::sdl {

void pageStarted() {
    looping = true;
    scoop_call_page_started();
}

void pageRunEnded(int exitCode) {
    looping = false;
    resting = false;
    scoop_call_page_ended(exitCode);
}

void pageVibrate() {
    scoop_call_page_vibrate();
}

}  // namespace rt::sdl
#endif
