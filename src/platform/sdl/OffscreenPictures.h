#pragma once
// Pictures of the game without a display or a window: SDL's software renderer draws the scene
// into a surface of the game's full size (1500 x 1000, one pixel per canvas unit of the
// layout), which is written as PNG. With a directory it takes the pictures a ScreenshotPlan
// asks for.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/sdl/ScreenshotPlan.h"

namespace rt {
class Runtime;
}

namespace rt::sdl {

class ParticleWorld;
class SceneRenderer;

class OffscreenPictures {
public:
    OffscreenPictures(Log& log, std::string assetDir, int width = 1500, int height = 1000);
    ~OffscreenPictures();
    OffscreenPictures(const OffscreenPictures&) = delete;
    OffscreenPictures& operator=(const OffscreenPictures&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    // Draws the scene as it is now; the surface stays valid until the next render.
    SDL_Surface* render(const Runtime& runtime, const ParticleWorld& particles);
    // False when it could not be written; the first failure is logged, the later ones not.
    bool savePng(const std::string& path);
    SceneRenderer* sceneRenderer() { return scene_.get(); }

private:
    Log& log_;
    bool writeFailureTold_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

// Takes the pictures of a run into a directory.
class ScreenshotRecorder {
public:
    ScreenshotRecorder(Runtime& runtime, std::string directory, std::optional<double> everySeconds,
                       std::string assetDir);
    bool ok() const { return ok_; }
    // After every frame.
    void afterFrame(const Runtime& runtime, const ParticleWorld& particles);
    // At the end of the run.
    void finish(const Runtime& runtime, const ParticleWorld& particles);
    // Just before a scene is left (Runtime::setBeforeSceneLoad): a scene left before its 2 s
    // still gets its picture.
    void leaving(const Runtime& runtime, const ParticleWorld& particles);
    // Hooks leaving() into the runtime for the recorder's life.
    void watch(Runtime& runtime, const ParticleWorld& particles);
    ~ScreenshotRecorder();
    ScreenshotRecorder(const ScreenshotRecorder&) = delete;
    ScreenshotRecorder& operator=(const ScreenshotRecorder&) = delete;
    const std::vector<std::string>& written() const { return written_; }

private:
    void take(const Runtime& runtime, const ParticleWorld& particles,
              const std::vector<std::string>& names);

    Log& log_;
    std::string directory_;
    ScreenshotPlan plan_;
    OffscreenPictures pictures_;
    bool ok_ = false;
    std::vector<std::string> written_;
    Runtime* watched_ = nullptr;
};

}  // namespace rt::sdl
