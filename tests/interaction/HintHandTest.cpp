#include "interaction/HintHand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Image.h"
#include "interaction/Drag.h"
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
// (What it carries: below.)
TEST(HintHand, ADragHintGlidesFromTheThingToItsTarget) {
    for (HintGesture gesture : {HintGesture::Auto, HintGesture::Drag}) {
        Harness h;
        const rt::Vec3 from{-300, -100, 0}, to{250, 150, 0};
        const Hand hand =
            makeHand(h, {.name = "Drag",
                         .from = from,
                         .to = to,
                         .shown = true,
                         .gesture = gesture,
                         .carries = false});  // the glide alone: nothing to carry here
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

// A small table top: a draggable block at the left, a hand that drags it to the right.
struct Table {
    rt::GameObject* parent;
    rt::GameObject* block;
};
constexpr rt::Vec3 kBlockAt{-300, -100, 0};  // canvas units, in the parent
constexpr rt::Vec3 kDropAt{250, 150, 0};

Table table(Harness& h) {
    rt::GameObject& parent = h.rt().createObject("Table");
    kit::placeOnScreen(parent);
    rt::GameObject& block = kit::prop(h.rt(), &parent,
                                      {.name = "Block",
                                       .at = kBlockAt + rt::Vec3{20, -30, 0},
                                       .art = "goods/crate_mango",
                                       .size = {160, 120},
                                       .collider = {160, 120}});
    block.addComponent<Drag>();
    return {&parent, &block};
}

rt::Vec3 worldOf(const Table& t, rt::Vec3 local) {
    return t.parent->transform().transformPoint(local);
}

// The drag carries a faded copy of the thing under its start: the thing's picture, at its
// size, from where the thing stands to the same grip on the target, drawn below the hand.
TEST(HintHand, ADragHintCarriesAFadedCopyOfItsThingFromItsPlaceToTheTarget) {
    Harness h;
    const Table t = table(h);
    rt::GameObject& o = kit::hint(
        h.rt(), t.parent, {.name = "Carry", .from = kBlockAt, .to = kDropAt, .shown = true});
    auto* hand = o.getComponent<HintHand>();
    ASSERT_TRUE(h.runUntil([&] { return hand->showing(); }, 2));
    EXPECT_EQ(hand->carried(), t.block);
    rt::GameObject& ghost = h.object("CarryGhost");
    const auto* copy = ghost.getComponent<rt::Image>();
    const auto* own = t.block->getComponent<rt::Image>();
    EXPECT_EQ(copy->sprite, own->sprite);
    EXPECT_NEAR(copy->bounds().half.x, own->bounds().half.x, 1e-3f);
    EXPECT_NEAR(copy->bounds().half.y, own->bounds().half.y, 1e-3f);
    const rt::Vec3 grip = own->transform().position() - worldOf(t, kBlockAt);
    EXPECT_LT(distance(ghost.transform().position(), own->transform().position()), 0.05f);
    float alpha = 0;
    for (int i = 0; i < static_cast<int>(hand->glideSeconds * 60) - 1; ++i) {
        h.frame();
        alpha = std::max(alpha, copy->color.a);
    }
    EXPECT_LT(distance(ghost.transform().position(), worldOf(t, kDropAt) + grip), 0.1f);
    EXPECT_GT(alpha, 0.2f);  // seen, and faded: the thing itself stays where it is
    EXPECT_LT(alpha, 0.8f);
    EXPECT_LT(
        distance(t.block->transform().position(), worldOf(t, kBlockAt + rt::Vec3{20, -30, 0})),
        1e-3f);
    // Back at the start of the next glide, from the thing again.
    h.seconds(hand->restSeconds + 0.1);
    EXPECT_LT(distance(ghost.transform().position(), own->transform().position()), 0.1f);
    std::vector<rt::DrawItem> items;
    rt::collectDrawList(h.rt().world(), items);
    std::size_t copyAt = 0, handAt = 0, thingAt = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].component == copy) copyAt = i;
        if (items[i].component == own) thingAt = i;
        if (items[i].component == h.object("CarryPicture").getComponent<rt::Image>()) handAt = i;
    }
    EXPECT_GT(handAt, copyAt);
    EXPECT_GT(handAt, thingAt);
}

// While the child carries the thing the hand rests; a stroke (`carries` false) carries nothing.
TEST(HintHand, TheHandRestsWhileItsThingIsCarriedAndAStrokeCarriesNothing) {
    Harness h;
    const Table t = table(h);
    rt::GameObject& o = kit::hint(
        h.rt(), t.parent, {.name = "Carry", .from = kBlockAt, .to = kDropAt, .shown = true});
    auto* hand = o.getComponent<HintHand>();
    ASSERT_TRUE(h.runUntil([&] { return hand->showing(); }, 2));
    h.pressOn("Block");
    h.dragTo(worldOf(t, {0, 300, 0}));
    EXPECT_FALSE(hand->showing());
    EXPECT_EQ(o.transform().localScale().x, 0.f);
    h.release();
    ASSERT_TRUE(h.runUntil([&] { return hand->showing(); }, 3));

    rt::GameObject& stroke = kit::hint(
        h.rt(), t.parent,
        {.name = "Stroke", .from = kBlockAt, .to = kDropAt, .shown = true, .carries = false});
    o.setActive(false);
    auto* s = stroke.getComponent<HintHand>();
    ASSERT_TRUE(h.runUntil([&] { return s->showing(); }, 2));
    EXPECT_EQ(s->carried(), nullptr);
    EXPECT_FALSE(h.object("StrokeGhost").activeSelf());
}

