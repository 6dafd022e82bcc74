// The chocolate cone as the child sees it beside the cone's own component: one hint at a time,
// buttons that keep their colours, and the cone the child made eaten by the friend, bite by
// bite, down to the stand, with its reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChocolateConePlay.h"
#include "engine/Image.h"
#include "interaction/OneHintAtATime.h"
#include "scenes/families/ConeFeeding.h"
#include "scenes/friend/Friend.h"
#include "services/Preferences.h"
#include "support/Assertions.h"

namespace {

using namespace cone_play;

std::vector<std::string> handsShown(ConePlay& p) {
    std::vector<std::string> out;
    for (const char* hand : {"Ind1Hand", "Ind2Hand", "Ind3Hand"})
        if (p.h.object(hand).activeInHierarchy()) out.push_back(hand);
    return out;
}

// The cone shows its three hints together; one hand shows, and the next takes its turn when
// the child has pressed the first one's button.
TEST(ConeFeeding, TheChildSeesOneHintAtATime) {
    ConePlay p;
    EXPECT_TRUE(handsShown(p).empty());
    p.creamTrayIn();
    p.h.frame();
    ASSERT_TRUE(p.shown("Ind1") && p.shown("Ind2") && p.shown("Ind3"));
    EXPECT_EQ(handsShown(p), std::vector<std::string>{"Ind1Hand"});
    p.h.click(kCreamButtons[0]);
    p.h.frame();
    EXPECT_EQ(handsShown(p), std::vector<std::string>{"Ind2Hand"});
    p.h.click(kCreamButtons[2]);
    p.h.frame();
    EXPECT_EQ(handsShown(p), std::vector<std::string>{"Ind2Hand"}) << "its turn is not over";
    p.h.click(kCreamButtons[1]);
    p.h.frame();
    EXPECT_TRUE(handsShown(p).empty());
}

// A pressed cream keeps its colours: what greys out is the see-through button over it.
TEST(ConeFeeding, APressedCreamKeepsItsColours) {
    ConePlay p;
    p.creamTrayIn();
    p.h.click(kCreamButtons[0]);
    EXPECT_FALSE(p.pressable(kCreamButtons[0]));
    EXPECT_EQ(
        p.h.object(std::string(kCreamButtons[0]) + "Picture").getComponent<rt::Image>()->color,
        rt::Color::white());
    EXPECT_EQ(p.h.object(kCreamButtons[0]).getComponent<rt::Image>()->color.a, 0.f);
}

// Each bite is a mouthful of the cone the child made, from the top scoop down: a scoop shows
// its bitten pictures and is gone (its toppings with it), the cone last; the stand is left, the
// friend chews at every bite, and the reward follows. Bites after that change nothing, and no
// bite leaves a mark on the wall.
TEST(ConeFeeding, TheMadeConeIsEatenBiteByBiteDownToItsStand) {
    ConePlay p;
    p.eating();
    auto* feeding = p.h.rt().findObjectOfType<ConeFeeding>();
    ASSERT_NE(feeding, nullptr);
    const auto art = [&](const char* part) {
        return p.h.object(part).getComponent<rt::Image>()->sprite.name;
    };
    const auto toppingsShown = [&](const char* scoop) {
        int n = 0;
        for (const rt::Transform* t : p.h.object(scoop).transform().children())
            if (t->gameObject().activeSelf()) ++n;
        return n;
    };
    const struct {
        const char* part;
        const char* after;  // null: gone
    } bites[] = {
        {"EatenScoop3", "desserts/scoop_grape_bite1"},
        {"EatenScoop3", "desserts/scoop_grape_bite2"},
        {"EatenScoop3", nullptr},
        {"EatenScoop2", "desserts/scoop_mango_bite1"},
        {"EatenScoop2", "desserts/scoop_mango_bite2"},
        {"EatenScoop2", nullptr},
        {"EatenScoop1", "desserts/scoop_strawberry_bite1"},
        {"EatenScoop1", "desserts/scoop_strawberry_bite2"},
        {"EatenScoop1", nullptr},
        {"EatenWaffle", nullptr},
    };
    EXPECT_EQ(art("EatenScoop3"), "desserts/scoop_grape") << "the cone as it was made";
    int toppings = toppingsShown("EatenScoop3");
    EXPECT_GT(toppings, 0);
    int n = 0;
    for (const auto& b : bites) {
        SCOPED_TRACE(std::string(b.part) + " bite " + std::to_string(++n));
        p.pressAt(p.coneCentre(1));
        EXPECT_EQ(p.cone->bites, n);
        bool chewed = false;
        ASSERT_TRUE(p.h.runUntil(
            [&] {
                chewed =
                    chewed || scenes::kit::friendLook(p.h.rt()) == scenes::kit::FriendLook::Chewing;
                return feeding->eaten() == n;
            },
            3));
        EXPECT_TRUE(chewed);
        if (b.after) {
            EXPECT_EQ(art(b.part), b.after);
        } else {
            EXPECT_FALSE(p.shown(b.part));
        }
        if (std::string(b.part) == "EatenScoop3") {
            EXPECT_LE(toppingsShown("EatenScoop3"), toppings) << "the toppings go with the bites";
            toppings = toppingsShown("EatenScoop3");
        }
    }
    EXPECT_TRUE(feeding->allEaten());
    EXPECT_TRUE(p.shown("EatingStand")) << "a clean stand is left";
    EXPECT_TRUE(p.shown("CompleteButton"));
    ASSERT_TRUE(p.h.runUntil([&] { return feeding->rewarded(); }, 5));
    EXPECT_EQ(p.h.rt().prefs().getInt("Sticker.ChocolateCone"), 1);

    p.pressAt(p.coneCentre(2));
    p.h.seconds(2);
    EXPECT_EQ(feeding->eaten(), 10) << "nothing is left to eat";
    EXPECT_EQ(p.cone->bites, 11);
    for (const rt::Transform* t : p.h.rt().roots()) {
        const auto* mark = t->gameObject().getComponent<rt::SpriteRenderer>();
        if (t->gameObject().name() == "BiteMark" && mark) {
            EXPECT_EQ(mark->color.a, 0.f) << "a bite leaves crumbs, not a mark";
        }
    }
}

// Each mouthful ends with what is left of the cone back in its stand, at its own size, as it
// stood before the first bite; it is never left hanging above the stand.
TEST(ConeFeeding, AfterEveryMouthfulTheConeIsBackInItsStand) {
    ConePlay p;
    p.eating();
    auto* feeding = p.h.rt().findObjectOfType<ConeFeeding>();
    ASSERT_NE(feeding, nullptr);
    rt::GameObject* cone = feeding->dessert.get();
    ASSERT_NE(cone, nullptr);
    const rt::Vec3 inStand = cone->transform().localPosition();
    for (int n = 1; n < 10; ++n) {
        SCOPED_TRACE(n);
        p.pressAt(p.coneCentre(1));
        ASSERT_TRUE(p.h.runUntil([&] { return feeding->eaten() == n; }, 3));
        bool away = false;
        ASSERT_TRUE(p.h.runUntil(
            [&] {
                away = away || !testing_support::near(inStand, cone->transform().localPosition());
                return testing_support::near(inStand, cone->transform().localPosition());
            },
            2));
        EXPECT_TRUE(away) << "it went to the friend";
        EXPECT_NEAR(cone->transform().localScale().x, 1, 1e-4) << "its own size again";
        p.h.seconds(0.2);
        EXPECT_TRUE(testing_support::near(inStand, cone->transform().localPosition()))
            << "it stays in the stand until the next bite";
    }
}

// Taps made while a mouthful is on its way wait their turn: every counted bite is eaten.
TEST(ConeFeeding, QuickTapsWaitTheirTurn) {
    ConePlay p;
    p.eating();
    auto* feeding = p.h.rt().findObjectOfType<ConeFeeding>();
    ASSERT_NE(feeding, nullptr);
    for (int i = 0; i < 4; ++i) p.pressAt(p.coneCentre(i % 3 + 1));
    EXPECT_EQ(p.cone->bites, 4);
    EXPECT_LT(feeding->eaten(), 4);
    ASSERT_TRUE(p.h.runUntil([&] { return feeding->eaten() == 4; }, 8));
    EXPECT_FALSE(p.shown("EatenScoop3"));
    EXPECT_EQ(p.h.object("EatenScoop2").getComponent<rt::Image>()->sprite.name,
              "desserts/scoop_mango_bite1");
}

// A child's double tap right on the line between two bands: each tap counts a bite in both
// bands (their edges belong to both), and every bite counted is a mouthful for the friend.
TEST(ConeFeeding, ADoubleTapOnTheLineBetweenTwoBandsFeedsEveryBiteItCounts) {
    ConePlay p;
    p.eating();
    auto* feeding = p.h.rt().findObjectOfType<ConeFeeding>();
    ASSERT_NE(feeding, nullptr);
    const rt::Rect upper = p.h.object("Cone1").getComponent<rt::SpriteRenderer>()->bounds();
    const rt::Rect lower = p.h.object("Cone2").getComponent<rt::SpriteRenderer>()->bounds();
    const rt::Vec3 onTheLine{upper.center.x, upper.center.y - upper.half.y, 0};
    ASSERT_TRUE(upper.contains({onTheLine.x, onTheLine.y}) &&
                lower.contains({onTheLine.x, onTheLine.y}))
        << "the bands meet";
    p.h.pressAt(onTheLine);
    p.h.releaseAt(onTheLine);
    p.h.pressAt(onTheLine);  // a frame later
    p.h.releaseAt(onTheLine);
    EXPECT_EQ(p.cone->bites, 4);
    ASSERT_TRUE(p.h.runUntil([&] { return feeding->eaten() == 4; }, 8))
        << "eaten " << feeding->eaten() << " of 4";
    p.h.seconds(2);
    EXPECT_EQ(feeding->eaten(), 4);
}

}  // namespace

namespace {

// A cone whose eaten dessert is gone from the scene logs it once and goes on counting bites.
TEST(ConeFeeding, AMissingDessertIsOneLogLineAndTheBitesStillCount) {
    ConePlay p;
    p.eating();
    p.h.rt().destroy(p.h.object("EatenCone"));
    p.h.frame();
    for (int i = 1; i <= 3; ++i) {
        p.pressAt(p.coneCentre(1));
        p.h.seconds(1);
    }
    EXPECT_EQ(p.cone->bites, 3);
    EXPECT_EQ(p.h.logCount("missing reference: ConeFeeding.dessert"), 1);
}

}  // namespace
