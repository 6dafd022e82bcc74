// Scene data and the friend, over the play scenes: the friend waves hello as a play scene
// starts; a child who waits is shown the hint again after about 8 s without a touch, and the
// friend points at it after a longer pause, one nudge at a time; the memory match's hint is a
// wiggling card; the vans' drag hint carries the good to the van once the van has stopped; and
// no scene ever draws two hint hands at once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "interaction/HintHand.h"
#include "minigames/CardWiggle.h"
#include "scenes/Kit.h"
#include "scenes/PersistentObjects.h"
#include "scenes/friend/Friend.h"
#include "scenes/friend/IdleNudge.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"
#include "support/HintChecks.h"

namespace {

using scenes::kit::FriendLook;
using testing_support::handsDrawn;
using testing_support::Harness;

// The design's numbers: the hint again after about 8 s without a touch, the friend's point
// after a longer pause (14 s).
constexpr double kHintAfter = 8;
constexpr double kPointAfter = 14;

FriendLook look(Harness& h) {
    return scenes::kit::friendLook(h.rt());
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += " " + n;
    return all;
}

// A world point that nothing takes: a press there touches the screen and nothing else.
rt::Vec3 emptySpot(Harness& h) {
    for (const rt::Vec3 at : {rt::Vec3{0, 4.7f, 0}, rt::Vec3{2.5f, 4.7f, 0},
                              rt::Vec3{-2.5f, 3.5f, 0}, rt::Vec3{6.5f, 0, 0}}) {
        bool taken = false;
        for (const rt::BoxCollider2D* c : h.rt().findObjectsOfType<rt::BoxCollider2D>())
            taken = taken || (c->enabled() && c->worldBounds().contains({at.x, at.y}));
        for (const rt::Image* img : h.rt().findObjectsOfType<rt::Image>())
            taken = taken || (img->raycastTarget && img->bounds().contains({at.x, at.y}));
        if (!taken) return at;
    }
    ADD_FAILURE() << "no empty spot";
    return {};
}

IdleNudge* nudgeOf(Harness& h) {
    return h.rt().findObjectOfType<IdleNudge>();
}

TEST(FriendHello, TheFriendWavesAsEveryPlaySceneStartsAndNotInTheMenu) {
    for (int scene = scene::Selection; scene < scene::kCount; ++scene) {
        SCOPED_TRACE(scene::name(scene));
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(scene);
        h.frames(3);
        EXPECT_EQ(look(h), FriendLook::Waving) << scenes::kit::lookName(look(h));
        // A hello, not a look it keeps.
        h.seconds(2.5);
        EXPECT_NE(look(h), FriendLook::Waving);
    }
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::MainMenu);
    for (int i = 0; i < 120; ++i) {
        h.frame();
        ASSERT_NE(look(h), FriendLook::Waving) << "frame " << i;
    }
}

