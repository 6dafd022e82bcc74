// F11 switches the game's window to fullscreen and back, and the picture stays the game's 3:2
// letterboxed in the middle of whatever the window is (here the dummy video driver's display).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/WindowLoop.h"
#include "runtime/Runtime.h"

namespace {

struct Layout {
    bool fullscreen = false;
    int windowW = 0, windowH = 0, pictureW = 0, pictureH = 0, x = 0, y = 0;
};

// The window's own account of each layout it took ("window WxH[ fullscreen], picture WxH at
// X,Y").
std::vector<Layout> layoutsOf(const std::vector<std::string>& trace) {
    std::vector<Layout> layouts;
    for (const std::string& line : trace) {
        if (line.rfind("window ", 0) != 0 || line.find(", picture ") == std::string::npos) continue;
        Layout l;
        l.fullscreen = line.find(" fullscreen,") != std::string::npos;
        const std::string picture = line.substr(line.find(", picture ") + 10);
        if (std::sscanf(line.c_str(), "window %dx%d", &l.windowW, &l.windowH) == 2 &&
            std::sscanf(picture.c_str(), "%dx%d at %d,%d", &l.pictureW, &l.pictureH, &l.x, &l.y) ==
                4)
            layouts.push_back(l);
    }
    return layouts;
}

void pressF11() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_F11;
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

std::vector<Layout> play(bool startFullscreen, std::vector<int> f11Frames) {
    rt::Runtime runtime;
    runtime.scenes().add(0, "Empty", [](rt::Runtime&) {});
    std::vector<std::string> trace;
    runtime.setTrace([&trace](std::string_view line) { trace.emplace_back(line); });
    rt::sdl::WindowSettings settings;
    settings.loop.assetDir = SCOOP_ASSET_DIR;
    settings.fullscreen = startFullscreen;
    settings.opensAddresses = false;
    int frame = 0;
    settings.loop.beforeFrame = [&] {
        for (int at : f11Frames)
            if (frame == at) pressF11();
        return ++frame < 40;
    };
    EXPECT_EQ(rt::sdl::runWindow(runtime, settings), 0);
    return layoutsOf(trace);
}

void expectLetterboxed(const Layout& l, const char* what) {
    EXPECT_NEAR(static_cast<double>(l.pictureW) / l.pictureH, 1.5, 0.01) << what;
    EXPECT_TRUE(l.pictureW == l.windowW || l.pictureH == l.windowH) << what << ": not fitted";
    EXPECT_LE(std::abs(2 * l.x + l.pictureW - l.windowW), 1) << what << ": not centred";
    EXPECT_LE(std::abs(2 * l.y + l.pictureH - l.windowH), 1) << what << ": not centred";
}

TEST(Fullscreen, F11SwitchesToFullscreenAndBackKeepingTheLetterbox) {
    const std::vector<Layout> layouts = play(false, {5, 20});
    ASSERT_GE(layouts.size(), 3u);
    const Layout& first = layouts.front();
    EXPECT_FALSE(first.fullscreen);
    expectLetterboxed(first, "the window");
    bool sawFullscreen = false;
    for (const Layout& l : layouts) {
        expectLetterboxed(l, l.fullscreen ? "fullscreen" : "the window again");
        if (l.fullscreen) sawFullscreen = true;
    }
    EXPECT_TRUE(sawFullscreen) << "F11 did not make the window fullscreen";
    // (Its size then is the window manager's to give back; the dummy driver has none.)
    EXPECT_FALSE(layouts.back().fullscreen) << "the second F11 did not bring the window back";
}

TEST(Fullscreen, AWindowStartedFullscreenFillsTheDisplay) {
    const std::vector<Layout> layouts = play(true, {});
    ASSERT_FALSE(layouts.empty());
    const Layout& l = layouts.front();
    EXPECT_TRUE(l.fullscreen);
    expectLetterboxed(l, "fullscreen");
    // The dummy display's size, not the window's usual share of it.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_DisplayMode mode{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0) << SDL_GetError();
    EXPECT_EQ(l.windowW, mode.w);
    EXPECT_EQ(l.windowH, mode.h);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
