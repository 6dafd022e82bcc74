/*
 * Plays the two delivery scenes through a simulated pointer and checks how a van takes loads,
 * fills their icons and drives off. A load is carried onto the collider named "van"; its Drag's
 * isColide turning false marks the moment it is taken, and the flight is timed from there: 0.5 s
 * to the back of the van and 0.7 s to its spot. The load is then destroyed and its icon starts to
 * fill. Three such arrivals send the van away and bring the Next button. Most tests first wait 2 s
 * for the van to stop, since loads can be taken while it still moves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StagePlay.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "interaction/Drag.h"
#include "shell/SceneIndex.h"
#include "stages/ingredients/DeliveryVans.h"
#include "support/Assertions.h"

namespace {

using namespace stage_play;

// Reads the local x that tells where the van is: above 220 it is driving in, at 220 it stands,
// below that it is leaving, and -1400 is where it ends.
float vanX(Harness& h, const char* van) {
    return h.object(van).transform().localPosition().x;
}

TEST(FruitVan, ALoadDroppedWhileTheVanDrivesInCompletesAndItsIconFillsAfterOnePointTwoSeconds) {
    Harness h(true);
    h.load(scene::FruitDelivery);
    // Short of the 2 s the other tests wait, so the van is still moving when the load touches it.
    h.seconds(0.6);
    carry(h, "Grapes", "van", 4);
    // Fetched before the load is destroyed at the end of its flight; it is not used after that.
    Drag* grapes = h.object("Grapes").getComponent<Drag>();
    // Taken at once while the pointer is still down, before the van has stopped.
    const double contact = waitFor(
        h, [&] { return !grapes->isColide; }, 1);
    EXPECT_LT(contact, 0.2);
    // The contact was taken in the trigger pass at the start of the frame just run.
    const double contactAt = h.rt().time().unscaledTime - Harness::kFrame;
    EXPECT_TRUE(h.rt().input().pointerHeld());
    EXPECT_GT(vanX(h, "FruitVanBody"), 220) << "the van is still driving in";
    EXPECT_FALSE(active(h, "Hint"));
    EXPECT_EQ(h.audio().audibleStarts("Clicked"), 1);
    // Letting go of a load that has not been taken sends it gliding back to its place. This one is
    // already the van's, so its flight must go on.
    h.release();  // the release leaves the load to the van
    waitFor(
        h, [&] { return alpha(h, "GrapeIcon") > 0.31f; }, 3);
    // The icon waits at alpha 0.3, so passing 0.31 marks the first step of its fill: 0.5 s + 0.7 s
    // after the contact.
    EXPECT_NEAR(h.rt().time().unscaledTime - contactAt, 1.2, kFrameSlack);
    EXPECT_EQ(h.rt().find("Grapes"), nullptr) << "the load is destroyed when it arrives";
    EXPECT_TRUE(h.object("Fireworks").getComponent<rt::ParticleSystem>()->isPlaying());
    h.seconds(0.1);
    EXPECT_EQ(alpha(h, "GrapeIcon"), 1);
    EXPECT_EQ(h.rt().findObjectOfType<FruitVan>()->Counter, 1);
}

// Every row of both load tables: the good flies to the van's back (564, -280) in 0.5 s, then on
// to its own spot inside in 0.7 s, and only its own icon fills.
TEST(DeliveryVans, EachLoadFliesToItsOwnSpotAndFillsItsOwnIcon) {
    struct Case {
        int scene;
        const char* good;
        rt::Vec3 end;
        const char* icon;
    };
    const Case cases[] = {
        {scene::FruitDelivery, "Grapes", {310, -311, 0}, "GrapeIcon"},
        {scene::FruitDelivery, "Magoes", {360, -311, 0}, "MangoIcon"},
        {scene::FruitDelivery, "Strawberries", {430, -311, 0}, "StrawberryIcon"},
        {scene::MilkDelivery, "Essence", {420, -311, 0}, "EssenceIcon"},
        {scene::MilkDelivery, "Milk Packs", {300, -311, 0}, "CartonIcon"},
        {scene::MilkDelivery, "Bottles", {330, -311, 0}, "BottleIcon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.good);
        Harness h(true);
        h.load(c.scene);
        h.seconds(2);
        std::vector<std::string> icons;
        // Each scene has three of these six icons. Collecting those that exist lets the same loop
        // check either scene, including that the two other icons stay faint.
        for (const char* icon : {"GrapeIcon", "MangoIcon", "StrawberryIcon", "EssenceIcon",
                                 "CartonIcon", "BottleIcon"})
            if (h.rt().find(icon)) icons.emplace_back(icon);
        ASSERT_EQ(icons.size(), 3u);
        // The van destroys the load on arrival. The handle then tests false, which a plain
        // reference could not tell.
        const rt::Handle<rt::GameObject> good(&h.object(c.good));
        const double contact = carryUntilTaken(h, c.good, "van");
        h.release();
        EXPECT_TRUE(h.runUntil(
            [&] {
                return rt::nearlyEqual(good.get()->transform().localPosition(), {564, -280, 0});
            },
            1));
        EXPECT_NEAR(h.rt().time().unscaledTime - contact, 0.5, kFrameSlack);
        rt::Vec3 last{};
        EXPECT_TRUE(h.runUntil(
            [&] {
                if (!good) return true;
                // Noted on each frame the load still exists, so once it is gone this holds the
                // place it had one frame before its end.
                last = good.get()->transform().localPosition();
                return false;
            },
            1));
        EXPECT_NEAR(h.rt().time().unscaledTime - contact, 1.2, kFrameSlack);
        // Seen one frame before its end, where the eased leg has all but arrived.
        EXPECT_TRUE(testing_support::near(c.end, last, 0.5f));
        // Long enough for the slower of the two fades, the 0.2 s of the milk van.
        h.seconds(0.3);
        for (const std::string& icon : icons)
            EXPECT_EQ(alpha(h, icon), icon == c.icon ? 1.f : 0.3f) << icon;
    }
}

TEST(FruitVan, OnlyTheExactNameMagoesIsAcceptedAsMangoes) {
    // Near misses of the accepted name: the usual spelling, another case, a trailing space and a
    // shorter word. Each must be refused.
    for (const char* name : {"Mangoes", "magoes", "Magoes ", "Mango"}) {
        Harness h(true);
        h.load(scene::FruitDelivery);
        h.seconds(2);
        // Just the name changes; the collider, the Drag and the place stay those of the real
        // crate, so a refusal can only be due to the name.
        h.object("Magoes").setName(name);
        const rt::Vec3 rest = h.object(name).transform().position();
        carry(h, name, "van");
        h.frames(3);
        EXPECT_TRUE(h.object(name).getComponent<Drag>()->isColide) << name << " was taken";
        h.release();
        h.seconds(0.6);
        EXPECT_EQ(alpha(h, "MangoIcon"), 0.3f) << name;
        EXPECT_TRUE(testing_support::near(rest, h.object(name).transform().position(), 0.01f))
            << name << " glides back to the pavement";
    }
    // The same carry under the scene's own name is taken, which shows that the refusals above do
    // not come from the way the load is carried.
    Harness h(true);
    h.load(scene::FruitDelivery);
    h.seconds(2);
    carry(h, "Magoes", "van");
    h.frames(2);
    EXPECT_FALSE(h.object("Magoes").getComponent<Drag>()->isColide);
}

TEST(FruitVan, ALoadedKindCanNoLongerBeDraggedAndTheVanLeavesOnlyAfterTheThirdLoad) {
    Harness h(true);
    h.load(scene::FruitDelivery);
    // A second crate of strawberries in the same group.
    rt::GameObject& spare = h.rt().createObject("Strawberries", &h.object("Delivery"));
    spare.transform().setLocalPosition({-230, -20, 0});
    spare.addComponent<rt::BoxCollider2D>().size = {200, 150};
    spare.addComponent<Drag>();
    spare.addComponent<rt::Animator>();
    auto* van = h.rt().findObjectOfType<FruitVan>();
    // The van switches off the crates in its own list, so the spare has to be added there; being
    // in the scene under the same name is not enough.
    van->Strawberries.emplace_back(&spare);
    h.seconds(2);

    // Taking one crate of a kind stops the drag, collider and animator of the other in the same
    // list, so no kind can be loaded twice.
    drop(h, "Strawberries", "van");
    EXPECT_FALSE(spare.getComponent<Drag>()->enabled());
    EXPECT_FALSE(spare.getComponent<rt::BoxCollider2D>()->enabled());
    EXPECT_FALSE(spare.getComponent<rt::Animator>()->enabled());
    drop(h, "Magoes", "van");  // a second kind in quick succession
    // Outlasts the 1.2 s flight of the second load, so both have arrived and been counted.
    h.seconds(1.3);
    EXPECT_EQ(van->Counter, 2);
    const double contact = carryUntilTaken(h, "Grapes", "van");
    h.release();
    // The two legs take 0.5 s and 0.7 s from the contact.
    h.runUntil([&] { return h.rt().time().unscaledTime >= contact + 1.15; }, 2);
    EXPECT_EQ(vanX(h, "FruitVanBody"), 220) << "not before the third load's second leg has ended";
    const double leaving = waitFor(
        h, [&] { return vanX(h, "FruitVanBody") < 220; }, 1);
    EXPECT_LT(leaving, 0.2);
    // The count starts again from 0 as the van leaves, so 3 cannot be read from it here.
    EXPECT_EQ(van->Counter, 0);
    EXPECT_TRUE(spare.activeInHierarchy()) << "the spare crate stays where it is";

    const double gone = waitUntilActive(h, "NextButton", 4);
    // Measured from the moment the van starts to leave: the drive to -1400 takes 2.5 s, and the
    // button appears at its end.
    EXPECT_NEAR(gone, 2.5, 2 * kFrameSlack);
    EXPECT_EQ(vanX(h, "FruitVanBody"), -1400);
    EXPECT_EQ(h.audio().audibleStarts("wow"), 1);
    EXPECT_TRUE(h.object("Ribbons").getComponent<rt::ParticleSystem>()->isPlaying());

    // The button is visible before it takes presses, so a click right after it appears could be
    // lost.
    waitUntilPressable(h, "NextButton", 3);
    h.click("NextButton");
    h.frame();
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::MilkDelivery) << "straight on, no loading screen";
}

TEST(MilkVan, ThreeLoadsThenTheNextButtonGoesThroughTheLoadingScreenToTheStrawberryScene) {
    Harness h(true);
    h.load(scene::MilkDelivery);
    h.seconds(2);
    auto* van = h.rt().findObjectOfType<MilkVan>();
    ASSERT_NE(van, nullptr);
    drop(h, "Milk Packs", "van");
    EXPECT_FALSE(active(h, "Hint"));
    waitFor(
        h, [&] { return alpha(h, "CartonIcon") > 0.31f; }, 3);
    // Halfway through the 0.2 s fade the icon must not be full yet; another 0.1 s completes it.
    h.seconds(0.1);
    EXPECT_LT(alpha(h, "CartonIcon"), 1) << "the milk van's icons fade over 0.2 s";
    h.seconds(0.1);
    EXPECT_EQ(alpha(h, "CartonIcon"), 1);
    // The last two loads follow each other without waiting for the first to arrive; both must
    // still count for the button to appear.
    drop(h, "Bottles", "van");
    drop(h, "Essence", "van");
    clickWhenShown(h, "NextButton");
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, scene::Strawberry);
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Loading) << "the loading screen first";
    waitFor(
        h, [&] { return h.rt().activeSceneIndex() == scene::Strawberry; }, 6);
}

TEST(FruitVan, AContactWithoutDragOrOnAnotherReceiverIsIgnored) {
    Harness h(true);
    h.load(scene::FruitDelivery);
    h.seconds(2);
    // The collider stays where it was and only its name changes, so the dropped grapes touch it
    // but are not taken.
    h.object("van").setName("truck");
    drop(h, "Grapes", "truck");
    h.seconds(1.5);
    EXPECT_EQ(alpha(h, "GrapeIcon"), 0.3f);
    // The name is put back so that the missing Drag is the only reason left for the next contact
    // to be ignored.
    h.object("truck").setName("van");
    rt::GameObject& stone = h.rt().createObject("Grapes");
    stone.addComponent<rt::BoxCollider2D>().size = {50, 50};
    stone.transform().setPosition(colliderCentre(h, "van"));
    // Longer than the 1.2 s a taken load needs to be counted, so a Counter of 0 means it was never
    // taken.
    h.seconds(1.5);
    EXPECT_EQ(h.rt().findObjectOfType<FruitVan>()->Counter, 0);
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
