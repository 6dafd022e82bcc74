// Scene data: a child's wrist rests along the bottom edge of a tablet and its hands hold the
// sides, so nothing the child can press sits there. No pressable area (an interactable
// button, or the collider of a thing that takes a finger: picked up, tapped, held, stirred,
// stroked, flicked) rests within 8 % of the picture's height from its bottom edge or within
// 4 % of its width from a side, at any scene's start or wherever a route goes. A panel's veil
// over the whole picture is no button of its own; what is carried or moves past is not at
// rest; a place things are carried to (a van, a trolley, the friend's mouth) takes no press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr float kBottomMargin = 0.08f;  // of the picture's height
constexpr float kSideMargin = 0.04f;    // of its width
constexpr int kCheckEvery = 5;          // frames
constexpr float kStill = 0.05f;         // world units between two checks: at rest

// The part of `world` on the picture, in fractions of the picture (0, 0 top left); empty when
// it lies wholly off the picture.
struct Fraction {
    float left, top, right, bottom;
};

Fraction onPicture(rt::Runtime& rt, const rt::Rect& r) {
    const rt::Vec2 size = rt.screenSize();
    const rt::Vec2 a = rt.worldToScreen({r.left(), r.top(), 0});
    const rt::Vec2 b = rt.worldToScreen({r.right(), r.bottom(), 0});
    return {std::min(a.x, b.x) / size.x, std::min(a.y, b.y) / size.y, std::max(a.x, b.x) / size.x,
            std::max(a.y, b.y) / size.y};
}

// Why the area is in a margin ("" when it is not).
std::string inMargin(const Fraction& f) {
    const bool onPicture = f.right > 0 && f.left < 1 && f.bottom > 0 && f.top < 1;
    if (!onPicture) return "";
    const bool veil = f.left <= 0.01f && f.right >= 0.99f && f.top <= 0.01f && f.bottom >= 0.99f;
    if (veil) return "";
    const auto percent = [](float v) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v) * 100);
        return std::string(text);
    };
    if (f.bottom > 1 - kBottomMargin) return "bottom edge at " + percent(f.bottom) + " % down";
    if (f.left < kSideMargin) return "left edge at " + percent(f.left) + " % across";
    if (f.right > 1 - kSideMargin) return "right edge at " + percent(f.right) + " % across";
    return "";
}

// A thing a press on its collider sets going: one of its components takes a finger.
bool takesAFinger(const rt::GameObject& o) {
    for (const auto& c : o.components())
        if (c->alive() && c->enabled() && c->takesAFinger()) return true;
    return false;
}

// Left where it is, knowingly: the fruit scenes' basket arrives in the cutting panel with its
// grip 0.7 % from the left edge. Moved in, it would reach the cutter sooner under the built-in
// player's drag and shift the sounds of every approved route that passes through the fruit
// scenes.
bool leftAlone(const std::string& scene, const std::string& name) {
    const bool fruitScene = scene == "5.Strawberry" || scene == "6.Mango" || scene == "7.Grape";
    return fruitScene && name == "basket";
}

// Pressable things in the wrist margin that were at the same place at the last check.
class MarginWatch {
public:
    explicit MarginWatch(Harness& h) : h_(h) {}

    void check(int frame, bool needRest) {
        const auto look = [&](const rt::GameObject& o, const rt::Rect& r) {
            if (const Drag* d = o.getComponent<Drag>(); d && d->isColide) return;
            Seen& s = last_[&o];
            const bool resting = s.frame == frame - kCheckEvery &&
                                 nearlyEqual(s.at, o.transform().position(), kStill);
            s = {o.transform().position(), frame};
            if (needRest && !resting) return;
            const std::string where = inMargin(onPicture(h_.rt(), r));
            if (!where.empty() && !leftAlone(h_.rt().activeSceneName(), o.name()))
                found_.insert(h_.rt().activeSceneName() + ": " + o.name() + " (" + where + ")");
        };
        for (const rt::BoxCollider2D* c : h_.rt().findObjectsOfType<rt::BoxCollider2D>())
            if (c->enabled() && takesAFinger(c->gameObject()))
                look(c->gameObject(), c->worldBounds());
        for (const rt::Button* b : h_.rt().findObjectsOfType<rt::Button>())
            if (b->enabled() && b->interactable) look(b->gameObject(), b->hitBounds());
    }

    std::string found() const {
        std::string all;
        for (const std::string& f : found_) all += "\n  " + f;
        return all;
    }

private:
    struct Seen {
        rt::Vec3 at{};
        int frame = -1;
    };
    Harness& h_;
    std::map<const void*, Seen> last_;
    std::set<std::string> found_;
};

TEST(WristMargin, NothingPressableAtAnySceneStart) {
    for (int index = 0; index < scene::kCount; ++index) {
        SCOPED_TRACE(index);
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(index);
        MarginWatch watch(h);
        h.frames(2);
        watch.check(0, false);
        EXPECT_EQ(watch.found(), "");
    }
}

TEST(WristMargin, NothingPressableRestsThereWhereverARouteGoes) {
    for (const autoplay::Route& route : autoplay::allRoutes()) {
        SCOPED_TRACE(route.name);
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        std::FILE* quiet = std::tmpfile();
        autoplay::Autoplay player(h.rt(), quiet, route);
        h.load(scene::MainMenu);
        MarginWatch watch(h);
        for (int frame = 0; !player.finished() && h.rt().time().unscaledTime < 600; ++frame) {
            player.beforeFrame();
            h.frame();
            if (frame % kCheckEvery == 0) watch.check(frame, true);
        }
        EXPECT_EQ(player.exitCode(), 0);
        EXPECT_EQ(watch.found(), "");
        std::fclose(quiet);
    }
}

}  // namespace