// In every play scene, from the moment the child could act and without a touch: the hint the
// scene shows plays again at 8 s (and not before), the friend points at what it shows at 14 s
// (and not before), never while the hint's nudge plays; a touch starts the wait over.
TEST(IdleNudge, InEveryPlaySceneTheHintPlaysAgainAndThenTheFriendPointsAtIt) {
    for (int scene = scene::Selection; scene < scene::kCount; ++scene) {
        SCOPED_TRACE(scene::name(scene));
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(scene);
        h.frame();
        IdleNudge* nudge = nudgeOf(h);
        ASSERT_NE(nudge, nullptr);
        ASSERT_TRUE(h.runUntil([&] { return nudge->waiting() != nullptr; }, 20))
            << "no hint waits for the child";
        double t0 = h.rt().time().time;
        const auto since = [&] { return h.rt().time().time - t0; };
        // Two rounds: the hint at 8 s, the point at 14 s, and again from there.
        std::vector<double> nudges, points;
        bool both = false, wasNudging = false;
        int pointsBefore = nudge->points();
        IdleHint* waited = nudge->waiting();
        while (since() < 2 * kPointAfter + 2) {
            h.frame();
            IdleHint* hint = nudge->waiting();
            ASSERT_NE(hint, nullptr) << "at " << since() << " s the child can no longer act";
            if (hint != waited) {  // the next step (the memory match's intro ends): a new wait
                ASSERT_TRUE(nudges.empty()) << "a nudge for a step that was over";
                waited = hint;
                t0 = h.rt().time().time - Harness::kFrame;
            }
            if (hint->nudging() && !wasNudging) nudges.push_back(since());
            wasNudging = hint->nudging();
            if (nudge->points() != pointsBefore) points.push_back(since());
            pointsBefore = nudge->points();
            both = both || (hint->nudging() && look(h) == FriendLook::Pointing);
        }
        ASSERT_EQ(nudges.size(), 2u);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(nudges[0], kHintAfter, 0.1);
        EXPECT_NEAR(points[0], kPointAfter, 0.1);
        EXPECT_NEAR(nudges[1], kPointAfter + kHintAfter, 0.1);
        EXPECT_NEAR(points[1], 2 * kPointAfter, 0.1);
        EXPECT_FALSE(both) << "two nudges at once";
        EXPECT_EQ(look(h), FriendLook::Pointing);

        // A touch: the friend stops pointing, and the wait starts over.
        const rt::Vec3 spot = emptySpot(h);
        h.pressAt(spot);
        h.releaseAt(spot);
        EXPECT_NE(look(h), FriendLook::Pointing);
        const double touched = h.rt().time().time;
        double again = -1;
        while (h.rt().time().time - touched < kHintAfter + 1 && again < 0) {
            h.frame();
            if (IdleHint* hint = nudge->waiting(); hint && hint->nudging())
                again = h.rt().time().time - touched;
        }
        EXPECT_NEAR(again, kHintAfter, 0.1);
    }
}

// One nudge at a time: a hint whose nudge plays long (a slow gesture) keeps the friend from
// pointing until it is over.
TEST(IdleNudge, TheFriendPointsOnlyOnceTheHintsNudgeIsOver) {
    constexpr int kSlowScene = 45;
    Harness h(true);
    h.rt().scenes().add(kSlowScene, "slow hint", [](rt::Runtime& rt) {
        scenes::addPersistentObjects(rt);
        scenes::kit::mainCamera(rt);
        scenes::kit::friendChar(rt, {.at = {-500, -300, 0}});
        rt.createObject("IdleNudge").addComponent<IdleNudge>();
        rt::GameObject& panel = scenes::kit::panel(rt, nullptr, {.name = "Panel"});
        rt::GameObject& hand = scenes::kit::hint(
            rt, &panel, {.name = "Slow", .from = {300, 0, 0}, .to = {300, 0, 0}, .shown = true});
        hand.getComponent<HintHand>()->glideSeconds = 4.5f;  // a nudge of two rounds: 10 s
    });
    h.load(kSlowScene);
    IdleNudge* nudge = nudgeOf(h);
    ASSERT_TRUE(h.runUntil([&] { return nudge->waiting() != nullptr; }, 2));
    const double t0 = h.rt().time().time;
    double over = -1, pointed = -1;
    while (pointed < 0 && h.rt().time().time - t0 < 25) {
        h.frame();
        IdleHint* hint = nudge->waiting();
        ASSERT_NE(hint, nullptr);
        if (look(h) == FriendLook::Pointing) pointed = h.rt().time().time - t0;
        if (hint->nudging()) over = h.rt().time().time - t0;
        ASSERT_FALSE(hint->nudging() && look(h) == FriendLook::Pointing);
    }
    EXPECT_NEAR(over, kHintAfter + 10, 0.1);  // past the 14 s of a quick hint
    EXPECT_NEAR(pointed, over, 0.1);
}

