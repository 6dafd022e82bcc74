/*
 * Draws the scene with a software renderer into a memory surface and saves that surface as PNG
 * files. The recorder asks its plan for file names after a frame, before a scene load and at the
 * end; when there are any, it draws one picture and writes it under each name. Surface, renderer
 * and scene renderer are made in that order, and the destructor releases them in reverse.
 */
#include "platform/sdl/OffscreenPictures.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/sdl/FocusRing.h"
#include "platform/sdl/GateCard.h"
#include "platform/sdl/ParticleSim.h"
#include "platform/sdl/SceneRenderer.h"
#include "runtime/Runtime.h"

namespace rt::sdl {

OffscreenPictures::OffscreenPictures(Log& log, std::string assetDir, int width, int height)
    : log_(log) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // If the surface or the renderer could not be made, scene_ stays null as well, which is why
    // render() tests renderer_ first.
    if (!renderer_) {
        log_.info(std::string("no off-screen renderer: ") + SDL_GetError());
        return;
    }
    scene_ = std::make_unique<SceneRenderer>(renderer_, std::move(assetDir), log_);
}

OffscreenPictures::~OffscreenPictures() {
    scene_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* OffscreenPictures::render(const Runtime& runtime, const ParticleWorld& particles) {
    if (!renderer_) return nullptr;
    const SDL_Rect picture{0, 0, surface_->w, surface_->h};
    scene_->prepare(runtime, particles, picture);
    scene_->draw(runtime, particles, picture, false);
    // Drawn after the scene to lie over it, the gate last and so on top of the ring.
    drawFocusRing(renderer_, runtime, picture);
    drawParentalGate(renderer_, *scene_, runtime.parentalGate(), picture, picture);
    // Carries out draw commands SDL may still hold in its batch, so the surface is complete when
    // it is returned.
    SDL_RenderPresent(renderer_);
    return surface_;
}

bool OffscreenPictures::savePng(const std::string& path) {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        // Once: a folder that takes no pictures takes none of the next ones either.
        if (!writeFailureTold_)
            log_.info("could not write " + path + ": " + IMG_GetError() +
                      " (later pictures that cannot be written are not reported)");
        writeFailureTold_ = true;
        return false;
    }
    return true;
}

ScreenshotRecorder::ScreenshotRecorder(Runtime& runtime, std::string directory,
                                       std::optional<double> everySeconds, std::string assetDir)
    : log_(runtime.log()),
      directory_(std::move(directory)),
      plan_(runtime, everySeconds),
      pictures_(runtime.log(), std::move(assetDir)) {
    // A folder that already exists is no error; a real failure leaves ok_ false, and take() then
    // does nothing.
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    if (ec) {
        log_.info("could not make the picture folder " + directory_ + ": " + ec.message());
        return;
    }
    ok_ = pictures_.ok();
}

void ScreenshotRecorder::take(const Runtime& runtime, const ParticleWorld& particles,
                              const std::vector<std::string>& names) {
    // With nothing due, the frame costs no drawing.
    if (!ok_ || names.empty()) return;
    if (!pictures_.render(runtime, particles)) return;
    for (const std::string& name : names) {
        const std::string path = (std::filesystem::path(directory_) / name).string();
        if (pictures_.savePng(path)) written_.push_back(path);
    }
}

void ScreenshotRecorder::afterFrame(const Runtime& runtime, const ParticleWorld& particles) {
    take(runtime, particles, plan_.due());
}

void ScreenshotRecorder::finish(const Runtime& runtime, const ParticleWorld& particles) {
    take(runtime, particles, plan_.atEnd());
}

void ScreenshotRecorder::leaving(const Runtime& runtime, const ParticleWorld& particles) {
    take(runtime, particles, plan_.atEnd());
}

void ScreenshotRecorder::watch(Runtime& runtime, const ParticleWorld& particles) {
    watched_ = &runtime;
    // The hook refers to this recorder, the runtime and the particles, so the runtime and the
    // particles must outlive the recorder; its destructor takes the hook out.
    runtime.setBeforeSceneLoad([this, &runtime, &particles] { leaving(runtime, particles); });
}

ScreenshotRecorder::~ScreenshotRecorder() {
    if (watched_) watched_->setBeforeSceneLoad(nullptr);
}

}  // namespace rt::sdl
