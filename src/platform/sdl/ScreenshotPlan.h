#pragma once
// When to take pictures of a run: each time a scene has been running for 2 s of real time
// ("scene-<index>-<name>.png"), and with an interval every that many seconds as well
// ("time-<milliseconds>-scene-<index>-<name>.png"). A scene left, or a run ended, before its
// 2 s gets its picture at that moment (atEnd), so every scene visited has one. Each scene load
// (a reload of the same scene too) is a new visit.
#include <optional>
#include <string>
#include <vector>

#include "runtime/SceneLoads.h"

namespace rt {
class Runtime;
}

namespace rt::sdl {

class ScreenshotPlan {
public:
    static constexpr double kSceneSettleSeconds = 2.0;

    // The pictures of `runtime`'s run.
    explicit ScreenshotPlan(Runtime& runtime, std::optional<double> everySeconds = std::nullopt);
    ScreenshotPlan(const ScreenshotPlan&) = delete;
    ScreenshotPlan& operator=(const ScreenshotPlan&) = delete;

    // File names of the pictures due after the frame the runtime just ran.
    std::vector<std::string> due();
    // When the scene is left or the run ends: its picture, if this visit has none yet.
    std::vector<std::string> atEnd();

    // A scene name made safe as part of a file name.
    static std::string fileSafe(const std::string& name);

private:
    const Runtime& runtime_;
    std::optional<double> every_;
    double nextEvery_ = 0;
    bool sceneShot_ = false;  // this visit has its picture
    SceneLoadSubscription newVisits_;
};

}  // namespace rt::sdl
