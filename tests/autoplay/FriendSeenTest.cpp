// Scene data, over whole plays: wherever a route goes, the friend is wholly inside the picture
// (the room it takes with its arms out and a hop) and nothing drawn above it covers its eyes: a
// dessert being fed meets its mouth from below, a prop carried past goes under its eyes, and no
// board or frame sits over its face. Full-screen veils (a wipe, a panel's dimmer), particles
// and words are left out: a wipe covers everything for a moment and a panel over the play
// covers the play.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "scenes/friend/Friend.h"
#include "scenes/friend/FriendCharacter.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr int kCheckEvery = 5;  // frames
// The picture, in world units: 15 x 10 about the origin.
const rt::Rect kPicture{{0, 0}, {7.5f, 5}};
constexpr float kHair = 0.02f;  // world units
constexpr float kVeil = 0.9f;   // a box this share of the picture's width and height is a veil
constexpr float kFaint = 0.3f;  // alpha below this shows the eyes through it

bool inside(const rt::Rect& inner, const rt::Rect& outer) {
    return inner.left() >= outer.left() - kHair && inner.right() <= outer.right() + kHair &&
           inner.bottom() >= outer.bottom() - kHair && inner.top() <= outer.top() + kHair;
}

enum class Shows { Nothing, Box, Veil };

// What a drawn item shows: nothing that could hide the eyes, a box, or a veil over the whole
// picture (what is drawn above a veil is a panel over the play).
Shows shown(const rt::DrawItem& item, rt::Rect& box) {
    if (item.kind == rt::DrawKind::Image) {
        const auto* img = static_cast<const rt::Image*>(item.component);
        if (img->color.a < kFaint || (img->filled && img->fillAmount() <= 0)) return Shows::Nothing;
        box = img->bounds();
    } else if (item.kind == rt::DrawKind::Sprite) {
        const auto* sprite = static_cast<const rt::SpriteRenderer*>(item.component);
        if (sprite->color.a < kFaint) return Shows::Nothing;
        box = sprite->bounds();
    } else {
        return Shows::Nothing;
    }
    const bool veil =
        box.half.x >= kPicture.half.x * kVeil && box.half.y >= kPicture.half.y * kVeil;
    return veil ? Shows::Veil : Shows::Box;
}

// Known and left to those scenes' own work: in the deliveries the van, drawn above everything
// on the street so that a load goes down behind its bed's side, drives off past the friend's
// face; in the kitchens the friend's arms, out in a cheer, reach past the left edge (moving it
// changes the kitchens' feeding drags). Remove a row once its scene is fixed; the test then
// holds it.
constexpr const char* kCutOff = "the friend is cut off";
struct Fault {
    int frame;
    double time;
};

class FriendSeen : public testing::TestWithParam<std::string> {};

TEST_P(FriendSeen, TheFriendIsInThePictureAndNothingDrawnAboveItCoversItsEyes) {
    const autoplay::Route* route = autoplay::findRoute(GetParam());
    ASSERT_NE(route, nullptr);
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    std::FILE* quiet = std::tmpfile();
    autoplay::Autoplay player(h.rt(), quiet, *route);
    h.load(scene::MainMenu);
    std::map<std::string, Fault> faults;  // the first frame of each fault
    std::vector<rt::DrawItem> drawn;
    const auto note = [&](int frame, const std::string& what) {
        faults.try_emplace(h.rt().activeSceneName() + ": " + what,
                           Fault{frame, h.rt().sceneUnscaledTime()});
    };
    for (int frame = 0; !player.finished() && h.rt().time().unscaledTime < 600; ++frame) {
        player.beforeFrame();
        h.frame();
        if (frame % kCheckEvery) continue;
        rt::GameObject* f = scenes::kit::findFriend(h.rt());
        if (!f || !f->activeInHierarchy()) continue;
        const auto* character = f->getComponent<FriendCharacter>();
        if (!character) continue;
        if (!inside(character->bounds(), kPicture)) note(frame, kCutOff);
        const rt::Image* eyes = character->eyes.get();
        if (!eyes || !eyes->isActiveAndEnabled()) continue;
        rt::Rect eyeBox = eyes->bounds();
        eyeBox.half = eyeBox.half * 0.5f;  // the eyes themselves, not the picture's margin
        drawn.clear();
        rt::collectDrawList(h.rt().world(), drawn);
        bool above = false;
        for (const rt::DrawItem& item : drawn) {
            if (item.component == eyes) {
                above = true;
                continue;
            }
            if (!above) continue;
            const rt::GameObject& o = item.component->gameObject();
            if (&o == f || o.transform().isChildOf(f->transform())) continue;
            rt::Rect box;
            const Shows s = shown(item, box);
            if (s == Shows::Veil) break;
            if (s == Shows::Box && box.overlaps(eyeBox)) note(frame, o.name() + " covers its eyes");
        }
    }
    EXPECT_EQ(player.exitCode(), 0);
    std::string all;
    for (const auto& [what, when] : faults) {
        char at[64];
        std::snprintf(at, sizeof at, " (frame %d, %.2f s into the scene)", when.frame, when.time);
        all += "\n  " + what + at;
    }
    EXPECT_EQ(all, "");
    std::fclose(quiet);
}

std::vector<std::string> routeNames() {
    std::vector<std::string> names;
    for (const autoplay::Route& r : autoplay::allRoutes()) names.push_back(r.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, FriendSeen, testing::ValuesIn(routeNames()),
                         [](const testing::TestParamInfo<std::string>& route) {
                             std::string n = route.param;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
