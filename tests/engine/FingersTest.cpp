// Fingers on a touch screen: one plays at a time with multi-touch off, and a hand resting along
// the bottom of the picture presses nothing and keeps no other finger from playing.
#include "engine/Fingers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

class Presses : public rt::Component {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void onPointerDown(const rt::PointerEvent& /*event*/) override {
        journal->push_back(gameObject().name() + " down");
    }
    void onPointerUp(const rt::PointerEvent& /*event*/) override {
        journal->push_back(gameObject().name() + " up");
    }
};

// The picture is 1500 x 1000 pixels; its bottom margin is the lowest 8 %, below y 920.
constexpr rt::Vec2 kMiddle{750, 500};
constexpr rt::Vec2 kLow{300, 960};      // in the margin
constexpr rt::Vec2 kAboveIt{300, 900};  // just above it

rt::Vec2 shifted(rt::Vec2 p, float dx, float dy) {
    return {p.x + dx, p.y + dy};
}

struct Fixture {
    Harness h;
    std::vector<std::string> journal;
    bool pressedAnywhere = false;

    Fixture() {
        h.rt().device().setMultiTouch(false);  // as the main menu does
        target("Middle", kMiddle);
        target("Low", kLow);
        h.frame();
    }
    void target(const char* name, rt::Vec2 screen) {
        auto& o = h.rt().createObject(name);
        o.transform().setPosition(h.rt().screenToWorld(screen));
        o.addComponent<rt::BoxCollider2D>().size = {1.2f, 0.5f};
        o.addComponent<Presses>().journal = &journal;
    }
    void frame() {
        h.frame();
        pressedAnywhere = pressedAnywhere || h.rt().input().pointerWentDown();
    }
    void wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) frame();
    }
    void down(int finger, rt::Vec2 at) {
        h.rt().input().fingerDown(finger, at);
        frame();
    }
    void move(int finger, rt::Vec2 at) {
        h.rt().input().fingerMove(finger, at);
        frame();
    }
    void up(int finger, rt::Vec2 at) {
        h.rt().input().fingerUp(finger, at);
        frame();
    }
    void tap(int finger, rt::Vec2 at) {
        down(finger, at);
        up(finger, at);
    }
    std::string seen() const {
        std::string all;
        for (const std::string& line : journal) all += (all.empty() ? "" : ", ") + line;
        return all;
    }
};

TEST(Fingers, OneFingerPlaysAtATimeWithMultiTouchOff) {
    Fixture f;
    f.down(1, kMiddle);
    f.tap(2, kAboveIt);  // a second finger while the first plays: nothing
    f.up(1, kMiddle);
    f.tap(2, kMiddle);  // the first has lifted: this one plays
    EXPECT_EQ(f.seen(), "Middle down, Middle up, Middle down, Middle up");
}

TEST(Fingers, AStillTouchInTheBottomMarginForMoreThanASecondIsAHandThatPressesNothing) {
    Fixture f;
    f.down(1, kLow);
    f.wait(1.2);
    f.move(1, shifted(kLow, 0, -60));  // the hand shifts: still a hand
    f.up(1, kLow);
    EXPECT_EQ(f.seen(), "");
    EXPECT_FALSE(f.pressedAnywhere) << "a hand is no press anywhere (the cone bites on any)";
    EXPECT_FALSE(f.h.rt().input().pointerHeld());
}

TEST(Fingers, ANewFingerPlaysBesideAHandRestingInTheMargin) {
    // With the hand down for 1.2 s, or freshly down (not yet known for a hand): either way it
    // keeps no finger from playing, and is a hand from then on.
    for (double rested : {1.2, 0.3}) {
        SCOPED_TRACE(rested);
        Fixture f;
        f.down(1, kLow);
        f.wait(rested);
        f.tap(2, kMiddle);
        f.down(3, kMiddle);  // and another, once that one has lifted
        f.move(3, shifted(kMiddle, 20, 0));
        f.up(3, kMiddle);
        f.up(1, kLow);  // the hand lifts: no tap of its own
        EXPECT_EQ(f.seen(), "Middle down, Middle up, Middle down, Middle up");
        EXPECT_EQ(f.h.rt().input().fingers().restingHands(), 0) << "lifted, forgotten";
    }
}

TEST(Fingers, ATapOrADragBeginningInTheMarginIsAFingerAfterAll) {
    {
        Fixture f;  // a quick tap low down presses where it came down
        f.down(1, kLow);
        f.wait(0.3);
        EXPECT_EQ(f.seen(), "") << "held back while it may be a hand";
        f.up(1, kLow);
        EXPECT_EQ(f.seen(), "Low down, Low up");
    }
    {
        Fixture f;  // a drag from low down: pressed where it began, then carried
        f.down(1, kLow);
        f.move(1, shifted(kLow, 0, -10));  // a wobble is no move
        EXPECT_EQ(f.seen(), "");
        f.move(1, shifted(kLow, 0, -80));
        EXPECT_EQ(f.seen(), "Low down");
        EXPECT_TRUE(f.h.rt().input().pointerHeld());
        EXPECT_FLOAT_EQ(f.h.rt().input().pointerPosition().y, kLow.y - 80);
        f.up(1, kMiddle);
        EXPECT_EQ(f.seen(), "Low down, Low up");
    }
    {
        Fixture f;  // while a finger plays, a tap low down is a second finger: nothing
        f.down(1, kMiddle);
        f.tap(2, kLow);
        f.up(1, kMiddle);
        EXPECT_EQ(f.seen(), "Middle down, Middle up");
    }
}

TEST(Fingers, TheHandBecomesOneAfterASecondNotBefore) {
    // Still for 0.9 s and then lifted: a (slow) tap; for 1.1 s: a hand.
    for (const auto& [seconds, expected] :
         {std::pair{0.9, "Low down, Low up"}, std::pair{1.1, ""}}) {
        SCOPED_TRACE(seconds);
        Fixture f;
        f.down(1, kLow);
        f.wait(seconds - 1.0 / 60);
        f.up(1, kLow);
        EXPECT_EQ(f.seen(), expected);
    }
}

TEST(Fingers, WithMultiTouchOnANewFingerTakesOverAndAHandStillPressesNothing) {
    Fixture f;
    f.h.rt().device().setMultiTouch(true);
    f.down(1, kMiddle);
    f.down(2, kAboveIt);
    EXPECT_EQ(f.seen(), "Middle down, Middle up") << "released where it was";
    f.up(2, kAboveIt);
    f.up(1, kMiddle);
    f.down(3, kLow);
    f.wait(1.2);
    f.up(3, kLow);
    EXPECT_EQ(f.seen(), "Middle down, Middle up");
}

}  // namespace
