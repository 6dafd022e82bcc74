// A pressed knob turns a quarter round over a quarter of a second, and stays there.
#include "interaction/KnobTurner.h"

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(KnobTurner, APressTurnsTheKnobAQuarterRoundOverAQuarterSecond) {
    Harness h;
    rt::GameObject& knob = h.rt().createObject("Knob");
    auto& turner = knob.addComponent<KnobTurner>();
    h.frame();
    turner.Turn();
    // 0.1 s of the 0.25 s turn: the wide bounds hold whether the turn is even or eased.
    h.seconds(0.1);
    const float halfway = knob.transform().localEulerAngles().z;
    EXPECT_LT(halfway, -1.f) << "it has started to turn";
    EXPECT_GT(halfway, -89.f) << "a turn, not a jump";
    h.seconds(0.3);
    // 0.4 s in, the turn is over. The angle is read as -90, not 270, so the sign gives the
    // direction too.
    EXPECT_NEAR(knob.transform().localEulerAngles().z, -90.f, 1e-3f);
    h.seconds(1);
    EXPECT_NEAR(knob.transform().localEulerAngles().z, -90.f, 1e-3f) << "it stays turned";
}

TEST(KnobTurner, AKnobDestroyedMidTurnEndsTheTurnQuietly) {
    Harness h;
    rt::GameObject& knob = h.rt().createObject("Knob");
    knob.addComponent<KnobTurner>().Turn();
    h.seconds(0.1);
    h.rt().destroy(knob);
    // Long past the 0.25 s the turn would have taken, so a step aimed at the destroyed knob would
    // have shown up as an error.
    h.seconds(0.5);
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
