#include <gtest/gtest.h>

#include "FruitProcessingPlay.h"

namespace {

using namespace stage_play;

constexpr int kStrawberryScene = 5;

TEST(FruitWashing, TheNetBecomesDraggableWhenTheArrivalEndsTwoSecondsAfterTheStart) {
    FruitPlay p(kStrawberryScene);
    EXPECT_FALSE(p.drag("net").enabled());
    EXPECT_FALSE(p.colliderOn("net"));
    EXPECT_FALSE(active(p.h, "NetInd"));
    EXPECT_NEAR(p.netArrives(), 2.0, kFrameSlack);
    EXPECT_TRUE(p.colliderOn("net"));
    EXPECT_TRUE(active(p.h, "NetInd"));
    EXPECT_NEAR(p.h.object("Trolley").transform().localPosition().x, -300, 1e-3);
    EXPECT_NEAR(p.h.object("net").transform().localPosition().x, 470, 1e-3);
    // One counted event for each receiver that started with the scene.
    EXPECT_EQ(p.h.rt().localRatePrompt().countedEvents(), 2);
}

TEST(FruitWashing, TheContainerRefusesTheNetUntilTheWashingJumpsEndAndTheTrolleyTakesItAtOnce) {
    FruitPlay p(kStrawberryScene);
    p.netArrives();
    carry(p.h, "net", "container");
    p.h.frames(5);
    EXPECT_TRUE(p.drag("net").isColide) << "the container's collider is still off";
    // Still holding, on to the trolley: taken the moment it touches.
    p.h.dragTo(colliderCentre(p.h, "Trolley"), 6);
    ASSERT_TRUE(p.h.runUntil([&] { return !p.drag("net").isColide; }, 0.5));
    EXPECT_TRUE(p.h.rt().input().pointerHeld());
    EXPECT_FALSE(p.h.object("NetInd").getComponent<rt::Image>()->enabled());
    EXPECT_TRUE(active(p.h, "NetInd")) << "only the indicator's image goes off";
    EXPECT_FALSE(p.colliderOn("Trolley"));
    p.h.frames(3);  // 0.04 s
    EXPECT_TRUE(rt::nearlyEqual(p.h.object("net").transform().localPosition(), {312, 96, 0}));
    p.h.release();
    p.h.frames(3);
    EXPECT_TRUE(rt::nearlyEqual(p.h.object("net").transform().localPosition(), {312, 96, 0}))
        << "the release leaves the net to the stage";
}

TEST(FruitWashing, EightWashingJumpsThenEightSoakingJumpsThenTheWashDoneButton) {
    FruitPlay p(kStrawberryScene);
    p.netArrives();
    p.h.audio().clear();
    carryUntilTaken(p.h, "net", "Trolley");
    p.h.release();
    // The jumps start once the 0.04 s snap has ended, at the end of its third frame.
    p.h.frame();
    EXPECT_TRUE(p.piece(0).transform().isChildOf(p.h.object("net").transform()));
    const double washing = p.washingJumpsEnd();
    EXPECT_NEAR(washing, 3.2, kFrameSlack);
    EXPECT_EQ(p.h.audio().audibleStarts("jump"), 8);
    EXPECT_TRUE(rt::nearlyEqual(p.piece(7).transform().localPosition(), {-148, -128, 0}));
    EXPECT_TRUE(p.colliderOn("net"));
    EXPECT_TRUE(active(p.h, "Net2Ind"));
    EXPECT_EQ(p.drag("net").ind.get(), &p.h.object("Net2Ind"));
    p.h.seconds(1);
    EXPECT_NEAR(p.h.object("Trolley").transform().position().x, -18, 1e-3);

    p.netIntoContainer();
    p.h.audio().clear();
    // The move (0.6 s) and the tilt (0.5 s), then the first soaking jump starts.
    ASSERT_TRUE(p.h.runUntil([&] { return p.canvasOrder(p.piece(0)) == 1; }, 2));
    EXPECT_EQ(p.canvasOrder(p.h.object("net")), 0);
    EXPECT_EQ(p.canvasOrder(p.piece(1)), 0) << "a piece's canvas goes up when its own jump starts";
    EXPECT_TRUE(p.piece(1).transform().isChildOf(p.h.object("container").transform()));
    const double soaking = waitFor(
        p.h,
        [&] {
            return rt::nearlyEqual(p.piece(7).transform().localPosition(), {-58, -103, 0});
        },
        8);
    EXPECT_NEAR(soaking, 6.4, kFrameSlack);
    EXPECT_EQ(p.h.audio().audibleStarts("jump"), 8);
    EXPECT_TRUE(rt::nearlyEqual(p.piece(2).transform().localPosition(), {-14, -112, 0}));
    EXPECT_NEAR(p.washed(), 0.7, kFrameSlack);
    EXPECT_TRUE(p.colliderOn("net"));
    EXPECT_NEAR(p.h.object("net").transform().position().x, 30, 1e-3);
    EXPECT_NEAR(p.h.object("net").transform().localEulerAngles().z, 20, 1e-3) << "it stays tilted";
}

// A press on the net kills its tweens (the drag takes it up); if the net could be pressed
// during its exit move, the wash-done button, which waits for that move, would never come.
TEST(FruitWashing, TappingTheNetDuringItsExitMoveCannotKeepTheWashDoneButtonAway) {
    FruitPlay p(kStrawberryScene);
    p.netArrives();
    p.netOntoTrolley();
    p.washingJumpsEnd();
    p.netIntoContainer();
    ASSERT_TRUE(p.h.runUntil(
        [&] {
            return rt::nearlyEqual(p.piece(7).transform().localPosition(), {-58, -103, 0});
        },
        9));
    EXPECT_FALSE(p.colliderOn("net")) << "off while the net moves out";
    const double soaked = p.h.rt().time().unscaledTime;
    const rt::Vec3 net = colliderCentre(p.h, "net");
    p.h.pressAt(net);
    p.h.releaseAt(net);
    p.washed();
    EXPECT_NEAR(p.h.rt().time().unscaledTime - soaked, 0.7, kFrameSlack);
    EXPECT_TRUE(p.colliderOn("net"));
}

TEST(FruitWashing, WashDoneWipesToTheCuttingPanelAndTheBasketIsDraggableAfterEightPointSixSeconds) {
    FruitPlay p(kStrawberryScene);
    p.washing();
    p.h.click("WashDoneButton");
    const double pressed = p.h.rt().time().unscaledTime;
    EXPECT_FALSE(active(p.h, "WashDoneButton"));
    EXPECT_TRUE(p.playing("oven"));
    for (std::size_t k = 0; k < 8; ++k) EXPECT_TRUE(p.moverOn(p.piece(k))) << "piece " << k;

    const double wipeStarts = waitFor(
        p.h, [&] { return p.wipe() > 0; }, 5);
    EXPECT_NEAR(wipeStarts, 4, 0.05);
    EXPECT_FALSE(active(p.h, "SettingsButton")) << "hidden from the start of the wipe";
    EXPECT_TRUE(p.h.object("Fireworks").getComponent<rt::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(p.playing("oven"));
    const double swap = waitFor(
        p.h, [&] { return active(p.h, "CuttingPanel"); }, 2);
    EXPECT_NEAR(swap, 0.8, 0.05);
    EXPECT_FALSE(active(p.h, "WashingPanel"));
    EXPECT_EQ(p.wipe(), 1) << "the panels change under the full wipe";
    const double open = waitUntilActive(p.h, "SettingsButton", 2);
    EXPECT_NEAR(open, 0.8, 0.05);
    EXPECT_EQ(p.wipe(), 0);

    p.basketReady();
    EXPECT_NEAR(p.h.rt().time().unscaledTime - pressed, 8.6, 0.05);
    EXPECT_TRUE(p.colliderOn("basket"));
    EXPECT_TRUE(active(p.h, "BasketInd"));
    EXPECT_TRUE(p.h.object("Blade").getComponent<rt::Animator>()->enabled());
    EXPECT_TRUE(p.playing("machine"));
    EXPECT_EQ(p.h.rt().localRatePrompt().countedEvents(), 3) << "the cutter's receiver started";
}

}  // namespace
