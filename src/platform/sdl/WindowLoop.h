#pragma once
// The game in a real window: a resizable window that keeps the game's 3:2 picture
// letterboxed (fullscreen too: F11 switches, and nothing of it is kept for the next launch), SDL
// audio, mouse and touch, device services, and a frame loop at the display's refresh rate (paced by
// vsync where the display has it, and by sleeping to the next frame) that steps the game in whole
// frames of 1/60 s of game time whatever that rate is (FixedStep.h). A frame whose picture would
// not change is not drawn, and the loop sleeps between frames, so a still scene costs next to no
// CPU.
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/FrameLoop.h"

namespace rt {
class Runtime;
}

namespace rt::sdl {

class WindowLayer;

struct WindowSettings {
    // The game's frames: the start scene, the seconds, the pictures, a built-in player.
    FrameLoopSettings loop;
    bool offline = false;     // reachability none instead of the local network
    bool fullscreen = false;  // start fullscreen on the desktop's own resolution
    std::string title = "Scoop Studio";
    // The window's class (X11) and app id (Wayland), by which a desktop finds its menu entry
    // and icon: the desktop file's name. Empty: SDL's own choice, the executable's name.
    std::string appId;
    bool opensAddresses = true;        // false: addresses are logged, not opened (played runs)
    std::vector<WindowLayer*> layers;  // above the game, e.g. ads
    // The scenes (by build index) whose pictures rest when nobody touches the window for a
    // while (RestPacing.h): fewer pictures a second of idle play. Others show every frame.
    std::vector<int> restingScenes;
    // When set, what every pass of the loop cost is written here at the end (FrameStats.h).
    std::string frameStatsFile;
    // In a web page, where runWindow never returns: called with the window's exit code when
    // the run ends; returns the run's own (the page is told it).
    std::function<int(int)> ended;
    // Called once the window is open, before the first frame: what counts a launch (a run that
    // finds no display to open one on is none).
    std::function<void()> opened;
};

// The window's first size: 3:2, most of the display's usable area, 360 to 1500 wide (1200 x
// 800 when the display does not say). Needs SDL's video started.
void initialWindowSize(int& w, int& h);
// After SDL_Init: the video driver shows a window somewhere (not SDL's off-screen or dummy
// driver, unless SDL_VIDEODRIVER asked for it by name).
bool showsOnADisplay();

// Runs until the window closes, the game quits, the player is done or the seconds are up
// (FrameLoop.h, WindowFrames.h). Returns the process exit code (1 when there is no display). In a
// web page the frames are driven by the browser and this call does not return: settings.ended tells
// of the end instead.
int runWindow(Runtime& runtime, const WindowSettings& settings);

}  // namespace rt::sdl
