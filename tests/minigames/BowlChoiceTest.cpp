// The bowl choice: the first tap on a bowl chooses it (the others go and take no more taps, it
// glides to the middle), the second serves it (the spoon shows, its stew is what is eaten).
#include "minigames/BowlChoice.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/BoxCollider2D.h"
#include "minigames/CookingTask.h"
#include "minigames/TapSpot.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The bowls stand 4 apart with colliders 2 wide, covering -5 to -3, -1 to 1 and 3 to 5, so a tap
// at one centre cannot hit a neighbour.
constexpr std::array<float, 3> kBowlX{-4, 0, 4};
// The y of -1 differs from the bowls' 0, so even the bowl already at x 0 has to glide.
const rt::Vec3 kMiddle{0, -1, 0};

// The pointers lead to objects in the harness's runtime, so a Counter must not be used after its
// Harness is gone.
struct Counter {
    BowlChoice* choice;
    std::array<rt::GameObject*, 3> bowls;
    std::array<rt::GameObject*, 3> stews;
    rt::GameObject* spoon;
};

Counter makeCounter(Harness& h) {
    Counter c{};
    auto& task = h.rt().createObject("Task").addComponent<CookingTask>();
    rt::GameObject& grid = h.rt().createObject("Grid");
    c.choice = &grid.addComponent<BowlChoice>();
    c.choice->middle = kMiddle;
    // One index ties together a bowl, its stew, its row in the choice and the number its tap
    // reports.
    for (std::size_t i = 0; i < kBowlX.size(); ++i) {
        rt::GameObject& bowl = h.rt().createObject("Bowl" + std::to_string(i), &grid);
        bowl.transform().setLocalPosition({kBowlX[i], 0, 0});
        auto& collider = bowl.addComponent<rt::BoxCollider2D>();
        collider.size = {2, 2};
        collider.isTrigger = true;
        auto& spot = bowl.addComponent<TapSpot>();
        spot.task = &task;
        spot.taps = 2;
        // Both values are captured by copy, because the callback runs long after the loop and the
        // local c are gone.
        spot.onTap = [choice = c.choice, i] { choice->Tapped(i); };
        c.bowls[i] = &bowl;
        c.stews[i] = &h.rt().createObject("Stew" + std::to_string(i), &bowl);
        c.choice->bowls.push_back({.spot = &spot, .stew = c.stews[i]});
    }
    c.spoon = &h.rt().createObject("Spoon");
    c.spoon->setActive(false);
    c.choice->spoon = c.spoon;
    // Lets the new components go through a frame before a test taps anything.
    h.frame();
    return c;
}

void tapAt(Harness& h, rt::Vec3 at) {
    h.pressAt(at);
    h.releaseAt(at);
    h.frames(2);
}

TEST(BowlChoice, TheFirstTapChoosesABowlAndTheSecondServesIt) {
    for (std::size_t chosen = 0; chosen < kBowlX.size(); ++chosen) {
        SCOPED_TRACE(chosen);
        Harness h;
        const Counter c = makeCounter(h);
        tapAt(h, {kBowlX[chosen], 0, 0});
        for (std::size_t i = 0; i < kBowlX.size(); ++i) {
            EXPECT_EQ(c.bowls[i]->activeSelf(), i == chosen) << "bowl " << i;
            EXPECT_EQ(c.bowls[i]->getComponent<TapSpot>()->enabled(), i == chosen);
        }
        EXPECT_FALSE(c.spoon->activeSelf()) << "chosen, not yet served";
        EXPECT_EQ(c.choice->servedStew(), nullptr);
        h.seconds(0.4);  // the glide takes 0.3 s
        const rt::Vec3 at = c.bowls[chosen]->transform().localPosition();
        EXPECT_NEAR(at.x, kMiddle.x, 1e-4f);
        EXPECT_NEAR(at.y, kMiddle.y, 1e-4f);

        // The collider has moved with the bowl, so the second tap must be aimed at the middle and
        // not at the bowl's first place.
        tapAt(h, kMiddle);
        EXPECT_TRUE(c.spoon->activeSelf());
        EXPECT_EQ(c.choice->servedStew(), c.stews[chosen]);
        EXPECT_EQ(c.bowls[chosen]->getComponent<TapSpot>()->tapsTaken(), 2);
    }
}

TEST(BowlChoice, ATapOutsideItsRowsOrASpoonfulBeforeAnyFeedingChangesNothing) {
    Harness h;
    const Counter c = makeCounter(h);
    // Only rows 0 to 2 exist, so 7 must be ignored. No stew has been served either, so the
    // spoonful has nothing to shrink and the scale stays 1.
    c.choice->Tapped(7);
    c.choice->Spoonful();
    for (rt::GameObject* bowl : c.bowls) EXPECT_TRUE(bowl->activeSelf());
    EXPECT_FALSE(c.spoon->activeSelf());
    const rt::Vec3 scale = c.stews[0]->transform().localScale();
    EXPECT_EQ(scale.y, 1.f);
}

}  // namespace
