// The hint hands that move by a rule of their own: the circling hand (stir here) goes round its
// ellipse once a round, the touring hand presses on each choice in turn, and each starts over
// from the beginning whenever it is shown again.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "minigames/CircleHint.h"
#include "minigames/TourHint.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

void expectAt(const rt::GameObject& hand, rt::Vec3 want) {
    const rt::Vec3 at = hand.transform().localPosition();
    EXPECT_NEAR(at.x, want.x, 0.05f);
    EXPECT_NEAR(at.y, want.y, 0.05f);
}

TEST(CircleHint, GoesRoundItsEllipseAndStartsOverWhenShownAgain) {
    Harness h;
    rt::GameObject& hand = h.rt().createObject("StirHint");
    auto& circle = hand.addComponent<CircleHint>();
    circle.centre = {1, 2, 0};
    circle.radii = {3, 1};
    circle.roundSeconds = 1.2f;
    hand.setActive(false);
    hand.setActive(true);
    expectAt(hand, {4, 2, 0});  // shown: right of the centre
    h.seconds(0.3);
    expectAt(hand, {1, 3, 0});  // a quarter round: above it
    h.seconds(0.6);
    expectAt(hand, {1, 1, 0});  // three quarters: below it
    hand.setActive(false);
    h.seconds(0.2);
    hand.setActive(true);
    expectAt(hand, {4, 2, 0});
}

TEST(TourHint, PressesOnEachChoiceInTurnAndStartsOverWhenShownAgain) {
    Harness h;
    rt::GameObject& hand = h.rt().createObject("ChoiceHint");
    auto& tour = hand.addComponent<TourHint>();
    tour.points = {{0, 0, 0}, {10, 0, 0}};
    tour.secondsEach = 1.0f;
    hand.setActive(false);
    hand.setActive(true);
    expectAt(hand, {0, 0, 0});  // shown: on the first choice
    h.seconds(1.5);
    EXPECT_NEAR(hand.transform().localPosition().x, 10, 0.05f);  // on the second choice
    EXPECT_GT(hand.transform().localPosition().y, 1);            // lifted between presses
    h.seconds(1.0);
    EXPECT_NEAR(hand.transform().localPosition().x, 0, 0.05f);  // round to the first again
    hand.setActive(false);
    h.seconds(0.5);
    hand.setActive(true);
    expectAt(hand, {0, 0, 0});
}

}  // namespace
