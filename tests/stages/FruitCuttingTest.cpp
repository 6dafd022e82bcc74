/*
 * Plays the later steps of the fruit scenes with pointer presses and drops, and checks what shows,
 * moves or sounds, and when, on the runtime's unscaled clock. A FruitPlay loads one scene and has
 * to go through washing, cutting and cream in that order, because each step waits for what the one
 * before it leaves ready. The first two tests press WashDoneButton and drop the basket themselves,
 * since cutting() returns only when CuttingDoneButton is up and the jumps are over. The last test
 * plays three scenes to their end to see where CreamDoneButton leads.
 */
#include <gtest/gtest.h>

#include "FruitProcessingPlay.h"
#include "shell/SceneIndex.h"

namespace {

using namespace stage_play;

TEST(FruitCutting, EachPieceMovesFromItsLandingAndTheMachineStopsWithTheFirstPureeFade) {
    FruitPlay p(scene::Strawberry);
    p.washing();
    p.h.click("WashDoneButton");
    p.basketReady();
    p.basketOntoCutter();
    EXPECT_FALSE(p.colliderOn("Wash Container"));
    // The wait ends on the frame where piece 0's mover comes on, so piece 1 can be caught in
    // mid-jump, still without its mover.
    ASSERT_TRUE(p.h.runUntil([&] { return p.moverOn(p.cuttingPiece(0)); }, 3));
    EXPECT_FALSE(p.moverOn(p.cuttingPiece(1))) << "piece 1 is still in the air";
    EXPECT_EQ(p.canvasOrder(p.cuttingPiece(1)), 2);
    EXPECT_NEAR(p.h.object("basket").transform().localEulerAngles().z, 50, 1e-3);
    EXPECT_TRUE(p.cuttingPiece(3).transform().isChildOf(p.h.object("Wash Container").transform()));
    ASSERT_TRUE(p.h.runUntil([&] { return p.moverOn(p.cuttingPiece(7)); }, 4));

    EXPECT_TRUE(p.h.runUntil([&] { return !active(p.h, "basket"); }, 1));
    // The cutting step starts when Moveit has gone to 3 (1.5 s): the pieces lose their canvas.
    const double cuttingStep =
        p.h.rt().time().unscaledTime +
        waitFor(
            p.h, [&] { return !p.cuttingPiece(0).getComponent<rt::Image>()->raycastTarget; }, 2);
    EXPECT_NEAR(p.h.object("Moveit").transform().position().x, 3, 1e-3);
    EXPECT_TRUE(p.playing("machine"));
    waitFor(
        p.h, [&] { return !p.playing("machine"); }, 6);
    // Timed from the moment piece 0 stopped being a raycast target, not from the last landing, so
    // the 1.5 s before the cutting step is left out.
    EXPECT_NEAR(p.h.rt().time().unscaledTime - cuttingStep, 4, 0.05);
    EXPECT_TRUE(active(p.h, "CuttingDoneButton")) << "shown with the first puree fade";
    EXPECT_EQ(p.h.object("Puree").getComponent<rt::Image>()->color.a, 1);
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_FALSE(p.cuttingPiece(k).activeSelf()) << "piece " << k;
        EXPECT_EQ(p.cuttingPiece(k).getComponent<rt::Canvas>(), nullptr) << "piece " << k;
    }
    EXPECT_TRUE(p.h.errors().empty());
}

TEST(FruitCutting, CutterJumpsFollowTheirTable) {
    // Landing places local to Wash Container, one for each piece in jump order.
    const std::array<rt::Vec3, 8> ends{{{0, -80, 0},
                                        {0, -60, 0},
                                        {0, -75, 0},
                                        {0, -50, 0},
                                        {0, -85, 0},
                                        {0, -65, 0},
                                        {0, -70, 0},
                                        {0, -75, 0}}};
    FruitPlay p(scene::Strawberry);
    p.washing();
    p.h.click("WashDoneButton");
    p.basketReady();
    p.basketOntoCutter();
    p.h.audio().clear();
    // The watch starts straight after the drop, because a jump's start is taken from the last
    // frame its piece was seen at rest. The eight jumps need 4 x 0.4 + 4 x 0.5 = 3.6 s, well
    // within the limit of 6.
    const auto jumps =
        watchJumps(p.h, p.record().CuttingJumpStrawberries, p.h.object("Wash Container"), ends, 6);
    // A piece that travels less than 20 sideways has its height worked out from its peak. For
    // height 100, a drop of 280 puts the peak at progress 0.5 - 280 / 800 = 0.15, which is usable;
    // a drop of more than 360 falls below 0.05 and is not counted.
    expectJumps(jumps, {0.4f, 0.4f, 0.4f, 0.4f, 0.5f, 0.5f, 0.5f, 0.5f}, 100);
    EXPECT_EQ(p.h.audio().audibleStarts("jump"), 8);
}

