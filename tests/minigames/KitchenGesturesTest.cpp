// The kitchens' gestures, played on their own panels like a child's finger would: each one
// answers the gesture it asks for and nothing else (a tap does not cut, a slow push does not
// flip, a bottle beside the pan pours nothing), and what it makes happen shows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "minigames/CookingTask.h"
#include "minigames/KitchenPlay.h"
#include "minigames/MainScript.h"
#include "minigames/PourSpot.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"

namespace {

using kitchen_play::Harness;
using G = kitchen_play::Gesture;

bool shown(Harness& h, const char* name) {
    return h.rt().find(name) != nullptr;
}

bool touchDone(Harness& h, const char* panel, int touch) {
    return h.object(panel).getComponent<CookingTask>()->touchDone(touch);
}

// The stove kitchen at the panel of step `step` (its earlier panels skipped).
void stoveAt(Harness& h, int step) {
    h.load(scene::Stove);
    h.frames(2);
    for (int k = 0; k < step; ++k) {
        h.object("next").setActive(true);
        kitchen_play::pressNext(h);
        h.frames(2);
    }
}

void still(Harness& h, rt::Vec3 at, int frames) {
    kitchen_play::stay(h, at, frames);
}

// Round the bowl's middle `turns` times (positive: anticlockwise), `radius` world units out.
void circle(Harness& h, rt::Vec3 centre, float turns, float radius = 0.9f) {
    h.pressAt(centre + rt::Vec3{radius, 0, 0});
    const int points = static_cast<int>(std::lround(std::fabs(turns) * 24));
    for (int i = 1; i <= points; ++i) {
        const float a =
            std::copysign(2 * std::numbers::pi_v<float>, turns) * static_cast<float>(i) / 24;
        h.moveTo(centre + rt::Vec3{radius * std::cos(a), 0.4f * radius * std::sin(a), 0});
    }
    h.release();
    h.seconds(0.4);
}

TEST(KitchenGestures, TheBowlIsStirredOnlyByGoingRoundItOnceSomethingIsInIt) {
    Harness h(true);
    stoveAt(h, 0);
    const rt::Vec3 bowl = kitchen_play::aim(h, "MixingBowl");
    circle(h, bowl, 3);
    EXPECT_FALSE(touchDone(h, "DoughMaking", 2)) << "stirred an empty bowl";
    kitchen_play::touch(h, {"Flour", "MixingBowl", G::Pour});
    kitchen_play::touch(h, {"Egg", "MixingBowl", G::Carry});
    ASSERT_TRUE(touchDone(h, "DoughMaking", 0));
    ASSERT_TRUE(touchDone(h, "DoughMaking", 1));
    // A finger wiggling in the very middle goes round nothing.
    circle(h, bowl, 3, 0.05f);
    EXPECT_FALSE(touchDone(h, "DoughMaking", 2));
    EXPECT_FALSE(shown(h, "DoughInBowl"));
    // Once round: the dough is forming, the flour and egg are still there.
    circle(h, bowl, 1);
    EXPECT_TRUE(shown(h, "DoughInBowl"));
    EXPECT_TRUE(shown(h, "MixingBowlFilling"));
    EXPECT_FALSE(touchDone(h, "DoughMaking", 2));
    // The other way round counts too: the dough is made.
    circle(h, bowl, -1.2f);
    EXPECT_TRUE(touchDone(h, "DoughMaking", 2));
    EXPECT_TRUE(shown(h, "DoughInBowl"));
    EXPECT_FALSE(shown(h, "MixingBowlFilling"));
    EXPECT_TRUE(kitchen_play::nextShown(h));
}

TEST(KitchenGestures, TheDoughSpreadsWhileItIsHeldDownAndTheHoldingAddsUp) {
    Harness h(true);
    stoveAt(h, 1);
    const rt::Vec3 at = kitchen_play::aim(h, "Dough");
    // Three taps are no press.
    for (int k = 0; k < 3; ++k) kitchen_play::touch(h, {"Dough"});
    EXPECT_TRUE(shown(h, "DoughBall"));
    // Two presses of 0.6 s: two of its three flattenings.
    for (int k = 0; k < 2; ++k) {
        h.pressAt(at);
        still(h, at, 36);
        h.releaseAt(at);
        h.frames(10);
    }
    EXPECT_TRUE(shown(h, "DoughFlatter"));
    EXPECT_FALSE(shown(h, "DoughBall"));
    EXPECT_FALSE(kitchen_play::nextShown(h));
    h.pressAt(at);
    still(h, at, 30);
    h.releaseAt(at);
    h.seconds(0.3);
    EXPECT_TRUE(shown(h, "DoughFlat"));
    EXPECT_GT(h.object("Dough").transform().localScale().x, 1.f) << "it spread";
    EXPECT_TRUE(kitchen_play::nextShown(h));
}

TEST(KitchenGestures, ABreadFoldsOnAStrokeAcrossItNotOnATapOrANudge) {
    Harness h(true);
    stoveAt(h, 3);
    const rt::Vec3 at = kitchen_play::aim(h, "Bread1");
    kitchen_play::touch(h, {"Bread1"});
    h.pressAt(at);
    h.dragTo(at + rt::Vec3{0.4f, 0, 0});
    h.release();
    h.seconds(0.3);
    EXPECT_TRUE(shown(h, "Flat1"));
    EXPECT_FALSE(shown(h, "Shell1"));
    kitchen_play::touch(h, {"Bread1", nullptr, G::Swipe});
    EXPECT_TRUE(shown(h, "Shell1"));
    EXPECT_FALSE(shown(h, "Flat1"));
    EXPECT_TRUE(shown(h, "Flat2")) << "each bread folds on its own stroke";
}

TEST(KitchenGestures, TheOilPoursOnlyOverThePanAndAPourLetGoHalfWayGoesOnLater) {
    Harness h(true);
    stoveAt(h, 2);
    h.click("Knob");
    h.seconds(2.1);
    rt::GameObject& oil = h.object("Oil");
    const PourSpot& pour = *oil.getComponent<PourSpot>();
    const rt::Vec3 pan = kitchen_play::aim(h, "Pan");
    const rt::Vec3 start = kitchen_play::aim(h, "Oil");
    // Held up beside the pan: nothing runs out.
    h.pressAt(start);
    kitchen_play::glide(h, start, pan + rt::Vec3{-3.5f, 1.4f, 0}, 20);
    still(h, pan + rt::Vec3{-3.5f, 1.4f, 0}, 60);
    EXPECT_FLOAT_EQ(pour.poured(), 0);
    EXPECT_FALSE(shown(h, "OilStream"));
    // Over the pan for a moment, then let go: some is in, the bottle goes back.
    kitchen_play::glide(h, pan + rt::Vec3{-3.5f, 1.4f, 0}, pan + rt::Vec3{0, 1.4f, 0}, 20);
    still(h, pan + rt::Vec3{0, 1.4f, 0}, 30);
    EXPECT_TRUE(shown(h, "OilStream"));
    h.releaseAt(pan + rt::Vec3{0, 1.4f, 0});
    h.seconds(0.8);
    EXPECT_GT(pour.poured(), 0.3f);
    EXPECT_FALSE(pour.done());
    EXPECT_TRUE(shown(h, "PanOil"));
    EXPECT_FALSE(touchDone(h, "DoughFrying", 1));
    EXPECT_NEAR(oil.transform().position().x, start.x, 0.05f) << "back where it was";
    // Again: the rest runs in and the pan has its oil.
    kitchen_play::touch(h, {"Oil", "Pan", G::Pour});
    EXPECT_TRUE(pour.done());
    EXPECT_TRUE(touchDone(h, "DoughFrying", 1));
    EXPECT_FALSE(shown(h, "OilStream"));
}

// The stove kitchen's frying panel with the bread raw in the pan, waiting to be flipped.
void breadInThePan(Harness& h) {
    stoveAt(h, 2);
    kitchen_play::touch(h, {"Knob"});
    h.seconds(2.1);
    kitchen_play::touch(h, {"Oil", "Pan", G::Pour});
    kitchen_play::touch(h, {"FlatDough", "Pan", G::Carry});
}

// A small child's hand need not flick: a tap or a short drag upwards flips the bread as a
// flick does. What goes sideways or down is not an upward flick and leaves it raw.
TEST(KitchenGestures, TheBreadFlipsOnATapAShortDragUpOrAFlickNotOnASidewaysOrDownStroke) {
    struct Case {
        const char* name;
        rt::Vec3 to;  // where the finger goes from the bread's middle, world units
        int frames;   // over how many frames
        bool flips;
    };
    const Case cases[] = {
        {"a tap", {0, 0, 0}, 1, true},
        {"a tap with a finger's wobble", {0.1f, -0.08f, 0}, 3, true},
        {"a short drag up", {0.1f, 0.5f, 0}, 20, true},
        {"a short quick drag up", {0, 0.5f, 0}, 4, true},
        {"a slow push up over 1.5 s", {0, 1.3f, 0}, 90, true},
        {"a quick flick up", {0, 1.3f, 0}, 8, true},
        {"a sideways swipe, a little upwards", {1.4f, 0.5f, 0}, 10, false},
        {"a pull downwards", {0, -1.0f, 0}, 10, false},
        {"a nudge, neither a tap nor a drag", {0, 0.3f, 0}, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(true);
        breadInThePan(h);
        ASSERT_TRUE(shown(h, "PanBreadRaw"));
        const rt::Vec3 at = kitchen_play::aim(h, "PanBread");
        h.pressAt(at);
        kitchen_play::glide(h, at, at + c.to, c.frames);
        h.releaseAt(at + c.to);
        h.seconds(0.8);
        EXPECT_EQ(shown(h, "PanBreadGolden"), c.flips);
        EXPECT_EQ(shown(h, "PanBreadRaw"), !c.flips);
        EXPECT_EQ(touchDone(h, "DoughFrying", 3), c.flips);
    }
}

TEST(KitchenGestures, TheFriendEatsTheTacoABiteAtATimeThenTheKitchenCelebrates) {
    Harness h(true);
    stoveAt(h, 8);
    ASSERT_TRUE(shown(h, "TabToEat"));
    // Carried to the glass instead: no bite.
    const float whole = h.object("FilledTaco1").transform().localScale().x;
    kitchen_play::touch(h, {"Taco", "Glass", G::Carry});
    EXPECT_EQ(h.object("FilledTaco1").transform().localScale().x, whole);
    // One taco after the other: a bite out of the first, the first gone and a bite out of the
    // second, then the second gone.
    const struct { bool first, second; } after[] = {{true, true}, {false, true}, {false, false}};
    for (std::size_t k = 0; k < std::size(after); ++k) {
        SCOPED_TRACE(k + 1);
        kitchen_play::touch(h, {"Taco", "FriendMouthSpot", G::Carry});
        if (k + 1 < std::size(after)) {
            EXPECT_EQ(shown(h, "FilledTaco1"), after[k].first);
            EXPECT_EQ(shown(h, "FilledTaco2"), after[k].second);
        }
        const char* bitten = k == 0 ? "FilledTaco1" : "FilledTaco2";
        EXPECT_LT(h.object(bitten).transform().localScale().x, whole);
    }
    EXPECT_FALSE(shown(h, "Taco")) << "eaten up: a clean plate";
    EXPECT_FALSE(kitchen_play::nextShown(h)) << "next waits for the celebration";
    EXPECT_TRUE(h.runUntil([&] { return kitchen_play::nextShown(h); }, 4));
    EXPECT_EQ(h.rt().prefs().getInt("Sticker.StoveDish"), 1);
}

}  // namespace
