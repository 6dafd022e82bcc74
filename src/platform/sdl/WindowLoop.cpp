#include "platform/sdl/WindowLoop.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <functional>

#include "platform/web/WebPage.h"
#endif

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include <unistd.h>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/WindowFrames.h"

namespace rt::sdl {
namespace {

// What the system's libraries print while SDL looks for a display ("XDG_RUNTIME_DIR is invalid
// or not set", say) is held back until the game has said what it found: its own line comes
// first, theirs follow as they were.
class HeldBackErrors {
public:
    HeldBackErrors() {
#ifndef __EMSCRIPTEN__
        std::fflush(stderr);
        file_ = std::tmpfile();
        if (!file_) return;
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
            if (saved_ >= 0) ::close(saved_);
            saved_ = -1;
            std::fclose(file_);
            file_ = nullptr;
        }
#endif
    }
    ~HeldBackErrors() {
        release();
    }
    HeldBackErrors(const HeldBackErrors&) = delete;
    HeldBackErrors& operator=(const HeldBackErrors&) = delete;

    // Standard error is the terminal's again: `ownLine` is written to it, then what was held
    // back.
    void release(const std::string& ownLine = {}) {
        if (saved_ < 0) {
            std::fputs(ownLine.c_str(), stderr);
            return;
        }
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
        std::fputs(ownLine.c_str(), stderr);
        std::rewind(file_);
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
            std::fwrite(buffer, 1, n, stderr);
        std::fclose(file_);
        file_ = nullptr;
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

}  // namespace

bool showsOnADisplay() {
    // Without a display (or with one that cannot be opened) SDL falls back to drivers that
    // draw nowhere: the game would run unseen and never end. Asked for by name in
    // SDL_VIDEODRIVER (tests, benchmarks), they are what the caller wants.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && std::string(asked).find(name) != std::string::npos;
}

void initialWindowSize(int& w, int& h) {
    w = 1200;
    h = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const Letterbox fit = Letterbox::fit(static_cast<float>(usable.w) * 0.85f,
                                             static_cast<float>(usable.h) * 0.85f);
        w = std::clamp(static_cast<int>(fit.w), 360, 1500);
        h = w * 2 / 3;
    }
}

int runWindow(Runtime& runtime, const WindowSettings& settings) {
#ifdef __GLIBC__
    // Picture buffers are large and short-lived (made on worker threads, turned into textures,
    // let go): give each back to the system when it is freed instead of keeping it in the
    // allocator's pools, which would hold the peak of every thread for the whole run.
    mallopt(M_MMAP_THRESHOLD, 2 * 1024 * 1024);
#endif
    // SDL would turn a finger into mouse events too; PointerInput keeps only one of each press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!settings.appId.empty()) {
        // A choice made for this session beforehand wins.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", settings.appId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.appId.c_str(), 0);
    }
    HeldBackErrors systemLines;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        systemLines.release(std::string("scoop-studio: no display to open a window on (") +
                            SDL_GetError() + "); run with --headless instead\n");
        return 1;
    }
    // Pictures into a folder need no display: that run may go on off-screen.
    if (settings.loop.screenshotDir.empty() && !showsOnADisplay()) {
        systemLines.release(std::string("scoop-studio: no display to open a window on (SDL fell "
                                        "back to its ") +
                            SDL_GetCurrentVideoDriver() +
                            " driver, which shows nothing); run with --headless instead\n");
        SDL_Quit();
        return 1;
    }
    systemLines.release();
    int exitCode = 0;
    if (std::unique_ptr<Screen> screen = openScreen(runtime, settings)) {
        if (settings.opened) settings.opened();
        WindowFrames frames(runtime, settings, std::move(screen));
#ifdef __EMSCRIPTEN__
        pageStarted();
        // The browser calls the frame from its own animation frames; this call never returns,
        // and the frames stay where they are for the browser's calls.
        std::function<void()> pageFrame = [&] {
            if (frames.frame()) return;
            emscripten_cancel_main_loop();
            frames.quit();
            pageRunEnded(settings.ended ? settings.ended(exitCode) : exitCode);
        };
        emscripten_set_main_loop_arg(
            [](void* frame) { (*static_cast<std::function<void()>*>(frame))(); }, &pageFrame, 0, 1);
#else
        while (frames.frame()) frames.waitForNextFrame();
#endif
        frames.quit();
    } else {
        exitCode = 1;
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace rt::sdl
