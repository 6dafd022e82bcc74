/*
 * Decides which pictures of a run are due and returns their file names. A scene load clears
 * sceneShot_, and whichever of due() and atEnd() names the scene's picture first sets it, so a
 * visit gets one. atEnd() must therefore run before the next load. Interval pictures keep their
 * own clock and leave that flag alone.
 */
#include "platform/sdl/ScreenshotPlan.h"

#include <cmath>
#include <cstdio>

#include "runtime/Runtime.h"

namespace rt::sdl {
namespace {

std::string scenePart(const Runtime& runtime) {
    return "scene-" + std::to_string(runtime.activeSceneIndex()) + "-" +
           ScreenshotPlan::fileSafe(runtime.activeSceneName());
}

}  // namespace

ScreenshotPlan::ScreenshotPlan(Runtime& runtime, std::optional<double> everySeconds)
    : runtime_(runtime),
      newVisits_(runtime.onSceneLoaded([this](const SceneLoaded&) { sceneShot_ = false; })) {
    // A zero or negative interval is ignored; with it the catch-up loop in due() would not end.
    if (everySeconds && *everySeconds > 0) {
        every_ = everySeconds;
        nextEvery_ = *everySeconds;
    }
}

std::string ScreenshotPlan::fileSafe(const std::string& name) {
    std::string out;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        out += plain ? c : '_';
    }
    // An empty name or one of dots alone gets a prefix: ".." becomes "_..".
    if (out.empty() || out.find_first_not_of('.') == std::string::npos) out = "_" + out;
    return out;
}

std::vector<std::string> ScreenshotPlan::due() {
    std::vector<std::string> out;
    if (runtime_.activeSceneIndex() < 0) return out;
    if (!sceneShot_ && runtime_.sceneUnscaledTime() + 1e-9 >= kSceneSettleSeconds) {
        sceneShot_ = true;
        out.push_back(scenePart(runtime_) + ".png");
    }
    const double now = runtime_.time().unscaledTime;
    // A long frame yields one picture, not several: with a 5 s interval and now at 17, nextEvery_
    // goes from 5 to 20.
    if (every_ && now + 1e-9 >= nextEvery_) {
        char ms[32];
        // Zero padding keeps names in time order when sorted: 12.5 s gives "00012500".
        std::snprintf(ms, sizeof ms, "%08lld", static_cast<long long>(std::llround(now * 1000)));
        out.push_back("time-" + std::string(ms) + "-" + scenePart(runtime_) + ".png");
        while (nextEvery_ <= now + 1e-9) nextEvery_ += *every_;
    }
    return out;
}

std::vector<std::string> ScreenshotPlan::atEnd() {
    if (runtime_.activeSceneIndex() < 0) return {};
    if (sceneShot_) return {};
    sceneShot_ = true;
    return {scenePart(runtime_) + ".png"};
}

}  // namespace rt::sdl
