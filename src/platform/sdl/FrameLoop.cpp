/*
 * Plays a game from its start scene in fixed steps until something ends the run. A driver calls
 * init once, then step until it returns false, then quit so that the recorder can finish. Each
 * step runs the game first, then moves the particles and hands the result to the recorder, if
 * there is one. A quit request can instead lead to a fresh start within the same run.
 */
#include "platform/sdl/FrameLoop.h"

#include <utility>
#include <vector>

#include "platform/sdl/FixedStep.h"
#include "platform/sdl/OffscreenPictures.h"
#include "platform/sdl/ParticleSim.h"
#include "runtime/Runtime.h"

namespace rt::sdl {

FrameLoop::FrameLoop(Runtime& runtime, FrameLoopSettings settings)
    : runtime_(runtime),
      settings_(std::move(settings)),
      particles_(std::make_unique<ParticleWorld>()) {
    if (!settings_.screenshotDir.empty()) {
        recorder_ = std::make_unique<ScreenshotRecorder>(
            runtime_, settings_.screenshotDir, settings_.screenshotEvery, settings_.assetDir);
        recorder_->watch(runtime_, *particles_);
    }
}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
// recorder_ is declared after particles_, so it is destroyed first.
FrameLoop::~FrameLoop() = default;

void FrameLoop::init() {
    if (!settings_.startScene) {
        const auto& scenes = runtime_.scenes().entries();
        settings_.startScene = scenes.empty() ? 0 : scenes.begin()->first;
    }
    runtime_.loadSceneNow(*settings_.startScene);
    if (timeIsUp()) running_ = false;
}

bool FrameLoop::timeIsUp() const {
    // The small margin absorbs rounding in the clock: 0.9999999999 counts as 1 second, so no extra
    // step runs.
    return settings_.seconds && runtime_.time().unscaledTime + 1e-9 >= *settings_.seconds;
}

// What a new process of the game would find: no objects, no stored route, the start scene.
void FrameLoop::startAfresh() {
    const std::vector<Transform*> roots = runtime_.roots();
    for (Transform* root : roots) runtime_.destroyImmediate(root->gameObject());
    if (settings_.resetProcess) settings_.resetProcess();
    runtime_.sceneRouting() = SceneRouting{};
    runtime_.loadSceneNow(*settings_.startScene);
}

bool FrameLoop::step() {
    if (!running_) return false;
    if (settings_.beforeFrame && !settings_.beforeFrame()) {
        running_ = false;
        return false;
    }
    runtime_.step(FixedStep::kStep);
    if (settings_.onScreen || recorder_) particles_->advance(runtime_, runtime_.time().deltaTime);
    // Comes before the quit check, so the recorder still gets the step in which the game asked to
    // quit.
    if (recorder_) recorder_->afterFrame(runtime_, *particles_);
    if (settings_.quitAsked && settings_.quitAsked()) {
        if (!settings_.relaunch || !settings_.relaunch()) {
            running_ = false;
            return false;
        }
        startAfresh();
    }
    if (timeIsUp()) running_ = false;
    return running_;
}

void FrameLoop::quit() {
    running_ = false;
    if (finished_) return;
    finished_ = true;
    if (recorder_) recorder_->finish(runtime_, *particles_);
}

}  // namespace rt::sdl