TEST(IdleNudge, AFingerHeldDownIsATouchThatKeepsTheNudgeAway) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::Strawberry);
    IdleNudge* nudge = nudgeOf(h);
    ASSERT_TRUE(h.runUntil([&] { return nudge->waiting() != nullptr; }, 20));
    const rt::Vec3 spot = emptySpot(h);
    h.pressAt(spot);
    for (int i = 0; i < static_cast<int>(2 * kPointAfter * 60); ++i) {
        h.frame();
        ASSERT_FALSE(nudge->waiting()->nudging()) << "frame " << i;
        ASSERT_NE(look(h), FriendLook::Pointing) << "frame " << i;
    }
    h.releaseAt(spot);
}

// The memory match: once the intro has gone, a card that can be turned wiggles after 8 s
// without a touch, not before and not while a finger is down, and lies straight again.
TEST(MemoryMatchHint, ACardWigglesAfterEightSecondsWithoutATouch) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::MemoryMatch);
    auto* wiggle = h.rt().findObjectOfType<CardWiggle>();
    ASSERT_NE(wiggle, nullptr);
    IdleNudge* nudge = nudgeOf(h);
    ASSERT_TRUE(h.runUntil([&] { return nudge->waiting() == wiggle; }, 5));
    EXPECT_FALSE(h.object("PopUp").activeSelf());
    const double t0 = h.rt().time().time;
    const auto turned = [&] {
        int n = 0;
        for (const auto& c : wiggle->cards)
            n += std::fabs(c->transform().localEulerAngles().z) > 0.5f;
        return n;
    };
    double first = -1;
    rt::GameObject* card = nullptr;
    float widest = 0;
    while (h.rt().time().time - t0 < kHintAfter + 2) {
        h.frame();
        ASSERT_LE(turned(), 1);
        if (turned() && first < 0) first = h.rt().time().time - t0, card = wiggle->wiggling();
        if (card) widest = std::max(widest, std::fabs(card->transform().localEulerAngles().z));
    }
    EXPECT_NEAR(first, kHintAfter, 0.1);
    ASSERT_NE(card, nullptr);
    EXPECT_GT(widest, 5.f);  // a wiggle a child sees
    EXPECT_EQ(turned(), 0);  // and straight again
    EXPECT_EQ(wiggle->wiggling(), nullptr);

    // A finger held down on the board's floor: no card wiggles, however long.
    const rt::Vec3 spot = emptySpot(h);
    h.pressAt(spot);
    for (int i = 0; i < static_cast<int>(2 * kHintAfter * 60); ++i) {
        h.frame();
        ASSERT_EQ(turned(), 0) << "frame " << i;
    }
    // Let go: the wait starts over, and another card wiggles.
    h.releaseAt(spot);
    h.seconds(kHintAfter - 0.5);
    EXPECT_EQ(wiggle->wiggling(), nullptr);
    h.seconds(0.7);
    ASSERT_NE(wiggle->wiggling(), nullptr);
    EXPECT_NE(wiggle->wiggling(), card);
    // A touch stops a wiggle at once.
    h.pressAt(spot);
    EXPECT_EQ(wiggle->wiggling(), nullptr);
    EXPECT_EQ(turned(), 0);
    h.releaseAt(spot);
}

