#pragma once
// When to take pictures of a run: each time a scene has been running for 2 s of real time
// ("scene-<index>-<name>.png"), and with an interval every that many seconds as well
// ("time-<milliseconds>-scene-<index>-<name>.png"). A scene left, or a run ended, before its
// 2 s gets its picture at that moment (atEnd), so every scene visited has one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class Runtime;
}

namespace rt::sdl {

class ScreenshotPlan {
public:
    static constexpr double kSceneSettleSeconds = 2.0;

    explicit ScreenshotPlan(std::optional<double> everySeconds = std::nullopt);

    // File names of the pictures due after the frame the runtime just ran.
    std::vector<std::string> due(const Runtime& runtime);
    // When the scene is left or the run ends: its picture, if this visit has none yet.
    std::vector<std::string> atEnd(const Runtime& runtime);

    // A scene name made safe as part of a file name.
    static std::string fileSafe(const std::string& name);

private:
    std::optional<double> every_;
    double nextEvery_ = 0;
    std::uint64_t seenLoads_ = 0;
    bool sceneShot_ = false;
};

}  // namespace rt::sdl
