#pragma once
// The game's frames, the same in a window, in a web page and in a headless run: the start
// scene, then one game step of 1/60 s after another (a built-in player first, then the game,
// its particles and the pictures of the run), until the run ends (the player is done, the
// seconds are up, the game quits, or the window closes). The drivers around it only say when
// a step is due: a headless run steps as fast as the machine allows, the window as many steps
// as the display's time owes (FixedStep.h), the web page whenever the browser calls.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class Runtime;
}

namespace rt::sdl {

class ParticleWorld;
class ScreenshotRecorder;

struct FrameLoopSettings {
    std::optional<int> startScene;  // unset: the first scene of the game's list
    std::optional<double> seconds;  // stop after this much game time
    std::string screenshotDir;      // when set, pictures of the run go here
    std::optional<double> screenshotEvery;
    std::string assetDir;  // the folder of the game's pictures and fonts
    // A window shows every frame, so its particles always move; elsewhere they move only when
    // pictures are taken.
    bool onScreen = false;
    // Runs before every game step (a built-in player); returning false ends the run.
    std::function<bool()> beforeFrame;
    // Asked after every step: whether the game asked to quit in it.
    std::function<bool()> quitAsked;
    // When the game asked to quit: true when the run goes on with the game started afresh (the
    // call forgets the request), false or unset when the run ends.
    std::function<bool()> relaunch;
    // In a fresh start, once the old objects are gone and before the start scene loads again:
    // resets what a new process of the game would not have.
    std::function<void()> resetProcess;
};

class FrameLoop {
public:
    FrameLoop(Runtime& runtime, FrameLoopSettings settings);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Loads the start scene (a run with no seconds to play ends here).
    void init();
    // One game step; false when the run has ended (with this step or before it).
    bool step();
    // Ends the run (the window closed, or the driver is done): the last pictures are taken.
    // Once; later calls do nothing.
    void quit();
    bool running() const { return running_; }

    const ParticleWorld& particles() const { return *particles_; }

private:
    bool timeIsUp() const;
    void startAfresh();

    Runtime& runtime_;
    FrameLoopSettings settings_;
    std::unique_ptr<ParticleWorld> particles_;
    std::unique_ptr<ScreenshotRecorder> recorder_;
    bool running_ = true;
    bool finished_ = false;
};

}  // namespace rt::sdl