// Of the hands shown at once only one draws, the one shown first; the next takes its turn when
// it is hidden, never in the same frame.
TEST(HintHand, OfSeveralHandsShownOnlyTheFirstShownDraws) {
    Harness h;
    rt::GameObject& parent = h.rt().createObject("Parent");
    kit::placeOnScreen(parent);
    rt::GameObject& first =
        kit::hint(h.rt(), &parent,
                  {.name = "First", .from = {-200, 0, 0}, .to = {-200, 0, 0}, .shown = true});
    h.frame();
    rt::GameObject& second = kit::hint(
        h.rt(), &parent, {.name = "Second", .from = {200, 0, 0}, .to = {200, 0, 0}, .shown = true});
    rt::GameObject& third = kit::hint(
        h.rt(), &parent, {.name = "Third", .from = {0, 200, 0}, .to = {0, 200, 0}, .shown = true});
    const auto drawn = [&] {
        std::string names;
        for (rt::GameObject* o : {&first, &second, &third})
            if (o->activeInHierarchy() && o->transform().localScale().x > 0) names += o->name();
        return names;
    };
    for (int i = 0; i < 120; ++i) {
        h.frame();
        ASSERT_EQ(drawn(), "First") << "frame " << i;
    }
    EXPECT_TRUE(first.getComponent<HintHand>()->showing());
    EXPECT_FALSE(second.getComponent<HintHand>()->showing());
    first.setActive(false);
    bool turned = false;
    for (int i = 0; i < 120; ++i) {
        h.frame();
        const std::string d = drawn();
        ASSERT_TRUE(d == "" || d == "Second") << d;
        turned = turned || d == "Second";
    }
    EXPECT_TRUE(turned);
    // Shown again, the first waits for its turn now: it was shown after the others.
    first.setActive(true);
    h.seconds(1);
    EXPECT_EQ(drawn(), "Second");
}

// A hand with a target waits, hidden, while the target is away or moving, and starts from the
// beginning once the target has stood still a moment.
TEST(HintHand, AHandWaitsForItsTargetToStandStill) {
    Harness h;
    const Table t = table(h);
    rt::GameObject& van = kit::prop(h.rt(), t.parent, {.name = "Van", .at = {900, 150, 0}});
    rt::GameObject& o = kit::hint(
        h.rt(), t.parent,
        {.name = "Carry", .from = kBlockAt, .to = kDropAt, .shown = true, .target = &van});
    auto* hand = o.getComponent<HintHand>();
    // The van drives in over 1.5 s.
    for (int i = 0; i <= 90; ++i) {
        van.transform().setLocalPosition({900 - 650 * static_cast<float>(i) / 90, 150, 0});
        h.frame();
        ASSERT_FALSE(hand->showing()) << "frame " << i;
    }
    h.seconds(HintHand::kSettleSeconds - 0.1);
    EXPECT_FALSE(hand->showing());
    ASSERT_TRUE(h.runUntil([&] { return hand->showing(); }, 0.5));
    EXPECT_LT(distance(o.transform().localPosition(), kBlockAt), 15.f);  // from the beginning
    // Gone again: hidden.
    van.setActive(false);
    h.frames(2);
    EXPECT_FALSE(hand->showing());
}

// A nudge plays the gesture again from its start, bigger, for two rounds, then as before.
TEST(HintHand, ANudgePlaysTheGestureAgainBiggerForTwoRounds) {
    Harness h;
    const Hand hand =
        makeHand(h, {.name = "Tap", .from = {100, 0, 0}, .to = {100, 0, 0}, .shown = true});
    h.seconds(0.5);
    hand.hand->nudge();
    const float cycle = hand.hand->glideSeconds + hand.hand->restSeconds;
    float largest = 0;
    const int frames = static_cast<int>(2 * cycle * 60) - 2;
    for (int i = 0; i < frames; ++i) {
        h.frame();
        ASSERT_TRUE(hand.hand->nudging()) << "frame " << i;
        largest = std::max(largest, hand.object->transform().localScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    h.frames(4);
    EXPECT_FALSE(hand.hand->nudging());
    const Watched w = watch(h, hand, {100, 0, 0});
    EXPECT_NEAR(w.largestScale, 1.f, 0.02f);
}

}  // namespace
