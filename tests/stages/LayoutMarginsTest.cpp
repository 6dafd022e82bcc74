// Scene data: every prop a child hands over comes to rest well clear of its target. A prop that
// rests touching its target can never be handed over (the contact has already begun), and the
// scene stalls; a thin margin turns a small change of an arrival point into that stall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "FruitProcessingPlay.h"
#include "interaction/HintHand.h"
#include "shell/SceneIndex.h"
#include "support/Assertions.h"

namespace {

using namespace stage_play;

constexpr float kMargin = 0.5f;  // world units: 50 canvas units

// How far apart two colliders are (negative when they overlap), along the axis that separates
// them most.
float gap(Harness& h, const std::string& a, const std::string& b) {
    const rt::Rect ra = h.object(a).getComponent<rt::BoxCollider2D>()->worldBounds();
    const rt::Rect rb = h.object(b).getComponent<rt::BoxCollider2D>()->worldBounds();
    const float dx = std::fabs(ra.center.x - rb.center.x) - (ra.half.x + rb.half.x);
    const float dy = std::fabs(ra.center.y - rb.center.y) - (ra.half.y + rb.half.y);
    return std::max(dx, dy);
}

void expectClear(Harness& h, const std::string& prop, const std::string& target) {
    EXPECT_GE(gap(h, prop, target), kMargin) << prop << " rests too near " << target;
}

TEST(LayoutMargins, EachFruitScenePropRestsClearOfItsTarget) {
    for (const int scene : {scene::Strawberry, scene::Mango, scene::Grape}) {
        SCOPED_TRACE(scene::name(scene));
        FruitPlay p(scene);
        p.netArrives();
        expectClear(p.h, "net", "Trolley");
        p.netOntoTrolley();
        p.washingJumpsEnd();
        expectClear(p.h, "net", "container");
        p.netIntoContainer();
        p.washed();
        p.h.click("WashDoneButton");
        p.basketReady();
        expectClear(p.h, "basket", "Wash Container");
        p.basketOntoCutter();
        p.cut();
        p.h.click("CuttingDoneButton");
        p.milkReady();
        expectClear(p.h, "Milk", "Container");
        p.milkIntoBowl();
        p.essenceReady();
        expectClear(p.h, "Essence", "Container");
    }
}

TEST(LayoutMargins, EachGoodRestsClearOfTheVan) {
    struct Case {
        int scene;
        const char* goods[3];
    };
    const Case cases[] = {
        {scene::FruitDelivery, {"Strawberries", "Magoes", "Grapes"}},
        {scene::MilkDelivery, {"Milk Packs", "Bottles", "Essence"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(scene::name(c.scene));
        Harness h(true);
        h.load(c.scene);
        h.seconds(2);  // the van has driven in
        for (const char* good : c.goods) expectClear(h, good, "van");
    }
}

// Each hint hand of a fruit scene glides from the thing to where it goes: its fingertip (the top
// left of the picture) starts on the prop's collider and ends on the target's, whatever the
// panel's layout.
TEST(LayoutMargins, EachFruitSceneHintGlidesFromThePropToItsTarget) {
    FruitPlay p(scene::Strawberry);
    const rt::Vec3 fingertipToCentre{38, -58, 0};
    const auto expectGlide = [&](const char* hint, const char* prop, const char* target) {
        SCOPED_TRACE(hint);
        rt::GameObject& hand = p.h.object(hint);
        const auto* glide = hand.getComponent<HintHand>();
        ASSERT_NE(glide, nullptr);
        const rt::Transform& panel = *hand.transform().parent();
        const auto world = [&](rt::Vec3 local) {
            return panel.transformPoint(local - fingertipToCentre);
        };
        // Within 30 canvas units of the colliders' centres.
        EXPECT_TRUE(testing_support::near(colliderCentre(p.h, prop), world(glide->from), 0.3f));
        EXPECT_TRUE(testing_support::near(colliderCentre(p.h, target), world(glide->to), 0.3f));
    };
    p.netArrives();
    expectGlide("NetInd", "net", "Trolley");
    p.netOntoTrolley();
    p.washingJumpsEnd();
    expectGlide("Net2Ind", "net", "container");
    p.netIntoContainer();
    p.washed();
    p.h.click("WashDoneButton");
    p.basketReady();
    expectGlide("BasketInd", "basket", "Wash Container");
    p.basketOntoCutter();
    p.cut();
    p.h.click("CuttingDoneButton");
    p.milkReady();
    expectGlide("MilkInd", "Milk", "Container");
    p.milkIntoBowl();
    p.essenceReady();
    expectGlide("EssenceInd", "Essence", "Container");
}

}  // namespace
