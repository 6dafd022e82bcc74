#include "platform/sdl/WindowFrames.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sdl/DiskPictureCache.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/WindowLayer.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/sdl/WindowRenderer.h"
#include "runtime/Runtime.h"

namespace rt::sdl {
namespace {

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

// What a frame may spend on pictures being made (waiting for them, making their textures):
// the rest of a 33 ms frame draws and shows it. A picture made later is drawn when it is.
constexpr double kPictureBudgetMs = 8;

double nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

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

// The scene renderer of a (new) renderer, keeping its pictures on disk between runs.
std::unique_ptr<SceneRenderer> sceneRendererOf(SDL_Renderer* renderer, const std::string& assets,
                                               Log& log) {
    auto scene = std::make_unique<SceneRenderer>(renderer, assets, log);
    scene->pictures().setDiskCache(DiskPictureCache::defaultFolder());
    scene->pictures().setFrameBudget(kPictureBudgetMs);
    return scene;
}

// The frame loop's part of the window's settings, with the window's own rules.
FrameLoopSettings loopSettingsOf(const WindowSettings& settings, SdlDevice& device) {
    FrameLoopSettings loop = settings.loop;
    loop.onScreen = true;
    loop.quitAsked = [&device] { return device.quitRequested(); };
    loop.relaunch = nullptr;  // a person's quit closes the window
    return loop;
}

}  // namespace

Screen::~Screen() {
    scene.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

std::unique_ptr<Screen> openScreen(Runtime& runtime, const WindowSettings& settings) {
    auto screen = std::make_unique<Screen>();
    int w = 0, h = 0;
    initialWindowSize(w, h);
    screen->window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN |
            (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (screen->window) {
        SDL_SetWindowMinimumSize(screen->window, 300, 200);
        screen->renderer = createWindowRenderer(screen->window);
    }
    if (!screen->renderer) {
        std::fprintf(stderr, "scoop-studio: could not open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(screen->renderer, &info) == 0)
        runtime.trace(std::string("window renderer ") + (info.name ? info.name : "?") +
                      ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
    screen->scene =
        std::make_unique<SceneRenderer>(screen->renderer, settings.loop.assetDir, runtime.log());
    DiskPictureCache(DiskPictureCache::defaultFolder()).prune(DiskPictureCache::kSizeCap);
    screen->scene->pictures().setDiskCache(DiskPictureCache::defaultFolder());
    screen->scene->pictures().setFrameBudget(kPictureBudgetMs);
    return screen;
}

WindowFrames::ServiceScope::~ServiceScope() {
    runtime.setAudio(nullptr);
    runtime.setDevice(nullptr);
}

WindowFrames::WindowFrames(Runtime& runtime, const WindowSettings& settings,
                           std::unique_ptr<Screen> screen)
    : runtime_(runtime),
      settings_(settings),
      screen_(std::move(screen)),
      pointer_(runtime.input()),
      audio_(runtime.log(), DiskPictureCache::defaultFolder()),
      device_(runtime.log(), &pointer_),
      services_{runtime} {
    device_.setOpensAddresses(settings.opensAddresses);
    device_.setReachability(settings.offline ? Reachability::NotReachable
                                             : Reachability::ViaLocalAreaNetwork);
    if (audio_.ok()) {
        runtime.setAudio(&audio_);
        audio_.listenerChanged(runtime.audioListener().paused(), runtime.audioListener().volume());
    }
    runtime.setDevice(&device_);
    // Before the start scene loads, so that it is a new scene too.
    sceneLoads_ = runtime.onSceneLoaded([this](const SceneLoaded& loaded) {
        loadedScene_ = loaded.index;
        audio_.sceneLoaded(loaded.index);
    });
    loop_.emplace(runtime, loopSettingsOf(settings, device_));
    remap();
    if (!settings.frameStatsFile.empty())
        stats_ = std::make_unique<FrameStats>(settings.frameStatsFile);
    loop_->init();
    period_ = displayPeriod(screen_->window);
    last_ = nowSeconds() - FixedStep::kStep;  // the first frame has its step
    deadline_ = last_ + period_;
}

WindowFrames::~WindowFrames() = default;

// The picture's place in the window after a change of size, and the pointer's mapping to it.
void WindowFrames::remap() {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(screen_->window, &ww, &wh);
    if (SDL_GetRendererOutputSize(screen_->renderer, &ow, &oh) != 0) ow = ww, oh = wh;
    const Letterbox inWindow = Letterbox::fit(static_cast<float>(ww), static_cast<float>(wh));
    const Letterbox inOutput = Letterbox::fit(static_cast<float>(ow), static_cast<float>(oh));
    output_ = {0, 0, ow, oh};
    picture_ = {static_cast<int>(inOutput.x), static_cast<int>(inOutput.y),
                static_cast<int>(inOutput.w), static_cast<int>(inOutput.h)};
    runtime_.setScreenSize({inOutput.w, inOutput.h});
    pointer_.setWindowSize(ww, wh);
    pointer_.setMapping(inWindow, inWindow.w > 0 ? inOutput.w / inWindow.w : 1.f);
    const bool full = (SDL_GetWindowFlags(screen_->window) & SDL_WINDOW_FULLSCREEN) != 0;
    runtime_.trace("window " + std::to_string(ow) + "x" + std::to_string(oh) +
                   (full ? " fullscreen" : "") + ", picture " + std::to_string(picture_.w) + "x" +
                   std::to_string(picture_.h) + " at " + std::to_string(picture_.x) + "," +
                   std::to_string(picture_.y));
}

void WindowFrames::event(const SDL_Event& e) {
    if (e.type == SDL_QUIT) loop_->quit();
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            rest_.woke(nowSeconds());
            break;
        default:
            break;
    }
#ifndef __EMSCRIPTEN__
    // F11 switches between fullscreen and the window (a page has the browser's).
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        toggleFullscreen(screen_->window);
        remap();
        dirty_ = true;
    }
#endif
    if (e.type == SDL_WINDOWEVENT) {
        dirty_ = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) remap();
        if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_MOVED)
            period_ = displayPeriod(screen_->window);
    }
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
        // The renderer lost its textures: the pictures are made again.
        screen_->scene =
            sceneRendererOf(screen_->renderer, settings_.loop.assetDir, runtime_.log());
        dirty_ = true;
    }
    SDL_FPoint at{};
    if (pressPoint(e, screen_->window, screen_->renderer, at))
        for (auto it = settings_.layers.rbegin(); it != settings_.layers.rend(); ++it) {
            if ((*it)->pointerToGame()) break;
            if ((*it)->pointer(static_cast<SDL_EventType>(e.type), at)) {
                // A layer (an ad card) took it: a press the game had under way ends where it
                // was, and the game never sees this one.
                pointer_.cancel();
                dirty_ = true;
                return;
            }
        }
    pointer_.handle(e);
}

bool WindowFrames::frame() {
    if (stats_) stats_->begin();
    SDL_Event e;
    while (SDL_PollEvent(&e)) event(e);
    if (!loop_->running()) return false;

    // The game runs whole 1/60 s steps, as many as are due; the picture follows the display's
    // own rate.
    const double now = nowSeconds();
    const double real = now - last_;
    last_ = now;
    const int steps = clock_.advance(real);
    if (!stepGame(now, steps)) return false;
    audio_.pump();
    for (WindowLayer* layer : settings_.layers)
        layer->update(static_cast<float>(std::min(real, 0.1)));
    const bool drawn = drawIfDue(now);
    if (stats_) stats_->end(runtime_.activeSceneIndex(), steps, drawn);
    return true;
}

bool WindowFrames::stepGame(double now, int steps) {
    for (int i = 0; i < steps; ++i) {
        if (!loop_->step()) return false;
        // A press the game took (the built-in player's too) and a new scene wake the picture.
        bool newScene = false;
        if (loadedScene_) {
            newScene = *loadedScene_ != lastScene_;
            lastScene_ = *loadedScene_;
            loadedScene_.reset();
        }
        const Input& input = runtime_.input();
        if (input.pointerHeld() || input.pointerWentDown() || input.backKeyDown() || newScene)
            rest_.woke(now);
    }
    return true;
}

bool WindowFrames::drawIfDue(double now) {
    const bool hidden =
        (SDL_GetWindowFlags(screen_->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    const ParticleWorld& particles = loop_->particles();
    const bool mayRest = std::find(settings_.restingScenes.begin(), settings_.restingScenes.end(),
                                   lastScene_) != settings_.restingScenes.end();
    // A card that comes up over the game (an ad, the parental gate) wakes the picture too.
    std::uint64_t layers = 0;
    for (WindowLayer* layer : settings_.layers) layers = layers * 31 + layer->signature();
    if (layers != lastLayers_) rest_.woke(now);
    lastLayers_ = layers;
    // A resting picture that is not due is not even looked at.
    if (!dirty_ && mayRest && !rest_.due(now)) return false;
    std::uint64_t signature = screen_->scene->prepare(runtime_, particles, picture_);
    for (WindowLayer* layer : settings_.layers)
        signature = signature * 31 + layer->signature() +
                    (layer->animating() ? runtime_.time().frameCount : 0);
    if (!hidden && (dirty_ || signature != lastSignature_) &&
        (dirty_ || !mayRest || rest_.showAt(now))) {
        screen_->scene->draw(runtime_, particles, picture_, true);
        for (WindowLayer* layer : settings_.layers)
            layer->draw(screen_->renderer, *screen_->scene, output_, picture_);
        SDL_RenderPresent(screen_->renderer);
        lastSignature_ = signature;
        if (dirty_) rest_.woke(now);
        dirty_ = false;
        return true;
    }
    return false;
}

void WindowFrames::waitForNextFrame() {
    // A presented frame with vsync has mostly waited already.
    deadline_ += period_;
    double t = nowSeconds();
    if (t > deadline_ + period_) deadline_ = t;  // far behind: start afresh
    while (loop_->running() && t < deadline_) {
        const int ms = static_cast<int>((deadline_ - t) * 1000);
        if (ms < 1) break;
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms)) event(e);
        t = nowSeconds();
    }
}

}  // namespace rt::sdl
