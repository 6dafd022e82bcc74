#include "runtime/sdl/WindowLoop.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <functional>

#include "runtime/sdl/WebPage.h"
#endif

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <memory>
#include <string>

#include "runtime/Runtime.h"
#include "runtime/sdl/FixedStep.h"
#include "runtime/sdl/FrameStats.h"
#include "runtime/sdl/Letterbox.h"
#include "runtime/sdl/OffscreenPictures.h"
#include "runtime/sdl/ParticleSim.h"
#include "runtime/sdl/PointerInput.h"
#include "runtime/sdl/SceneRenderer.h"
#include "runtime/sdl/SdlAudio.h"
#include "runtime/sdl/SdlDevice.h"
#include "runtime/sdl/WindowLayer.h"
#include "runtime/sdl/WindowRenderer.h"

namespace rt::sdl {
namespace {

// What a frame may spend on pictures being made (waiting for them, making their textures):
// the rest of a 33 ms frame draws and shows it. A picture made later is drawn when it is.
constexpr double kPictureBudgetMs = 8;

// Seconds between the display's frames: its refresh rate, else 60 a second.
double displayPeriod(SDL_Window* window) {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate >= 24 &&
        mode.refresh_rate <= 500)
        return 1.0 / mode.refresh_rate;
    return FixedStep::kStep;
}

#ifndef __EMSCRIPTEN__
// Fullscreen on the desktop's own resolution (no change of video mode), or back to the
// window it was.
void toggleFullscreen(SDL_Window* window) {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, full ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
}
#endif

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The window, its renderer and the drawing state that belongs to it.
struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> scene;

    ~Screen() {
        scene.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// A real press or release (not one SDL made up from the other kind of pointer) in renderer
// output pixels; false for every other event.
bool pressPoint(const SDL_Event& e, SDL_Window* window, SDL_Renderer* renderer, SDL_FPoint& at) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0) ow = ww, oh = wh;
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        if (e.button.which == SDL_TOUCH_MOUSEID) return false;
        at = {static_cast<float>(e.button.x) * static_cast<float>(ow) /
                  static_cast<float>(std::max(1, ww)),
              static_cast<float>(e.button.y) * static_cast<float>(oh) /
                  static_cast<float>(std::max(1, wh))};
        return true;
    }
    if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP) {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        at = {e.tfinger.x * static_cast<float>(ow), e.tfinger.y * static_cast<float>(oh)};
        return true;
    }
    return false;
}

