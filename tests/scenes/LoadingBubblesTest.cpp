// The loading screen's wait is play: a tap on a falling bubble pops it (a sparkle, a soft
// sound of our own, the friend giggles) and it comes back in from the top; however many the
// child pops, the screen still fills in its 4 s and does what it always does, line for line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "scenes/effects/PoppingBubbles.h"
#include "scenes/friend/Friend.h"
#include "services/Preferences.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

bool ours(const std::string& line) {
    for (const char* mine : {"BubbleSparkle", "bubble-pop", "friend-giggle"})
        if (line.find(mine) != std::string::npos) return true;
    return false;
}

struct Wait {
    std::vector<std::string> lines;  // the traces from the loading screen on, but our own
    double seconds = -1;             // from the loading screen to the target
    int popped = 0;
};

// From the menu through the loading screen to the fruit van, tapping a bubble every
// `tapEvery` frames (never, at 0).
Wait through(int tapEvery) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::MainMenu);
    h.seconds(2);
    shell::routeTo(h.rt(), scene::FruitDelivery);
    EXPECT_TRUE(h.runUntil([&] { return h.rt().activeSceneIndex() == scene::Loading; }, 1));
    const std::size_t from = h.traces().size();
    const double opened = h.rt().time().unscaledTime;
    Wait run;
    for (int frame = 1; h.rt().activeSceneIndex() == scene::Loading && frame < 600; ++frame) {
        auto* bubbles = h.rt().findObjectOfType<PoppingBubbles>();
        if (bubbles) run.popped = bubbles->popped;
        if (tapEvery > 0 && frame % tapEvery == 0 && bubbles) {
            // The lowest bubble still well inside the picture.
            const rt::GameObject* target = nullptr;
            for (const auto& b : bubbles->bubbles)
                if (const rt::GameObject* o = b.object.get();
                    o && std::abs(o->transform().localPosition().y) < 380)
                    target = o;
            if (target) {
                const rt::Vec3 at = target->transform().position();
                h.pressAt(at);
                h.releaseAt(at);
                continue;
            }
        }
        h.frame();
    }
    run.seconds = h.rt().time().unscaledTime - opened;
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::FruitDelivery);
    for (std::size_t i = from; i < h.traces().size(); ++i)
        if (!ours(h.traces()[i])) run.lines.push_back(h.traces()[i]);
    return run;
}

TEST(LoadingBubbles, ATapPopsABubbleWithASparkleASoundAndAGiggle) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::Loading);
    h.seconds(0.5);
    auto* bubbles = h.rt().findObjectOfType<PoppingBubbles>();
    ASSERT_NE(bubbles, nullptr);
    ASSERT_GE(bubbles->bubbles.size(), 4u);
    rt::GameObject* bubble = nullptr;
    // The lowest one well inside the picture, wherever it drifts (behind the bar too).
    for (const auto& b : bubbles->bubbles)
        if (rt::GameObject* o = b.object.get(); std::abs(o->transform().localPosition().y) < 400)
            bubble = o;
    ASSERT_NE(bubble, nullptr) << "a bubble inside the picture";
    h.audio().clear();
    const rt::Vec3 at = bubble->transform().position();
    h.pressAt(at);
    h.releaseAt(at);
    EXPECT_EQ(bubbles->popped, 1);
    EXPECT_TRUE(h.object("BubbleSparkle").getComponent<rt::ParticleSystem>()->isPlaying());
    EXPECT_EQ(h.audio().audibleStarts("bubble-pop"), 1);
    EXPECT_EQ(h.audio().audibleStarts("friend-giggle"), 1);
    EXPECT_EQ(scenes::kit::friendLook(h.rt()), scenes::kit::FriendLook::Happy);
    EXPECT_GT(bubble->transform().localPosition().y, PoppingBubbles::kTop - 10)
        << "back in from the top";

    // A tap beside every bubble pops nothing.
    h.pressAt({-7.4f, -4.9f, 0});
    h.releaseAt({-7.4f, -4.9f, 0});
    EXPECT_EQ(bubbles->popped, 1);
}

TEST(LoadingBubbles, PopsChangeNothingOfTheLoadingScreensFourSeconds) {
    const Wait still = through(0);
    const Wait popping = through(20);
    // A tap every third of a second, each on a bubble; the interstitial half-way covers the
    // picture for a while and takes the taps meanwhile.
    EXPECT_GE(popping.popped, 6) << "the child popped bubbles all the while";
    EXPECT_EQ(still.popped, 0);
    EXPECT_NEAR(still.seconds, 4, 1.5 / 60);
    EXPECT_NEAR(popping.seconds, 4, 1.5 / 60);
    EXPECT_EQ(popping.lines, still.lines);
}

}  // namespace
