#include "interaction/HintHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/Image.h"
#include "scenes/Kit.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
namespace kit = scenes::kit;

float distance(rt::Vec3 a, rt::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

struct Watched {
    float farthestFromPoint = 0;  // of the fingertip from the tap point
    float smallestScale = 1;
    float largestScale = 0;
    bool rippleShown = false;
    float rippleAlphaWhenSmall = 0;  // the ripple fades as it grows
    float rippleAlphaWhenLarge = 1;
};

struct Hand {
    rt::GameObject* object;
    HintHand* hand;
    rt::GameObject* ripple;
};

Hand makeHand(Harness& h, const kit::HintDef& def) {
    rt::GameObject& parent = h.rt().createObject("Parent");
    rt::GameObject& o = kit::hint(h.rt(), &parent, def);
    rt::Transform* ripple = o.transform().find(def.name + "Ripple");
    return {&o, o.getComponent<HintHand>(), ripple ? &ripple->gameObject() : nullptr};
}

// Watches a hand for two of its cycles, frame by frame.
Watched watch(Harness& h, const Hand& hand, rt::Vec3 point) {
    Watched w;
    float smallestRipple = 1e9f, largestRipple = 0;
    const float cycle = hand.hand->glideSeconds + hand.hand->restSeconds;
    const int frames = static_cast<int>(2 * cycle * 60);
    for (int i = 0; i < frames; ++i) {
        h.frame();
        const rt::Vec3 at = hand.object->transform().localPosition();
        w.farthestFromPoint = std::max(w.farthestFromPoint, distance(at, point));
        const float s = hand.object->transform().localScale().x;
        w.smallestScale = std::min(w.smallestScale, s);
        w.largestScale = std::max(w.largestScale, s);
        if (hand.ripple && hand.ripple->activeSelf()) {
            w.rippleShown = true;
            // The ring's size on screen: its own scale times the hand's.
            const float ring = hand.ripple->transform().localScale().x * s;
            const float alpha = hand.ripple->getComponent<rt::Image>()->color.a;
            if (ring < smallestRipple) smallestRipple = ring, w.rippleAlphaWhenSmall = alpha;
            if (ring > largestRipple) largestRipple = ring, w.rippleAlphaWhenLarge = alpha;
        }
    }
    return w;
}

// A tap hint stays on its point and presses there, whether its gesture is asked for or
// follows from one point given twice.
TEST(HintHand, ATapHintPressesOnItsPointWithARipple) {
    const struct {
        const char* name;
        rt::Vec3 from, to;
        HintGesture gesture;
    } cases[] = {
        {"same point", {120, -40, 0}, {120, -40, 0}, HintGesture::Auto},
        {"asked for", {120, -40, 0}, {400, 200, 0}, HintGesture::Tap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        const Hand hand = makeHand(
            h, {.name = "Tap", .from = c.from, .to = c.to, .shown = true, .gesture = c.gesture});
        ASSERT_NE(hand.ripple, nullptr);
        EXPECT_EQ(hand.hand->shownGesture(), HintGesture::Tap);
        const Watched w = watch(h, hand, c.from);
        EXPECT_LT(w.farthestFromPoint, 0.01f);
        EXPECT_LT(w.smallestScale, 0.9f);  // a visible press
        EXPECT_NEAR(w.largestScale, 1.f, 0.02f);
        EXPECT_TRUE(w.rippleShown);
        EXPECT_GT(w.rippleAlphaWhenSmall, w.rippleAlphaWhenLarge);
    }
}

// A drag hint moves from the thing to where it goes, at full size and without a ripple.
TEST(HintHand, ADragHintGlidesFromTheThingToItsTarget) {
    for (HintGesture gesture : {HintGesture::Auto, HintGesture::Drag}) {
        Harness h;
        const rt::Vec3 from{-300, -100, 0}, to{250, 150, 0};
        const Hand hand = makeHand(
            h, {.name = "Drag", .from = from, .to = to, .shown = true, .gesture = gesture});
        EXPECT_EQ(hand.hand->shownGesture(), HintGesture::Drag);
        h.frame();
        EXPECT_LT(distance(hand.object->transform().localPosition(), from), 15.f);
        // Just before the glide ends it is nearly there; it then rests on the target.
        h.seconds(hand.hand->glideSeconds - 2 * Harness::kFrame);
        EXPECT_LT(distance(hand.object->transform().localPosition(), to), 15.f);
        h.seconds(hand.hand->restSeconds / 2);
        EXPECT_LT(distance(hand.object->transform().localPosition(), to), 0.01f);
        const Watched w = watch(h, hand, from);
        EXPECT_NEAR(w.farthestFromPoint, distance(to, from), 1.f);
        EXPECT_EQ(w.smallestScale, 1.f);
        EXPECT_FALSE(w.rippleShown);
    }
}

}  // namespace