TEST(FruitCutting, MilkThenEssenceThroughOneContainerAndTheCreamDoneButtonAfterThreePointNine) {
    FruitPlay p(scene::Strawberry);
    p.washing();
    p.cutting();
    p.h.click("CuttingDoneButton");
    EXPECT_FALSE(active(p.h, "SettingsButton"));
    const double arrival = p.milkReady();
    // Counted from the CuttingDoneButton press to the moment Milk's collider comes on, 4 s in all.
    EXPECT_NEAR(arrival, 0.5 + 0.5 + 2 + 1, 0.05);
    EXPECT_TRUE(active(p.h, "CreamPanel"));
    EXPECT_TRUE(active(p.h, "MilkInd"));

    // Milk and Essence are dropped on the same Container, so its collider has to survive the first
    // drop and go off with the second.
    p.milkIntoBowl();
    EXPECT_TRUE(p.colliderOn("Container")) << "the milk leaves the container open";
    auto* milkPour = p.h.object("MilkPour").getComponent<rt::ParticleSystem>();
    ASSERT_TRUE(p.h.runUntil([&] { return milkPour->isPlaying(); }, 2));
    EXPECT_TRUE(p.playing("water"));
    const double pouring = waitFor(
        p.h, [&] { return !milkPour->isPlaying(); }, 5);
    EXPECT_NEAR(pouring, 3.7, 0.05);
    EXPECT_FALSE(p.playing("water"));
    EXPECT_NEAR(p.h.object("Milk").transform().localEulerAngles().z, 81, 1e-3);

    p.essenceReady();
    EXPECT_FALSE(active(p.h, "Milk"));
    p.essenceIntoBowl();
    EXPECT_FALSE(p.colliderOn("Container")) << "the essence closes it";
    auto* essencePour = p.h.object("EssencePour").getComponent<rt::ParticleSystem>();
    ASSERT_TRUE(p.h.runUntil([&] { return essencePour->isPlaying(); }, 2));
    EXPECT_NEAR(waitFor(
                    p.h, [&] { return !essencePour->isPlaying(); }, 5),
                3.7, 0.05);
    // The cap turns (0.6 s), then the essence's exit move (0.7 s).
    waitFor(
        p.h, [&] { return std::fabs(p.h.object("Essence").transform().position().x - 30) < 1e-3; },
        2);
    EXPECT_TRUE(p.playing("oven"));
    // Clearing here, after the oven sound has been checked, leaves only the sounds of the last
    // wait to be counted.
    p.h.audio().clear();
    EXPECT_NEAR(p.creamDone(), 3.9, kFrameSlack);
    EXPECT_EQ(p.h.object("Cream").getComponent<rt::Image>()->color.a, 1);
    EXPECT_EQ(p.h.audio().audibleStarts("wow"), 1);
    EXPECT_TRUE(p.h.object("Ribbons").getComponent<rt::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(p.playing("oven"));
    EXPECT_TRUE(active(p.h, "Essence")) << "the essence stays after its exit";
    EXPECT_TRUE(p.h.errors().empty());
}

TEST(FruitCutting, TheCreamDoneButtonsChainTheScenesAndTheGrapeSceneGoesThroughTheLoadingScreen) {
    // With routed set, the press opens the loading screen and next is left in sceneInd for it;
    // otherwise next opens directly.
    struct Case {
        int scene;
        int next;
        bool routed;
    };
    for (const Case& c :
         {Case{scene::Strawberry, scene::Mango, false}, Case{scene::Mango, scene::Grape, false},
          Case{scene::Grape, scene::Selection, true}}) {
        FruitPlay p(c.scene);
        // A known value that none of the cases has as its next scene, so a direct change can be
        // seen to leave sceneInd alone.
        p.h.rt().sceneRouting().sceneInd = scene::MainMenu;
        p.washing();
        p.cutting();
        p.cream();
        // cream() returns as soon as the button is active, which is not yet proof that it can be
        // pressed.
        waitUntilPressable(p.h, "CreamDoneButton", 3);
        p.h.audio().clear();
        p.h.click("CreamDoneButton");
        EXPECT_EQ(p.h.audio().audibleStarts("play"), 1) << "scene " << c.scene;
        EXPECT_EQ(p.h.rt().activeSceneIndex(), c.routed ? scene::Loading : c.next)
            << "scene " << c.scene;
        EXPECT_EQ(p.h.rt().sceneRouting().sceneInd, c.routed ? c.next : scene::MainMenu)
            << "scene " << c.scene;
        if (c.routed)
            waitFor(
                p.h, [&] { return p.h.rt().activeSceneIndex() == c.next; }, 6);
    }
}

}  // namespace
