// Cut pieces jump into the bowl: a short wait, a move onto the pieces lying in the bowl, then
// those show in their place.
#include "interaction/JumpInto.h"

#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Cut {
    rt::GameObject* halves;
    rt::GameObject* inBowl;
    JumpInto* jump;
};

Cut makeCut(Harness& h) {
    rt::GameObject& halves = h.rt().createObject("Halves");
    halves.transform().setLocalPosition({4, -1, 0});
    rt::GameObject& inBowl = h.rt().createObject("HalvesInBowl");
    inBowl.transform().setLocalPosition({-2, 1, 0});
    // Hidden until the jump ends; the test tells arrival by this object showing and the halves
    // going.
    inBowl.setActive(false);
    auto& jump = halves.addComponent<JumpInto>();
    jump.into = &inBowl;
    h.frame();
    return {&halves, &inBowl, &jump};
}

TEST(JumpInto, ThePiecesWaitThenMoveIntoTheBowlAndTheBowlsPiecesShow) {
    Harness h;
    const Cut c = makeCut(h);
    c.jump->Jump();
    h.seconds(0.1);  // the wait of 0.15 s
    EXPECT_NEAR(c.halves->transform().position().x, 4, 1e-4f);
    EXPECT_FALSE(c.inBowl->activeSelf());
    // 0.3 s after the call the move is 0.15 s into its 0.35 s, so x lies strictly between 4 and
    // -2.
    h.seconds(0.2);  // on the way
    EXPECT_TRUE(c.halves->activeSelf());
    EXPECT_LT(c.halves->transform().position().x, 4.f);
    EXPECT_GT(c.halves->transform().position().x, -2.f);
    h.seconds(0.3);  // 0.15 + 0.35 s have passed
    EXPECT_FALSE(c.halves->activeSelf());
    EXPECT_TRUE(c.inBowl->activeSelf());
    // The halves are moved all the way before they are hidden, so the swap takes place at the same
    // spot.
    EXPECT_NEAR(c.halves->transform().position().x, -2, 1e-4f);
    EXPECT_NEAR(c.halves->transform().position().y, 1, 1e-4f);
}

// The bowl's pieces go missing either before the jump or 0.3 s into it, while the halves are
// moving. In both cases the halves must stay visible, since hiding them would leave nothing on
// screen.
TEST(JumpInto, WithoutTheBowlsPiecesThePiecesStayPut) {
    for (bool destroyedMidJump : {false, true}) {
        SCOPED_TRACE(destroyedMidJump);
        Harness h;
        const Cut c = makeCut(h);
        if (!destroyedMidJump) h.rt().destroy(*c.inBowl);
        h.frame();
        c.jump->Jump();
        if (destroyedMidJump) {
            h.seconds(0.3);
            h.rt().destroy(*c.inBowl);
        }
        h.seconds(1);
        EXPECT_TRUE(c.halves->activeSelf()) << "nothing to show in its place: it stays";
        // In the other case the halves had already left x 4 when the target went, so their
        // position is not checked.
        if (!destroyedMidJump) {
            EXPECT_NEAR(c.halves->transform().position().x, 4, 1e-4f);
        }
        EXPECT_TRUE(h.errors().empty());
    }
}

}  // namespace
