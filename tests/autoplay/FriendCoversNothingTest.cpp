// Scene data, over whole plays: wherever a route goes, the friend never rests on something the
// child must touch or aim at (a collider or a button standing still beside it), from the
// scene's start to its end. Things moving past it (a van driving by, a prop carried over it)
// are fine.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "interaction/Drag.h"
#include "scenes/friend/Friend.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr int kCheckEvery = 10;  // frames
// World units between two checks: a card wobbling on its place rests, a van driving by does not.
constexpr float kStill = 0.1f;

struct Seen {
    rt::Vec3 at{};
    int frame = -1;
};

TEST(FriendCoversNothing, OnEveryRouteNothingPressableRestsUnderTheFriend) {
    for (const char* name : {"main", "cone", "cup", "box", "memory", "stove", "boiling"}) {
        SCOPED_TRACE(name);
        const autoplay::Route* route = autoplay::findRoute(name);
        ASSERT_NE(route, nullptr);
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        std::FILE* quiet = std::tmpfile();
        autoplay::Autoplay player(h.rt(), quiet, *route);
        h.load(scene::MainMenu);
        std::map<const void*, Seen> last;  // where each pressable thing was at the last check
        std::set<std::string> covered;
        for (int frame = 0; !player.finished() && h.rt().time().unscaledTime < 600; ++frame) {
            player.beforeFrame();
            h.frame();
            if (frame % kCheckEvery) continue;
            const rt::GameObject* f = scenes::kit::findFriend(h.rt());
            if (!f) continue;
            const rt::Rect box = scenes::kit::friendBounds(h.rt());
            const auto check = [&](const rt::GameObject& o, const rt::Rect& r) {
                if (&o == f || o.transform().isChildOf(f->transform())) return;
                if (const Drag* d = o.getComponent<Drag>(); d && d->isColide) return;
                Seen& s = last[&o];
                const bool resting = s.frame == frame - kCheckEvery &&
                                     nearlyEqual(s.at, o.transform().position(), kStill);
                s = {o.transform().position(), frame};
                if (resting && r.overlaps(box))
                    covered.insert(h.rt().activeSceneName() + ": " + o.name());
            };
            for (const rt::BoxCollider2D* c : h.rt().findObjectsOfType<rt::BoxCollider2D>())
                if (c->enabled()) check(c->gameObject(), c->worldBounds());
            // A button that takes no press now (a spoon held at the mouth while the friend
            // chews) is not pressable.
            for (const rt::Button* b : h.rt().findObjectsOfType<rt::Button>())
                if (const auto* img = b->gameObject().getComponent<rt::Image>();
                    b->enabled() && b->interactable && img)
                    check(b->gameObject(), img->bounds());
        }
        EXPECT_EQ(player.exitCode(), 0);
        std::string all;
        for (const std::string& c : covered) all += "\n  " + c;
        EXPECT_EQ(all, "");
        std::fclose(quiet);
    }
}

}  // namespace
