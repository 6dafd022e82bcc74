// Animator motions drawn on top of the transform.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// At 0.25 s the fall has covered half its time, and 0.5 * 0.5 * 400 = 100, hence the -100; the
// tolerance leaves room for whole frames. At 0.55 s it has passed its end and holds at -400.
TEST(Animator, AFallDropsItsReachSpeedingUpAndStaysThereUntilEnabledAgain) {
    Harness h;
    auto& fall = h.rt().createObject("Drop").addComponent<rt::Animator>();
    fall.motion = rt::Motion::Fall;
    fall.reach = 400;
    fall.speed = 2;  // lands in half a second
    // Switched off before the first frame, so the second that follows must not count towards the
    // fall.
    fall.setEnabled(false);
    h.seconds(1);
    EXPECT_EQ(fall.pose().lift, 0) << "a disabled animator does not play";

    fall.setEnabled(true);
    h.seconds(0.25);
    const float halfway = fall.pose().lift;
    EXPECT_NEAR(halfway, -100, 8) << "a quarter of the way at half the time: it speeds up";
    h.seconds(0.3);
    EXPECT_EQ(fall.pose().lift, -400);
    h.seconds(2);
    EXPECT_EQ(fall.pose().lift, -400);
    EXPECT_EQ(fall.pose().rotation, 0);
    EXPECT_EQ(fall.pose().scale, 1);

    fall.setEnabled(false);
    fall.setEnabled(true);
    EXPECT_EQ(fall.pose().lift, 0) << "enabled again, it falls again from the top";
}

}  // namespace