// Keeps the runtime's services pointing at live backends only while they live.
struct ServiceScope {
    Runtime& runtime;
    ~ServiceScope() {
        runtime.setAudio(nullptr);
        runtime.setDevice(nullptr);
    }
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "scoop-studio: no display to open a window on (%s); "
                     "run with --headless instead\n",
                     SDL_GetError());
        return 1;
    }
    // Pictures into a folder need no display: that run may go on off-screen.
    if (settings.screenshotDir.empty() && !showsOnADisplay()) {
        std::fprintf(stderr,
                     "scoop-studio: no display to open a window on (SDL fell back to its %s "
                     "driver, which shows nothing); run with --headless instead\n",
                     SDL_GetCurrentVideoDriver());
        SDL_Quit();
        return 1;
    }
    int exitCode = 0;
    {
        Screen screen;
        int w = 0, h = 0;
        initialWindowSize(w, h);
        screen.window = SDL_CreateWindow(
            settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN |
                (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (screen.window) {
            SDL_SetWindowMinimumSize(screen.window, 300, 200);
            screen.renderer = createWindowRenderer(screen.window);
        }
        if (!screen.renderer) {
            std::fprintf(stderr, "scoop-studio: could not open a window: %s\n", SDL_GetError());
            exitCode = 1;
        } else {
            Log& log = runtime.log();
            SDL_RendererInfo info{};
            if (SDL_GetRendererInfo(screen.renderer, &info) == 0)
                runtime.trace(std::string("window renderer ") + (info.name ? info.name : "?") +
                              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
            screen.scene = std::make_unique<SceneRenderer>(screen.renderer, settings.assetDir, log);
            DiskPictureCache(DiskPictureCache::defaultFolder()).prune(DiskPictureCache::kSizeCap);
            screen.scene->pictures().setDiskCache(DiskPictureCache::defaultFolder());
            screen.scene->pictures().setFrameBudget(kPictureBudgetMs);
            PointerInput pointer(runtime.input());
            SdlAudio audio(log);
            SdlDevice device(log, &pointer);
            device.setOpensAddresses(settings.opensAddresses);
            device.setReachability(settings.offline ? Reachability::NotReachable
                                                    : Reachability::ViaLocalAreaNetwork);
            ServiceScope services{runtime};
            if (audio.ok()) {
                runtime.setAudio(&audio);
                audio.listenerChanged(runtime.audioListener().paused(),
                                      runtime.audioListener().volume());
            }
            runtime.setDevice(&device);
            ParticleWorld particles;
            std::unique_ptr<ScreenshotRecorder> recorder;
            if (!settings.screenshotDir.empty())
                recorder = std::make_unique<ScreenshotRecorder>(
                    log, settings.screenshotDir, settings.screenshotEvery, settings.assetDir);
            if (recorder) recorder->watch(runtime, particles);

            SDL_Rect output{0, 0, w, h}, picture{0, 0, w, h};
            auto remap = [&] {
                int ww = 1, wh = 1, ow = 1, oh = 1;
                SDL_GetWindowSize(screen.window, &ww, &wh);
                if (SDL_GetRendererOutputSize(screen.renderer, &ow, &oh) != 0) ow = ww, oh = wh;
                const Letterbox inWindow =
                    Letterbox::fit(static_cast<float>(ww), static_cast<float>(wh));
                const Letterbox inOutput =
                    Letterbox::fit(static_cast<float>(ow), static_cast<float>(oh));
                output = {0, 0, ow, oh};
                picture = {static_cast<int>(inOutput.x), static_cast<int>(inOutput.y),
                           static_cast<int>(inOutput.w), static_cast<int>(inOutput.h)};
                runtime.setScreenSize({inOutput.w, inOutput.h});
                pointer.setWindowSize(ww, wh);
                pointer.setMapping(inWindow, inWindow.w > 0 ? inOutput.w / inWindow.w : 1.f);
                const bool full = (SDL_GetWindowFlags(screen.window) & SDL_WINDOW_FULLSCREEN) != 0;
                runtime.trace("window " + std::to_string(ow) + "x" + std::to_string(oh) +
                              (full ? " fullscreen" : "") + ", picture " +
                              std::to_string(picture.w) + "x" + std::to_string(picture.h) + " at " +
                              std::to_string(picture.x) + "," + std::to_string(picture.y));
            };
            remap();
            std::unique_ptr<FrameStats> stats;
            if (!settings.frameStatsFile.empty())
                stats = std::make_unique<FrameStats>(settings.frameStatsFile);
            runtime.loadSceneNow(settings.startScene);

            bool running = true, dirty = true;
            std::uint64_t lastSignature = 0;
            // The desktop loop's pace (in a web page the browser paces the frames).
            [[maybe_unused]] double period = displayPeriod(screen.window);
            double last = nowSeconds() - FixedStep::kStep;  // the first frame has its step
            FixedStep clock;
            auto onEvent = [&](const SDL_Event& e) {
                if (e.type == SDL_QUIT) running = false;
#ifndef __EMSCRIPTEN__
                // F11 switches between fullscreen and the window (a page has the browser's).
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    toggleFullscreen(screen.window);
                    remap();
                    dirty = true;
                }
#endif
                if (e.type == SDL_WINDOWEVENT) {
                    dirty = true;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) remap();
                    if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_MOVED)
                        period = displayPeriod(screen.window);
                }
                if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                    screen.scene =
                        std::make_unique<SceneRenderer>(screen.renderer, settings.assetDir, log);
                    screen.scene->pictures().setDiskCache(DiskPictureCache::defaultFolder());
                    screen.scene->pictures().setFrameBudget(kPictureBudgetMs);
                    dirty = true;
                }
                SDL_FPoint at{};
                if (pressPoint(e, screen.window, screen.renderer, at))
                    for (auto it = settings.layers.rbegin(); it != settings.layers.rend(); ++it) {
                        if ((*it)->pointerToGame()) break;
                        if ((*it)->pointer(static_cast<SDL_EventType>(e.type), at)) {
                            // A layer (an ad card) took it: a press the game had under way
                            // ends where it was, and the game never sees this one.
                            pointer.cancel();
                            dirty = true;
                            return;
                        }
                    }
                pointer.handle(e);
            };
            // One game frame of 1/60 s; false when the run ends with it.
            auto gameStep = [&] {
                if (settings.beforeFrame && !settings.beforeFrame()) return false;
                runtime.step(FixedStep::kStep);
                particles.advance(runtime, runtime.time().deltaTime);
                if (recorder) recorder->afterFrame(runtime, particles);
                if (device.quitRequested()) return false;
                return !settings.seconds || runtime.time().unscaledTime + 1e-9 < *settings.seconds;
            };

            // One frame: the events so far, the game's steps that are due, and the picture
            // when it changed. False when the run ends with it.
            auto frame = [&]() -> bool {
                if (stats) stats->begin();
                SDL_Event e;
                while (SDL_PollEvent(&e)) onEvent(e);
                if (!running) return false;

                // The game runs whole 1/60 s steps, as many as are due; the picture follows
                // the display's own rate.
                const double now = nowSeconds();
                const double real = now - last;
                last = now;
                const int steps = clock.advance(real);
                for (int i = 0; i < steps && running; ++i) running = gameStep();
                if (!running) return false;
                audio.pump();
                for (WindowLayer* layer : settings.layers)
                    layer->update(static_cast<float>(std::min(real, 0.1)));

                const bool hidden = (SDL_GetWindowFlags(screen.window) &
                                     (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
                std::uint64_t signature = screen.scene->prepare(runtime, particles, picture);
                for (WindowLayer* layer : settings.layers)
                    signature = signature * 31 + layer->signature() +
                                (layer->animating() ? runtime.time().frameCount : 0);
                bool drawn = false;
                if (!hidden && (dirty || signature != lastSignature)) {
                    screen.scene->draw(runtime, particles, picture, true);
                    for (WindowLayer* layer : settings.layers)
                        layer->draw(screen.renderer, *screen.scene, output, picture);
                    SDL_RenderPresent(screen.renderer);
                    lastSignature = signature;
                    dirty = false;
                    drawn = true;
                }
                if (stats) stats->end(runtime.activeSceneIndex(), steps, drawn);
                return true;
            };
#ifdef __EMSCRIPTEN__
            pageStarted();
            // The browser calls the frame from its own animation frames; this call never
            // returns, and the locals above stay where they are for the frames.
            std::function<void()> pageFrame = [&] {
                if (frame()) return;
                emscripten_cancel_main_loop();
                if (recorder) recorder->finish(runtime, particles);
                pageRunEnded(settings.ended ? settings.ended(exitCode) : exitCode);
            };
            emscripten_set_main_loop_arg(
                [](void* step) { (*static_cast<std::function<void()>*>(step))(); }, &pageFrame, 0,
                1);
#else
            // Between frames: sleep until the display's next frame is due, waking for events
            // as they come (a presented frame with vsync has mostly waited already).
            double deadline = last + period;
            auto waitForNextFrame = [&] {
                deadline += period;
                double t = nowSeconds();
                if (t > deadline + period) deadline = t;  // far behind: start afresh
                while (running && t < deadline) {
                    const int ms = static_cast<int>((deadline - t) * 1000);
                    if (ms < 1) break;
                    SDL_Event e;
                    if (SDL_WaitEventTimeout(&e, ms)) onEvent(e);
                    t = nowSeconds();
                }
            };
            while (frame()) waitForNextFrame();
#endif
            if (recorder) recorder->finish(runtime, particles);
        }
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace rt::sdl