// The vans: the hand waits until the van has stopped, then carries a faded copy of the middle
// good from where it stands into the van's bed, drawn above the good.
TEST(DragHint, TheVansHintCarriesTheGoodToTheVanOnceTheVanHasStopped) {
    const struct {
        int scene;
        const char* van;
        const char* good;
    } cases[] = {
        {scene::FruitDelivery, "FruitVanBody", "Magoes"},
        {scene::MilkDelivery, "MilkVanBody", "Bottles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(scene::name(c.scene));
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(c.scene);
        h.frame();
        rt::GameObject& van = h.object(c.van);
        auto* hand = h.object("HintHand").getComponent<HintHand>();
        ASSERT_NE(hand, nullptr);
        rt::Vec3 last = van.transform().position();
        int still = 0;  // frames the van has stood still
        bool moved = false;
        while (!hand->showing()) {
            h.frame();
            ASSERT_LT(h.rt().time().time, 10) << "the hint never shows";
            const rt::Vec3 at = van.transform().position();
            moved = moved || !rt::nearlyEqual(at, last, 1e-4f);
            still = rt::nearlyEqual(at, last, 1e-4f) ? still + 1 : 0;
            last = at;
            if (!hand->showing()) {
                EXPECT_EQ(joined(handsDrawn(h)), "") << "a hand while the van drives in";
            }
        }
        EXPECT_TRUE(moved);  // the van drove in first
        EXPECT_GE(still, 10);
        rt::GameObject* good = hand->carried();
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->name(), c.good);
        rt::GameObject& ghost = h.object("HintHandGhost");
        const auto* copy = ghost.getComponent<rt::Image>();
        const auto* own = good->getComponent<rt::SpriteRenderer>();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(copy->sprite, own->sprite);
        const rt::Rect goodBox = own->bounds();
        const rt::Rect into = h.object("van").getComponent<rt::BoxCollider2D>()->worldBounds();
        // Frame by frame through one glide: from the good into the van, faded, under the hand.
        const rt::Vec3 start = ghost.transform().position();
        EXPECT_NEAR(start.x, goodBox.center.x, 0.05f);
        EXPECT_NEAR(start.y, goodBox.center.y, 0.05f);
        float alpha = 0;
        for (int i = 0; i < static_cast<int>(hand->glideSeconds * 60) - 1; ++i) {
            h.frame();
            alpha = std::max(alpha, copy->color.a);
            ASSERT_EQ(handsDrawn(h).size(), 1u);
        }
        const rt::Vec3 end = ghost.transform().position();
        EXPECT_TRUE(into.contains({end.x, end.y})) << end.x << ", " << end.y;
        EXPECT_GT(alpha, 0.3f);
        EXPECT_LT(alpha, 0.8f);
        EXPECT_GT(std::fabs(end.x - start.x) + std::fabs(end.y - start.y), 1.f);
        // The hand draws above its copy and above the good.
        std::vector<rt::DrawItem> items;
        rt::collectDrawList(h.rt().world(), items);
        std::size_t handAt = 0, copyAt = 0, goodAt = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].component == copy) copyAt = i;
            if (items[i].component == own) goodAt = i;
            if (items[i].component == h.object("HintHandPicture").getComponent<rt::Image>())
                handAt = i;
        }
        EXPECT_GT(handAt, copyAt);
        EXPECT_GT(handAt, goodAt);
    }
}

// In no scene left alone, and on no route played through, are two hint hands drawn at once;
// scene 11 shows its three cream hints one after another.
TEST(OneHintAtATime, NoSceneDrawsTwoHandsAtOnce) {
    for (int scene = scene::Selection; scene < scene::kCount; ++scene) {
        SCOPED_TRACE(scene::name(scene));
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(scene);
        bool any = false;
        for (int i = 0; i < 20 * 60; ++i) {
            h.frame();
            const std::vector<std::string> drawn = handsDrawn(h);
            ASSERT_LE(drawn.size(), 1u) << "frame " << i << ":" << joined(drawn);
            any = any || !drawn.empty();
        }
        EXPECT_TRUE(any) << "no hint at all";
    }
}

TEST(OneHintAtATime, TheBoxShowsItsThreeCreamHintsOneAtATime) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::IceCreamBox);
    ASSERT_TRUE(h.runUntil([&] {
        return h.object("MangoHint").activeSelf() && h.object("StrawberryHint").activeSelf() &&
               h.object("GrapeHint").activeSelf();
    }));
    h.seconds(0.1);
    EXPECT_EQ(handsDrawn(h).size(), 1u) << joined(handsDrawn(h));
}

// Every drag hint shown in a scene left alone carries a copy of its thing (the Drag under its
// start), and its hand draws above both the copy and the thing.
TEST(DragHint, EveryDragHintCarriesItsThingUnderTheHand) {
    for (int scene = scene::Selection; scene < scene::kCount; ++scene) {
        SCOPED_TRACE(scene::name(scene));
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(scene);
        std::string fault;
        for (int i = 0; i < 20 * 60 && fault.empty(); ++i) {
            h.frame();
            fault = testing_support::dragHintFault(h);
        }
        EXPECT_EQ(fault, "");
    }
}

}  // namespace
