/*
 * Plays the washing step of a fruit scene and checks when things become usable, where they end up
 * and how long the moves take; one test carries on through cutting and cream to cover the contacts
 * there. The net is dropped twice, first on the trolley and then in the container, and the same
 * eight pieces jump after both drops, so the tests tell the two rounds apart by the pieces'
 * parent, their spots and sound counts that are cleared in between. Times are measured from a
 * contact, a press or the end of the previous wait.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "FruitProcessingPlay.h"
#include "runtime/RatePrompt.h"
#include "shell/SceneIndex.h"
#include "support/Assertions.h"

namespace {

using namespace stage_play;

// Whether the object's picture is wholly off the screen: its origin lies more than half the
// widest piece of the scene (about 400 screen pixels) beyond the left or right edge.
bool offScreen(Harness& h, const char* name) {
    // On a screen 1000 pixels wide the origin has to be left of -400 or right of 1400; exactly on
    // either bound still counts as on screen.
    const float x = h.rt().worldToScreen(h.object(name).transform().position()).x;
    return x < -400 || x > h.rt().screenSize().x + 400;
}

TEST(FruitWashing, TheNetBecomesDraggableWhenTheArrivalEndsTwoSecondsAfterTheStart) {
    FruitPlay p(scene::Strawberry);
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
    FruitPlay p(scene::Strawberry);
    p.netArrives();
    carry(p.h, "net", "container");
    p.h.frames(5);
    // isColide is true as long as no receiver has taken the net and turns false when one does, so
    // here it shows a refusal.
    EXPECT_TRUE(p.drag("net").isColide) << "the container's collider is still off";
    // Still holding, on to the trolley: taken the moment it touches.
    p.h.dragTo(colliderCentre(p.h, "Trolley"), 6);
    ASSERT_TRUE(p.h.runUntil([&] { return !p.drag("net").isColide; }, 0.5));
    EXPECT_TRUE(p.h.rt().input().pointerHeld());
    EXPECT_FALSE(p.h.object("NetInd").getComponent<rt::Image>()->enabled());
    EXPECT_TRUE(active(p.h, "NetInd")) << "only the indicator's image goes off";
    EXPECT_FALSE(p.colliderOn("Trolley"));
    p.h.frames(3);  // 0.04 s
    EXPECT_TRUE(testing_support::near({312, 96, 0}, p.h.object("net").transform().localPosition()));
    p.h.release();
    // A few frames after the release give any move it might set off time to show.
    p.h.frames(3);
    EXPECT_TRUE(testing_support::near({312, 96, 0}, p.h.object("net").transform().localPosition()))
        << "the release leaves the net to the stage";
}

TEST(FruitWashing, EightWashingJumpsThenEightSoakingJumpsThenTheWashDoneButton) {
    FruitPlay p(scene::Strawberry);
    p.netArrives();
    p.h.audio().clear();
    carryUntilTaken(p.h, "net", "Trolley");
    p.h.release();
    // The jumps start once the 0.04 s snap has ended, at the end of its third frame.
    p.h.frame();
    EXPECT_TRUE(p.piece(0).transform().isChildOf(p.h.object("net").transform()));
    const double washing = p.washingJumpsEnd();
    // Eight jumps of 0.4 s, one after the other.
    EXPECT_NEAR(washing, 3.2, kFrameSlack);
    EXPECT_EQ(p.h.audio().audibleStarts("jump"), 8);
    EXPECT_TRUE(testing_support::near({-148, -128, 0}, p.piece(7).transform().localPosition()));
    EXPECT_TRUE(p.colliderOn("net"));
    EXPECT_TRUE(active(p.h, "Net2Ind"));
    EXPECT_EQ(p.drag("net").ind.get(), &p.h.object("Net2Ind"));
    p.h.seconds(1);
    EXPECT_NEAR(p.h.object("Trolley").transform().position().x, -18, 1e-3);
    EXPECT_TRUE(offScreen(p.h, "Trolley")) << "the trolley's exit leaves the screen";

    p.netIntoContainer();
    p.h.audio().clear();
    // The move (0.6 s) and the tilt (0.5 s), then the first soaking jump starts.
    ASSERT_TRUE(p.h.runUntil([&] { return p.canvasOrder(p.piece(0)) == 1; }, 2));
    EXPECT_EQ(p.canvasOrder(p.h.object("net")), 0);
    EXPECT_EQ(p.canvasOrder(p.piece(1)), 0) << "a piece's canvas goes up when its own jump starts";
    EXPECT_TRUE(p.piece(1).transform().isChildOf(p.h.object("container").transform()));
    // Counted from the start of piece 0's jump, where the wait above stopped, to the landing of
    // piece 7, the last one: 8 x 0.8 s = 6.4 s.
    const double soaking = waitFor(
        p.h,
        [&] {
            return rt::nearlyEqual(p.piece(7).transform().localPosition(), {-58, -103, 0});
        },
        8);
    EXPECT_NEAR(soaking, 6.4, kFrameSlack);
    EXPECT_EQ(p.h.audio().audibleStarts("jump"), 8);
    EXPECT_TRUE(testing_support::near({-14, -112, 0}, p.piece(2).transform().localPosition()));
    // This wait begins on the frame piece 7 lands, so the 0.7 s is what the net's exit adds before
    // the button.
    EXPECT_NEAR(p.washed(), 0.7, kFrameSlack);
    EXPECT_TRUE(p.colliderOn("net"));
    EXPECT_NEAR(p.h.object("net").transform().position().x, 30, 1e-3);
    EXPECT_TRUE(offScreen(p.h, "net")) << "the net's exit leaves the screen";
    EXPECT_NEAR(p.h.object("net").transform().localEulerAngles().z, 20, 1e-3) << "it stays tilted";
}

TEST(FruitWashing, WashingAndSoakingJumpsFollowTheirTables) {
    const std::array<rt::Vec3, 8> washingEnds{{{-124, -197, 0},
                                               {-85, -174, 0},
                                               {-69, -144, 0},
                                               {-163, -185, 0},
                                               {-137, -161, 0},
                                               {-107, -135, 0},
                                               {-181, -157, 0},
                                               {-148, -128, 0}}};
    // The same pieces again, now local to the container. watchJumps ignores a piece until the
    // container is its parent, so its old spot in the net is not mistaken for a start.
    const std::array<rt::Vec3, 8> soakingEnds{{{-183, -107, 0},
                                               {-96, -102, 0},
                                               {-14, -112, 0},
                                               {77, -110, 0},
                                               {-144, -105, 0},
                                               {125, -107, 0},
                                               {29, -97, 0},
                                               {-58, -103, 0}}};
    FruitPlay p(scene::Strawberry);
    p.netArrives();
    carryUntilTaken(p.h, "net", "Trolley");
    p.h.release();
    const auto washing =
        watchJumps(p.h, p.record().JumpStrawberries, p.h.object("net"), washingEnds, 5);
    {
        SCOPED_TRACE("washing jumps");
        // expectJumps allows 5 percent of the height: 1.5 here, 6.5 for the soaking jumps of 130.
        expectJumps(washing, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 30);
    }
    // The container's collider has to be on first, or the net would be refused.
    p.washingJumpsEnd();
    p.netIntoContainer();
    const auto soaking =
        watchJumps(p.h, p.record().JumpStrawberries, p.h.object("container"), soakingEnds, 9);
    {
        SCOPED_TRACE("soaking jumps");
        expectJumps(soaking, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}, 130);
    }
}

// Every row of the contact table, in play: from the contact, the row's object reaches its spot
// in the row's time; then the props end where their follow-up steps put them.
TEST(FruitWashing, EveryContactRowMovesItsObjectToItsSpotInItsTime) {
    FruitPlay p(scene::Strawberry);
    // One contact: what is carried where, the local spot it goes to and the time from contact to
    // spot. ready plays on from the end of the row before until the object can be carried.
    struct Row {
        const char* dragged;
        const char* receiver;
        rt::Vec3 end;
        double seconds;
        std::function<void()> ready;
    };
    // The rows share one play, so their order is the scene's order, and a row can't be moved or
    // left out without changing the ready steps around it.
    const Row rows[] = {
        {"net", "Trolley", {312, 96, 0}, 0.04, [&] { p.netArrives(); }},
        {"net", "container", {445, 491, 0}, 0.6, [&] { p.washingJumpsEnd(); }},
        {"basket",
         "Wash Container",
         {421, 318, 0},
         0.7,
         [&] {
             p.washed();
             p.h.click("WashDoneButton");
             p.basketReady();
         }},
        {"Milk",
         "Container",
         {-427, 310, 0},
         0.8,
         [&] {
             p.cut();
             p.h.click("CuttingDoneButton");
             p.milkReady();
         }},
        {"Essence", "Container", {400, 366, 0}, 0.8, [&] { p.essenceReady(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.dragged) + " onto " + row.receiver);
        row.ready();
        p.h.audio().clear();
        // The clock time of the contact, taken while the pointer is still down; the release below
        // comes later and must not shift the row's time.
        const double contact = carryUntilTaken(p.h, row.dragged, row.receiver);
        EXPECT_EQ(p.h.audio().audibleStarts("Clicked"), 1);
        p.h.release();
        rt::GameObject& moved = p.h.object(row.dragged);
        EXPECT_TRUE(p.h.runUntil(
            [&] { return rt::nearlyEqual(moved.transform().localPosition(), row.end); }, 2));
        EXPECT_NEAR(p.h.rt().time().unscaledTime - contact, row.seconds, kFrameSlack);
    }
    // The essence has just reached its spot and still has to pour and leave; the end positions
    // hold once the cream button is up.
    p.creamDone();
    const auto worldX = [&](const char* name) { return p.h.object(name).transform().position().x; };
    const auto worldZ = [&](const char* name) {
        return p.h.object(name).transform().eulerAngles().z;
    };
    EXPECT_NEAR(worldX("basket"), 30, 1e-3);
    EXPECT_NEAR(worldX("Milk"), -30, 1e-3);
    EXPECT_NEAR(worldX("Essence"), 30, 1e-3);
    for (const char* name : {"basket", "Milk", "Essence"})
        EXPECT_TRUE(offScreen(p.h, name)) << name << "'s exit leaves the screen";
    EXPECT_NEAR(worldZ("MilkCap"), 75, 1e-3);
    // Angles read back signed here, as -75 and not 285.
    EXPECT_NEAR(worldZ("EssenceCap"), -75, 1e-3);
    EXPECT_NEAR(p.h.object("Essence").transform().localEulerAngles().z, 0, 1e-3);
    // Back from x 3, where it stood when the cutting began.
    EXPECT_NEAR(worldX("Moveit"), 0, 1e-3);
}

// A press on the net kills its tweens (the drag takes it up); if the net could be pressed
// during its exit move, the wash-done button, which waits for that move, would never come.
TEST(FruitWashing, TappingTheNetDuringItsExitMoveCannotKeepTheWashDoneButtonAway) {
    FruitPlay p(scene::Strawberry);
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
    // Read just before the press, because the net is on its way out and the tap has to land where
    // it is now.
    const rt::Vec3 net = colliderCentre(p.h, "net");
    p.h.pressAt(net);
    p.h.releaseAt(net);
    p.washed();
    // Measured on the clock and not by what washed returns, since the press and release may take
    // frames of their own. The 0.7 s is the same as without the tap.
    EXPECT_NEAR(p.h.rt().time().unscaledTime - soaked, 0.7, kFrameSlack);
    EXPECT_TRUE(p.colliderOn("net"));
}

TEST(FruitWashing, WashDoneWipesToTheCuttingPanelAndTheBasketIsDraggableAfterEightPointSixSeconds) {
    FruitPlay p(scene::Strawberry);
    p.washing();
    p.h.click("WashDoneButton");
    const double pressed = p.h.rt().time().unscaledTime;
    EXPECT_FALSE(active(p.h, "WashDoneButton"));
    EXPECT_TRUE(p.playing("oven"));
    for (std::size_t k = 0; k < 8; ++k) EXPECT_TRUE(p.moverOn(p.piece(k))) << "piece " << k;

    // wipe() is the fill of the CutScene image: 0 is open, 1 is fully covered.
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
    // The three waits above make 4 + 0.8 + 0.8 = 5.6 s, so the basket becomes draggable about 3 s
    // after the wipe has opened.
    EXPECT_NEAR(p.h.rt().time().unscaledTime - pressed, 8.6, 0.05);
    EXPECT_TRUE(p.colliderOn("basket"));
    EXPECT_TRUE(active(p.h, "BasketInd"));
    EXPECT_TRUE(p.h.object("Blade").getComponent<rt::Animator>()->enabled());
    EXPECT_TRUE(p.playing("machine"));
    // Two were counted when the scene started; the third arrives after the switch to the cutting
    // panel.
    EXPECT_EQ(p.h.rt().localRatePrompt().countedEvents(), 3) << "the cutter's receiver started";
}

}  // namespace
