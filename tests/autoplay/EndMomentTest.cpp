// Every end of a stage that is not a dessert has its moment before its way on: the autoplay
// plays the routes through and, frame by frame, each end in the table must show its finished
// things big (the "EndMoment" with its pictures grown to their size, the stars bursting and
// the friend cheering) while its way on takes no press, and only then offer the way on.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "engine/Button.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "scenes/effects/Stickers.h"
#include "scenes/friend/Friend.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct End {
    const char* route;
    int scene;
    const char* wayOn;
    int pictures;         // the finished things shown
    const char* sticker;  // given at this end, or null
};
// The design's ends: the two vans (their three loads), the three creams (each jar, and its
// sticker), the box (the box), the stove's first scene (its shells and meat) and the boiling
// pots' first (the meat's pot, the sauce, the corn).
constexpr End kEnds[] = {
    {"main", scene::FruitDelivery, "NextButton", 3, nullptr},
    {"main", scene::MilkDelivery, "NextButton", 3, nullptr},
    {"main", scene::Strawberry, "CreamDoneButton", 1, "StrawberryCream"},
    {"main", scene::Mango, "CreamDoneButton", 1, "MangoCream"},
    {"main", scene::Grape, "CreamDoneButton", 1, "GrapeCream"},
    {"main", scene::IceCreamBox, "CompleteButton", 1, nullptr},
    {"stove", scene::Stove, "next", 2, nullptr},
    {"boiling", scene::Boiling, "next", 3, nullptr},
};

struct Seen {
    bool moment = false;             // an EndMoment was up in the scene
    int pictures = 0;                // the most pictures it showed at their whole size
    bool stars = false;              // its stars burst
    bool cheering = false;           // the friend cheered during it
    bool wayOnDuringMoment = false;  // the way on took presses while it was up (a fault)
    bool wayOnAfter = false;         // the way on took presses after it
    bool stickerBefore = false;      // the end's sticker was kept before its moment
    bool stickerAfter = false;
};

bool pressable(const rt::GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    const auto* b = o->getComponent<rt::Button>();
    return b && b->enabled() && b->interactable && o->transform().localScale().x > 0.5f;
}

std::map<int, Seen> play(const char* routeName) {
    const autoplay::Route* route = autoplay::findRoute(routeName);
    EXPECT_NE(route, nullptr) << routeName;
    std::map<int, Seen> seen;
    if (!route) return seen;
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    std::FILE* quiet = std::tmpfile();
    autoplay::Autoplay player(h.rt(), quiet, *route);
    h.load(scene::MainMenu);
    while (!player.finished() && h.rt().time().unscaledTime < 600) {
        player.beforeFrame();
        h.frame();
        const int index = h.rt().activeSceneIndex();
        const End* end = nullptr;
        for (const End& e : kEnds)
            if (e.scene == index && std::string(e.route) == routeName) end = &e;
        if (!end) continue;
        Seen& s = seen[index];
        const rt::GameObject* moment = h.rt().find("EndMoment");
        const bool wayOn = pressable(h.rt().find(end->wayOn));
        if (end->sticker && !s.moment && !moment)
            s.stickerBefore = scenes::stickers::earned(h.rt().prefs(), end->sticker);
        if (moment) {
            s.moment = true;
            int big = 0;
            for (int i = 1; i <= 4; ++i)
                if (const rt::GameObject* p = h.rt().find("MomentPicture" + std::to_string(i));
                    p && p->transform().localScale().x > 0.95f)
                    ++big;
            s.pictures = std::max(s.pictures, big);
            if (const rt::GameObject* stars = h.rt().find("MomentStars"))
                s.stars = s.stars || stars->getComponent<rt::ParticleSystem>()->isPlaying();
            s.cheering =
                s.cheering || scenes::kit::friendLook(h.rt()) == scenes::kit::FriendLook::Cheering;
            s.wayOnDuringMoment = s.wayOnDuringMoment || wayOn;
        } else if (s.moment && wayOn) {
            s.wayOnAfter = true;
        }
        if (end->sticker && s.moment)
            s.stickerAfter = scenes::stickers::earned(h.rt().prefs(), end->sticker);
    }
    EXPECT_EQ(player.exitCode(), 0) << routeName;
    std::fclose(quiet);
    return seen;
}

TEST(EndMoment, EveryEndShowsItsMomentBeforeItsWayOn) {
    std::map<std::string, std::map<int, Seen>> routes;
    for (const End& e : kEnds)
        if (!routes.count(e.route)) routes[e.route] = play(e.route);
    for (const End& e : kEnds) {
        SCOPED_TRACE(std::string(e.route) + " scene " + std::to_string(e.scene));
        const Seen& s = routes[e.route][e.scene];
        EXPECT_TRUE(s.moment) << "no moment at the end";
        EXPECT_EQ(s.pictures, e.pictures) << "the finished things, shown big";
        EXPECT_TRUE(s.stars);
        EXPECT_TRUE(s.cheering) << "the friend cheers";
        EXPECT_FALSE(s.wayOnDuringMoment) << "the way on waits for the moment";
        EXPECT_TRUE(s.wayOnAfter) << "then the way on is there";
        if (e.sticker) {
            EXPECT_FALSE(s.stickerBefore) << e.sticker;
            EXPECT_TRUE(s.stickerAfter) << e.sticker << " kept at its moment";
        }
    }
}

}  // namespace
