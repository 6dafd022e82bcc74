// The small pieces of the shell: fade overlay, screen fitting, direct and routed buttons.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "scenes/PersistentObjects.h"
#include "shell/AspectRatio.h"
#include "shell/GamePlay.h"
#include "shell/LoadingScene.h"
#include "shell/RouteButton.h"
#include "shell/SceneIndex.h"
#include "shell/ScreenFader.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Each test builds a tiny scene around one shell component, runs frames and reads the result from
// the runtime: the overlay quads, the camera aspect, the log or the routed scene. The fade and
// camera tests check numbers over time, while the two button tests check which scene becomes
// active and what is left in the routing. Every test has its own harness, so they can all use one
// scene number.
constexpr int kScene = 45;

template <class Build>
void loadScene(Harness& h, Build build) {
    // Registers the builder and loads it without running a frame. Tests call h.frame() themselves,
    // which lets the fade test measure from the very first frame.
    h.rt().scenes().add(kScene, "pieces test", build);
    h.load(kScene);
}

TEST(ScreenFaderTest, DefaultOverlayCoversTheScreenAndFadesOutIn1point25Seconds) {
    Harness h(true);
    loadScene(h, [](rt::Runtime& rt) {
        rt.createObject("Fader").addComponent<ScreenFader>().FadingTexture = {"ui/fade"};
    });
    h.frame();
    ASSERT_EQ(h.rt().overlay().size(), 1u);
    const rt::OverlayQuad first = h.rt().overlay()[0];
    EXPECT_EQ(first.texture.name, "ui/fade");
    EXPECT_EQ(first.depth, -1000);
    // Opacity falls by 0.8 per second, so one frame of 1/60 second takes it from 1 to about
    // 0.9867. At that rate the whole fade lasts 1 / 0.8 = 1.25 seconds.
    EXPECT_NEAR(first.color.a, 1 - 0.8 / 60, 1e-4);
    EXPECT_FLOAT_EQ(first.color.r, 1);
    // Stops a millisecond short of the full fade, counting the frame already run. The overlay must
    // still be faintly visible, and the next frame must bring it to zero.
    h.seconds(1.25 - 1.0 / 60 - 1e-3);
    EXPECT_GT(h.rt().overlay()[0].color.a, 0);
    h.frame();
    EXPECT_FLOAT_EQ(h.rt().overlay()[0].color.a, 0);
    h.seconds(2);
    ASSERT_EQ(h.rt().overlay().size(), 1u);  // keeps drawing, fully transparent
    EXPECT_FLOAT_EQ(h.rt().overlay()[0].color.a, 0);

    // A scene load starts the fade again from full opacity. After 0.625 seconds it has lost 0.8 *
    // 0.625 = 0.5; the tolerance is slightly more than one frame's step of 0.0133.
    h.object("Fader").getComponent<ScreenFader>()->sceneLoaded(1);
    h.seconds(0.625);
    EXPECT_NEAR(h.rt().overlay()[0].color.a, 0.5, 0.02);
}

TEST(ScreenFaderTest, OpacityStaysWithinZeroAndOneWhateverTheDirection) {
    // Larger values than 1 and -1 are included so that a bigger step could overshoot the end.
    // Starting from 0.5 leaves room both ways, and every frame is checked, not just the last.
    for (int direction : {-1, 1, 0, 7, -9}) {
        Harness h(true);
        loadScene(h, [direction](rt::Runtime& rt) {
            auto& f = rt.createObject("Fader").addComponent<ScreenFader>();
            f.FadingDirection = direction;
            f.a = 0.5f;
        });
        for (int i = 0; i < 300; ++i) {
            h.frame();
            const float a = h.rt().overlay().at(0).color.a;
            ASSERT_GE(a, 0) << "direction " << direction << " frame " << i;
            ASSERT_LE(a, 1) << "direction " << direction << " frame " << i;
        }
        // Only the sign decides where the fade ends: negative at 0, positive at 1. Zero stays at
        // the starting 0.5.
        const float expected = direction < 0 ? 0.f : direction > 0 ? 1.f : 0.5f;
        EXPECT_FLOAT_EQ(h.object("Fader").getComponent<ScreenFader>()->a, expected) << direction;
    }
}

TEST(AspectRatioTest, AWideScreenStillProjectsThreeByTwo) {
    Harness h(true);
    h.rt().setScreenSize({1920, 1080});
    loadScene(h, [](rt::Runtime& rt) {
        auto& main = rt.createObject("Main Camera");
        main.addComponent<rt::Camera>().aspect = 1920.f / 1080.f;
        main.addComponent<AspectRatio>();
        auto& other = rt.createObject("Mini Camera").addComponent<rt::Camera>();
        // Keeps the second camera from counting as the main one. AspectRatio is put on its
        // camera's own object, while AspectRatioMiniGame is given its camera through a pointer.
        other.isMain = false;
        other.aspect = 1.78f;
        rt.createObject("Fit").addComponent<AspectRatioMiniGame>().cam = &other;
    });
    h.frame();
    EXPECT_FLOAT_EQ(h.object("Main Camera").getComponent<rt::Camera>()->aspect, 1.5f);
    EXPECT_FLOAT_EQ(h.object("Mini Camera").getComponent<rt::Camera>()->aspect, 1.5f);
    // The corners of the screen are the corners of the 1500 x 1000 scene, stretched.
    const rt::Vec3 bottomRight = h.rt().screenToWorld({1920, 1080});
    // Half of 1500 and half of 1000, with y negative because screen y grows downwards and world y
    // upwards. With the wide aspect left in place, x would be about 889.
    EXPECT_FLOAT_EQ(bottomRight.x, 750);
    EXPECT_FLOAT_EQ(bottomRight.y, -500);
}

TEST(AspectRatioTest, MissingCameraIsOneLogLine) {
    Harness h(true);
    loadScene(h,
              [](rt::Runtime& rt) { rt.createObject("Fit").addComponent<AspectRatioMiniGame>(); });
    // Several frames are run to show that the missing camera is reported once and not on every
    // frame.
    h.frames(3);
    EXPECT_EQ(h.logCount("missing reference: AspectRatioMiniGame.cam"), 1);
}

TEST(GamePlayTest, LoadMainOpensTheSelectionDirectlyAndStoresOne) {
    Harness h(true);
    loadScene(h, [](rt::Runtime& rt) { rt.createObject("GamePlay").addComponent<GamePlay>(); });
    h.frame();
    h.object("GamePlay").getComponent<GamePlay>()->LoadMain();
    h.frame();
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Selection);
    EXPECT_EQ(h.rt().activeSceneName(), "2.Selection");
    // The stored index names the loading scene although the selection was opened directly. The
    // traces below confirm that the loading scene was never passed through; the space after the 1
    // keeps scenes 10 to 19 from matching.
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, scene::Loading);
    for (const auto& t : h.traces()) EXPECT_EQ(t.find("scene 1 "), std::string::npos) << t;
}

TEST(RouteButtonTest, GoClicksAndRoutesThroughTheLoadingScreen) {
    Harness h(true);
    loadScene(h, [](rt::Runtime& rt) {
        scenes::addPersistentObjects(rt);
        rt.createObject("ToMemory").addComponent<RouteButton>().buildIndex = scene::MemoryMatch;
    });
    h.frame();
    h.audio().clear();
    h.object("ToMemory").getComponent<RouteButton>()->Go();
    // The target is stored and the click played at once, but the loading scene becomes active only
    // with the next frame.
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, scene::MemoryMatch);
    EXPECT_EQ(h.audio().audibleStarts("Clicked"), 1);
    h.frame();
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Loading);
}

}  // namespace
