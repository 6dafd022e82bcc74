// The delivery scenes keep what the child loads: every load rides in the truck's bed, the
// truck honks once as it leaves full, and the goal board stands clear of the banner's place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "scenes/friend/Friend.h"
#include "shell/SceneIndex.h"
#include "stages/StagePlay.h"

namespace {

using namespace stage_play;

struct Delivery {
    int scene;
    const char* van;      // the driving van
    const char* picture;  // its picture, whose bed the loads ride in
    const char* goods[3];
    const char* icons[3];
};
const Delivery kDeliveries[] = {
    {scene::FruitDelivery,
     "FruitVanBody",
     "FruitVanBodyPicture",
     {"Strawberries", "Magoes", "Grapes"},
     {"StrawberryIcon", "MangoIcon", "GrapeIcon"}},
    {scene::MilkDelivery,
     "MilkVanBody",
     "MilkVanBodyPicture",
     {"Milk Packs", "Bottles", "Essence"},
     {"CartonIcon", "BottleIcon", "EssenceIcon"}},
};

std::string inBed(const char* good) {
    return std::string(good) + "InBed";
}

rt::Rect spriteBounds(Harness& h, const std::string& name) {
    return h.object(name).getComponent<rt::SpriteRenderer>()->bounds();
}

// A load in the bed: a child of the van (so it rides with it), the same picture as the good,
// inside the bed from side to side, its bottom behind the bed's side and its top showing above.
void expectRidingInTheBed(Harness& h, const Delivery& d, const char* good,
                          const rt::Sprite& loaded) {
    SCOPED_TRACE(good);
    rt::GameObject& cargo = h.object(inBed(good));
    ASSERT_TRUE(cargo.activeInHierarchy()) << "the load is no longer seen";
    EXPECT_EQ(cargo.transform().parent(), &h.object(d.van).transform())
        << "it must ride with the van";
    EXPECT_EQ(cargo.getComponent<rt::SpriteRenderer>()->sprite, loaded);
    const rt::Rect truck = spriteBounds(h, d.picture);
    const rt::Rect load = spriteBounds(h, inBed(good));
    EXPECT_GT(load.left(), truck.left());
    EXPECT_LT(load.right(), truck.right());
    // The bed's side is the lower half of the truck's picture at most; a load stands in the
    // bed with its top above the middle of the picture (the cab's roof is higher still).
    const float middle = truck.center.y;
    EXPECT_LT(load.bottom(), middle) << "it stands in the bed, not on top of the truck";
    EXPECT_GT(load.top(), middle) << "it shows above the bed's side";
    EXPECT_LT(load.top(), truck.top());
}

TEST(DeliveryLoads, WhatWasLoadedIsInTheTruckWhenItLeavesAndRidesAwayWithIt) {
    for (const Delivery& d : kDeliveries) {
        SCOPED_TRACE(d.van);
        Harness h(true);
        h.load(d.scene);
        h.seconds(2);
        rt::Sprite pictures[3];
        for (int i = 0; i < 3; ++i) {
            pictures[i] = h.object(d.goods[i]).getComponent<rt::SpriteRenderer>()->sprite;
            EXPECT_FALSE(active(h, inBed(d.goods[i]))) << "nothing in the bed before a load";
        }
        // Loaded in an order of the child's own, not the pavement's.
        const int order[3] = {2, 0, 1};
        for (int k = 0; k < 3; ++k) {
            const char* good = d.goods[order[k]];
            drop(h, good, "van");
            // The two legs take 1.2 s; the copy settles in its place 0.3 s after.
            h.seconds(1.6);
            EXPECT_EQ(h.rt().find(good), nullptr) << "the van's load took the good itself";
            for (int j = 0; j <= k; ++j)
                expectRidingInTheBed(h, d, d.goods[order[j]], pictures[order[j]]);
            for (int j = k + 1; j < 3; ++j)
                EXPECT_FALSE(active(h, inBed(d.goods[order[j]]))) << d.goods[order[j]];
            EXPECT_EQ(h.audio().audibleStarts("van horn"), k == 2 ? 1 : 0)
                << "one honk, when the truck leaves full";
        }
        // The truck drives off (2.5 s) with every load aboard, all the way out of the picture.
        h.seconds(0.5);
        EXPECT_LT(h.object(d.van).transform().localPosition().x, 220) << "it is leaving";
        for (int i = 0; i < 3; ++i) expectRidingInTheBed(h, d, d.goods[i], pictures[i]);
        // Side by side, each seen: the bed is about 400 units long, so three loads stand at
        // least 100 units (one world unit) apart.
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_GE(std::abs(spriteBounds(h, inBed(d.goods[i])).center.x -
                                   spriteBounds(h, inBed(d.goods[j])).center.x),
                          1.0f)
                    << d.goods[i] << " and " << d.goods[j];
        waitUntilActive(h, "NextButton", 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(active(h, inBed(d.goods[i])));
            EXPECT_LT(spriteBounds(h, inBed(d.goods[i])).right(), -7.5f)
                << "gone out of the picture with the truck";
        }
        EXPECT_EQ(h.audio().audibleStarts("van horn"), 1);
    }
}

TEST(DeliveryLoads, OnlyWhatWasLoadedRidesAndTheTruckWaitsWithoutHonking) {
    Harness h(true);
    h.load(scene::FruitDelivery);
    h.seconds(2);
    drop(h, "Magoes", "van");
    h.seconds(3);
    EXPECT_TRUE(active(h, "MagoesInBed"));
    EXPECT_FALSE(active(h, "StrawberriesInBed"));
    EXPECT_FALSE(active(h, "GrapesInBed"));
    EXPECT_EQ(h.audio().audibleStarts("van horn"), 0);
}

// The truck drives in and away below the friend, who stands on the pavement: the truck (drawn
// above the street's people) and its loads never pass over it, frame by frame.
TEST(DeliveryLoads, TheTruckAndItsLoadsNeverPassOverTheFriend) {
    for (const Delivery& d : kDeliveries) {
        SCOPED_TRACE(d.van);
        Harness h(true);
        h.load(d.scene);
        h.frame();
        const rt::Rect friendBox = scenes::kit::friendBounds(h.rt());
        ASSERT_GT(friendBox.half.y, 0);
        const auto clear = [&] {
            if (spriteBounds(h, d.picture).overlaps(friendBox)) return false;
            for (const char* good : d.goods)
                if (active(h, inBed(good)) && spriteBounds(h, inBed(good)).overlaps(friendBox))
                    return false;
            return true;
        };
        for (int f = 0; f < 120; ++f, h.frame()) ASSERT_TRUE(clear()) << "driving in, frame " << f;
        for (const char* good : d.goods) drop(h, good, "van");
        for (int f = 0; f < 360 && !active(h, "NextButton"); ++f, h.frame())
            ASSERT_TRUE(clear()) << "loading and driving away, frame " << f << " truck top "
                                 << spriteBounds(h, d.picture).top() << " friend bottom "
                                 << friendBox.bottom();
        EXPECT_TRUE(active(h, "NextButton"));
    }
}

// The banner shows at the top of the picture, centred, half its width and 7.5 % of its height:
// canvas x -375..375, y 425..500. The goal board and its icons keep clear of it, on screen.
TEST(DeliveryLoads, TheGoalBoardStandsClearOfTheBannersPlace) {
    const rt::Rect banner{{0, 4.625f}, {3.75f, 0.375f}};  // world units: 100 canvas units each
    for (const Delivery& d : kDeliveries) {
        SCOPED_TRACE(d.van);
        Harness h(true);
        h.load(d.scene);
        h.seconds(2);
        const rt::Rect board = h.object("IconSlots").getComponent<rt::Image>()->bounds();
        EXPECT_FALSE(board.overlaps(banner));
        EXPECT_LE(board.right(), 7.5f);
        EXPECT_LE(board.top(), 5.0f);
        for (const char* icon : d.icons) {
            const rt::Rect b = h.object(icon).getComponent<rt::Image>()->bounds();
            EXPECT_FALSE(b.overlaps(banner)) << icon;
            EXPECT_TRUE(board.contains(b.center)) << icon << " lies on the board";
        }
    }
}

}  // namespace
