// A bowl panel built from its row: what each thing shows in the bowl lies where the row says
// (in the bowl, on the filling, or moved onto it without moving on the screen), a thing with no
// picture of its own shows the filling, and a thing the bowl cannot take is named in the log.
#include "scenes/families/BowlPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "minigames/CookingTask.h"
#include "minigames/DropSpot.h"
#include "minigames/PourSpot.h"
#include "minigames/StirSpot.h"
#include "support/Harness.h"

namespace {

namespace ck = scenes::cooking_kit;
using G = scenes::kitchen::Gesture;
using testing_support::Harness;

// Two things carried in that show the same place of the bowl, one staying in it and one moved
// onto the filling; a jar poured that shows the filling and a lime whose juice lies on it; two
// things cut, their pieces on the filling and moved onto it; then the stir.
ck::BowlPanel mixing(ck::Laying laying) {
    const ck::BowlPicture seen{.name = "", .at = {60, 66, 0}, .size = {70, 64}};
    ck::BowlPicture stays = seen, moved = seen;
    stays.name = "StaysInBowl";
    moved.name = "MovedOntoFilling";
    return {.panel = "Mixing",
            .bowl = "Bowl",
            .filling = {.name = "Filling", .tint = rt::Color::rgb(0xe0402e)},
            .puts = {{.how = G::Carry,
                      .name = "Plum",
                      .art = "kitchen/tomato",
                      .size = {120, 110},
                      .x = -420,
                      .stand = &ck::kDish,
                      .shows = stays},
                     {.how = G::Carry,
                      .name = "Pear",
                      .art = "kitchen/tomato",
                      .size = {120, 110},
                      .x = 420,
                      .shows = moved,
                      .lies = ck::Lies::InBowlThenMoved},
                     ck::sauceJar("Jar"),
                     {.how = G::Pour,
                      .name = "Lime",
                      .art = "kitchen/lime",
                      .size = {110, 100},
                      .x = 300,
                      .stand = &ck::kDish,
                      .shows = ck::BowlPicture{.name = "Juice", .at = {5, 6, 0}, .size = {77, 70}},
                      .lies = ck::Lies::OnFilling,
                      .spout = {0, 40, 0}},
                     {.how = G::Swipe,
                      .name = "Leek",
                      .art = "kitchen/lettuce",
                      .size = {150, 120},
                      .x = -250,
                      .lies = ck::Lies::OnFilling,
                      .piecesAt = {10, 20, 0}},
                     {.how = G::Swipe,
                      .name = "Kale",
                      .art = "kitchen/lettuce",
                      .size = {150, 120},
                      .x = 250,
                      .lies = ck::Lies::InBowlThenMoved,
                      .piecesAt = {60, 66, 0}}},
            .stir = ck::BowlStir{.spoon = "Spoon",
                                 .mix = {.name = "Mixed", .at = {0, 48, 0}, .size = {306, 68}}},
            .laying = laying};
}

const rt::GameObject* parentOf(Harness& h, const char* name) {
    return &h.object(name).transform().parent()->gameObject();
}

TEST(BowlPanel, WhatEachThingShowsLiesWhereItsRowSaysInEveryLaying) {
    for (ck::Laying laying : {ck::Laying::BowlFirst, ck::Laying::MixFirst, ck::Laying::InTurn}) {
        SCOPED_TRACE(static_cast<int>(laying));
        Harness h;
        rt::GameObject& next = h.rt().createObject("next");
        const ck::BowlPanel def = mixing(laying);
        ck::bowlPanel(h.rt(), def, next);
        const rt::GameObject* bowl = &h.object("Bowl");
        const rt::GameObject* filling = &h.object("Filling");
        EXPECT_EQ(parentOf(h, "Filling"), bowl);
        EXPECT_EQ(parentOf(h, "StaysInBowl"), bowl);
        EXPECT_EQ(parentOf(h, "MovedOntoFilling"), filling);
        EXPECT_EQ(parentOf(h, "Juice"), filling);
        EXPECT_EQ(parentOf(h, "LeekInBowl"), filling);
        EXPECT_EQ(parentOf(h, "KaleInBowl"), filling);
        EXPECT_EQ(parentOf(h, "Mixed"), bowl);
        EXPECT_EQ(parentOf(h, "Spoon"), bowl);
        // Moved onto the filling, it still shows where the row put it in the bowl: where the
        // picture that stays in the bowl shows, at the same place.
        const rt::Vec3 stays = h.object("StaysInBowl").transform().position();
        for (const char* moved : {"MovedOntoFilling", "KaleInBowl"}) {
            const rt::Vec3 at = h.object(moved).transform().position();
            EXPECT_NEAR(at.x, stays.x, 1e-4) << moved;
            EXPECT_NEAR(at.y, stays.y, 1e-4) << moved;
        }
        // The leek's pieces lie on the filling where the row says, in the filling's own place.
        const rt::Vec3 leek = h.object("LeekInBowl").transform().localPosition();
        EXPECT_EQ(leek.x, 10);
        EXPECT_EQ(leek.y, 20);
        // Nothing shows in the bowl before its thing goes in.
        for (const char* later : {"Filling", "StaysInBowl", "MovedOntoFilling", "LeekInBowl",
                                  "KaleInBowl", "Mixed", "JarStream", "Juice", "LimeStream"})
            EXPECT_FALSE(h.object(later).activeSelf()) << later;
        EXPECT_TRUE(h.logLines().empty()) << h.logLines().front();
    }
}

// What is made first draws behind what comes after it: each laying makes the pieces in its
// own order.
TEST(BowlPanel, EachLayingMakesThePiecesInItsOwnOrder) {
    for (ck::Laying laying : {ck::Laying::BowlFirst, ck::Laying::MixFirst, ck::Laying::InTurn}) {
        SCOPED_TRACE(static_cast<int>(laying));
        Harness h;
        rt::GameObject& next = h.rt().createObject("next");
        ck::bowlPanel(h.rt(), mixing(laying), next);
        auto made = [&h](const char* name) { return h.object(name).ref().serial; };
        // Always: the bowl and its filling first, each thing's touch after the thing, what a
        // cut shows in the bowl after its thing, and the stir last.
        EXPECT_LT(made("Bowl"), made("Filling"));
        EXPECT_LT(made("Filling"), made("PlumStand"));
        EXPECT_LT(made("Plum"), made("PlumHint"));
        EXPECT_LT(made("Leek"), made("LeekInBowl"));
        EXPECT_LT(made("LeekSwipeHint"), made("BowlStirHint"));
        EXPECT_LT(made("Spoon"), made("BowlStirHint"));
        switch (laying) {
            // What shows in the bowl, the mix, the spoon; the things; then the touches.
            case ck::Laying::BowlFirst:
                EXPECT_LT(made("Juice"), made("Mixed"));
                EXPECT_LT(made("Mixed"), made("Spoon"));
                EXPECT_LT(made("Spoon"), made("PlumStand"));
                EXPECT_LT(made("Lime"), made("PlumHint"));
                break;
            // The mix; each thing and its touch in turn; the spoon.
            case ck::Laying::MixFirst:
                EXPECT_LT(made("Mixed"), made("PlumStand"));
                EXPECT_LT(made("PlumHint"), made("Pear"));
                EXPECT_LT(made("Lime"), made("Juice"));
                EXPECT_LT(made("KaleSwipeHint"), made("Spoon"));
                break;
            // Each thing and its touch in turn; the mix; the spoon.
            case ck::Laying::InTurn:
                EXPECT_LT(made("PlumHint"), made("Pear"));
                EXPECT_LT(made("Lime"), made("Juice"));
                EXPECT_LT(made("Juice"), made("LimeStream"));
                EXPECT_LT(made("KaleSwipeHint"), made("Mixed"));
                EXPECT_LT(made("Mixed"), made("Spoon"));
                break;
        }
    }
}

TEST(BowlPanel, TouchesGoInTheRowsOrderEachShowingItsPictureOrElseTheFillingAndTheStirIsLast) {
    Harness h;
    rt::GameObject& next = h.rt().createObject("next");
    ck::bowlPanel(h.rt(), mixing(ck::Laying::InTurn), next);
    rt::GameObject& bowl = h.object("Bowl");
    rt::GameObject* filling = &h.object("Filling");
    for (const DropSpot* spot : bowl.getComponents<DropSpot>()) {
        SCOPED_TRACE(spot->accepts);
        if (spot->accepts == "Plum") {
            EXPECT_EQ(spot->touch, 0);
            EXPECT_EQ(spot->reveal.get(), &h.object("StaysInBowl"));
        } else {
            EXPECT_EQ(spot->accepts, "Pear");
            EXPECT_EQ(spot->touch, 1);
            EXPECT_EQ(spot->reveal.get(), &h.object("MovedOntoFilling"));
        }
    }
    EXPECT_EQ(bowl.getComponents<DropSpot>().size(), 2u);
    const auto* jar = h.object("Jar").getComponent<PourSpot>();
    ASSERT_NE(jar, nullptr);
    EXPECT_EQ(jar->touch, 2);
    EXPECT_EQ(jar->fill.get(), filling);
    EXPECT_EQ(jar->over.get(), &bowl);
    const auto* lime = h.object("Lime").getComponent<PourSpot>();
    ASSERT_NE(lime, nullptr);
    EXPECT_EQ(lime->touch, 3);
    EXPECT_EQ(lime->fill.get(), &h.object("Juice"));
    // The stir comes after the six things, and turns the filling into the mix.
    const auto* stir = bowl.getComponent<StirSpot>();
    ASSERT_NE(stir, nullptr);
    EXPECT_EQ(stir->touch, 6);
    EXPECT_EQ(stir->conceal.get(), filling);
    EXPECT_EQ(stir->mix.get(), &h.object("Mixed"));
    EXPECT_EQ(h.object("Mixing").getComponent<CookingTask>()->hints.size(), 7u);
}

TEST(BowlPanel, WithoutAStirThePanelEndsWithItsLastThingAndTheFillingCanShowFromTheStart) {
    Harness h;
    rt::GameObject& next = h.rt().createObject("next");
    ck::BowlPanel def = mixing(ck::Laying::InTurn);
    def.stir.reset();
    def.filling.shown = true;
    ck::bowlPanel(h.rt(), def, next);
    EXPECT_EQ(h.object("Bowl").getComponent<StirSpot>(), nullptr);
    EXPECT_EQ(h.rt().findIncludingInactive("Spoon"), nullptr);
    EXPECT_EQ(h.object("Mixing").getComponent<CookingTask>()->hints.size(), 6u);
    EXPECT_TRUE(h.object("Filling").activeSelf());
}

TEST(BowlPanel, AThingTheBowlCannotTakeByItsGestureIsNamedOnceAndGetsNoTouch) {
    Harness h;
    rt::GameObject& next = h.rt().createObject("next");
    ck::BowlPanel def = mixing(ck::Laying::InTurn);
    def.puts.resize(1);
    def.puts[0].how = G::Tap;
    ck::bowlPanel(h.rt(), def, next);
    EXPECT_EQ(h.logLines(), (std::vector<std::string>{
                                "kitchen: Mixing cannot put \"Plum\" into its bowl with that "
                                "gesture"}));
    EXPECT_TRUE(h.object("Bowl").getComponents<DropSpot>().empty());
}

}  // namespace
