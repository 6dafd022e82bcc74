// Contacts and drawing order a child sees in the ingredient stages: a dragged thing that is
// not held (it was carried there by something else, or is resting where it landed) is taken by
// neither a fruit stage's receiver nor a van; and the tipped basket draws above the cutter
// while the pieces jump out of it in order.
#include <gtest/gtest.h>

#include "FruitProcessingPlay.h"
#include "shell/SceneIndex.h"
#include "stages/ingredients/DeliveryVans.h"

namespace {

using namespace stage_play;

// Puts the object's collider on the target's without any finger on it.
void placeOnto(Harness& h, const std::string& object, const std::string& target) {
    rt::GameObject& o = h.object(object);
    const rt::Vec3 offset = colliderCentre(h, object) - o.transform().position();
    o.transform().setPosition(colliderCentre(h, target) - offset);
}

TEST(Contacts, AVanTakesOnlyALoadThatIsHeld) {
    Harness h(true);
    h.load(scene::FruitDelivery);
    h.seconds(2);
    rt::GameObject& grapes = h.object("Grapes");
    ASSERT_TRUE(grapes.getComponent<Drag>()->enabled());
    const rt::Vec3 home = grapes.transform().position();
    placeOnto(h, "Grapes", "van");
    h.seconds(0.5);
    EXPECT_EQ(h.rt().findObjectOfType<FruitVan>()->Counter, 0);
    EXPECT_EQ(h.audio().audibleStarts("Clicked"), 0);
    EXPECT_NE(h.rt().find("Grapes"), nullptr);

    // The same load, held this time, is taken.
    grapes.transform().setPosition(home);
    h.seconds(0.2);
    carryUntilTaken(h, "Grapes", "van");
    EXPECT_EQ(h.audio().audibleStarts("Clicked"), 1);
}

TEST(Contacts, AFruitStageTakesOnlyANetThatIsHeld) {
    FruitPlay p(scene::Strawberry);
    p.netArrives();
    rt::GameObject& net = p.h.object("net");
    const rt::Vec3 home = net.transform().position();
    placeOnto(p.h, "net", "Trolley");
    p.h.seconds(0.5);
    EXPECT_TRUE(p.h.object("NetInd").getComponent<rt::Image>()->enabled()) << "not taken";
    EXPECT_TRUE(p.colliderOn("Trolley"));
    EXPECT_EQ(p.h.audio().audibleStarts("Clicked"), 0);

    net.transform().setPosition(home);
    p.h.seconds(0.2);
    carryUntilTaken(p.h, "net", "Trolley");
    EXPECT_FALSE(p.h.object("NetInd").getComponent<rt::Image>()->enabled());
}

// Once tipped (0.5 s after it lands on the cutter) the basket's canvas draws at order 1, and
// the pieces become the cutter's children one after the other at index 1: the last ends
// first among them, the first last.
TEST(Contacts, TheTippedBasketDrawsAtOrderOneAndThePiecesLineUpInTheCutter) {
    FruitPlay p(scene::Strawberry);
    p.washing();
    p.h.click("WashDoneButton");
    p.basketReady();
    rt::GameObject& basket = p.h.object("basket");
    const int before = p.canvasOrder(basket);
    ASSERT_NE(before, 1) << "the scene's basket must start at another order for this test";
    p.basketOntoCutter();
    rt::GameObject& cutter = p.h.object("Wash Container");
    ASSERT_TRUE(p.h.runUntil(
        [&] { return p.cuttingPiece(0).transform().isChildOf(cutter.transform()); }, 2));
    EXPECT_EQ(p.canvasOrder(basket), 1);
    EXPECT_NEAR(basket.transform().localEulerAngles().z, 50, 1e-3);
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(p.cuttingPiece(k).transform().parent(), &cutter.transform());
        EXPECT_EQ(cutter.transform().child(static_cast<int>(8 - k)),
                  &p.cuttingPiece(k).transform());
    }
    EXPECT_EQ(p.canvasOrder(p.cuttingPiece(0)), 2) << "the first to jump draws on top";
}

}  // namespace
