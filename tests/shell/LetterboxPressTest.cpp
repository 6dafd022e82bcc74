// Presses in the letterbox around the picture, in the scene where one reached a dessert's
// choice button through the open settings panel and opened a loading screen frozen for good.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Button.h"
#include "runtime/Runtime.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// A screen point just left of the picture (x = -1) whose world point lies on a choice button,
// if the carousel has brought one there.
std::optional<rt::Vec2> letterboxPointOnAChoice(Harness& h) {
    for (float y = 0; y <= h.rt().screenSize().y; y += 5) {
        const rt::Vec3 w = h.rt().screenToWorld({-1, y});
        for (const rt::Button* b : h.rt().findObjectsOfType<rt::Button>())
            if (b->gameObject().name().ends_with("Choice") && b->isActiveAndEnabled() &&
                b->hitBounds().contains({w.x, w.y}))
                return rt::Vec2{-1, y};
    }
    return std::nullopt;
}

TEST(LetterboxPress, UnderTheOpenSettingsPanelNothingIsPressed) {
    Harness h(true);
    h.load(scene::Selection);
    h.seconds(1);
    h.click("NextButton");
    // The carousel moves; the settings button stops it half-way, a page reaching past the
    // picture's left edge.
    std::optional<rt::Vec2> at;
    ASSERT_TRUE(h.runUntil(
        [&] {
            at = letterboxPointOnAChoice(h);
            return at.has_value();
        },
        3))
        << "no choice button reached past the picture's edge";
    h.click("SettingsButton");
    ASSERT_EQ(h.rt().time().timeScale, 0);
    ASSERT_TRUE(letterboxPointOnAChoice(h)) << "the paused carousel moved on";
    const int stored = h.rt().sceneRouting().sceneInd;
    const std::uint64_t loads = h.rt().sceneLoadCount();
    for (int i = 0; i < 3; ++i) {
        h.rt().input().pointerDown(*at);
        h.frame();
        h.rt().input().pointerUp(*at);
        h.frame();
    }
    h.seconds(5);
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Selection);
    EXPECT_EQ(h.rt().sceneLoadCount(), loads);
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, stored);
    EXPECT_EQ(h.rt().time().timeScale, 0) << "the panel stays up, waiting for a press";
}

}  // namespace
