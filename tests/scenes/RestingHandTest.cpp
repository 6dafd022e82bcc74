// In every scene, a child's wrist resting along the bottom of the tablet keeps no tap from
// working: a touch held still in the bottom margin for more than a second, and then a finger
// tapping a button of the scene elsewhere, the game letting one finger act at a time.
#include <gtest/gtest.h>

#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

bool onPicture(rt::Runtime& rt, const rt::Rect& r) {
    const rt::Vec2 at = rt.worldToScreen({r.center.x, r.center.y, 0});
    const rt::Vec2 size = rt.screenSize();
    return at.x > 0 && at.y > 0 && at.x < size.x && at.y < size.y * 0.9f;
}

// An interactable button of the scene on the picture, or null.
rt::Button* aButtonToTap(rt::Runtime& rt) {
    for (rt::Button* b : rt.findObjectsOfType<rt::Button>())
        if (b->enabled() && b->interactable && onPicture(rt, b->hitBounds())) return b;
    return nullptr;
}

// A thing that takes a finger (an enabled collider on the picture), or null.
rt::BoxCollider2D* aThingToTouch(rt::Runtime& rt) {
    for (rt::BoxCollider2D* c : rt.findObjectsOfType<rt::BoxCollider2D>())
        if (c->enabled() && onPicture(rt, c->worldBounds())) return c;
    return nullptr;
}

TEST(RestingHand, InEverySceneAStillTouchInTheBottomMarginDoesNotBlockATapElsewhere) {
    int tried = 0;
    for (int index = 0; index < scene::kCount; ++index) {
        SCOPED_TRACE(std::to_string(index) + " " + scene::name(index));
        Harness h(true);
        h.rt().prefs().setInt("StartPolicy", 100);
        h.load(index);
        h.seconds(3);                          // dealt, slid in, popped open
        h.rt().device().setMultiTouch(false);  // as the menu sets it for the whole game
        // The wrist: along the bottom edge, 4 % above it, still for 1.2 s.
        const rt::Vec2 wrist{h.rt().screenSize().x / 2, h.rt().screenSize().y * 0.96f};
        h.rt().input().fingerDown(1, wrist);
        h.seconds(1.2);
        h.rt().input().fingerMove(1, {wrist.x + 4, wrist.y});
        h.frame();
        // Then a finger on something to press, where it is now (the loading screen's bubbles
        // drift).
        rt::Button* button = aButtonToTap(h.rt());
        rt::BoxCollider2D* thing = button ? nullptr : aThingToTouch(h.rt());
        if (!button && !thing) {
            h.rt().input().fingerUp(1, wrist);
            continue;
        }
        ++tried;
        rt::GameObject& target = button ? button->gameObject() : thing->gameObject();
        const std::string name = target.name();
        int clicks = 0;
        int touches = 0;
        if (button) button->onClick([&clicks] { ++clicks; });
        const rt::Rect r = button ? button->hitBounds() : thing->worldBounds();
        const rt::Vec2 at = h.rt().worldToScreen({r.center.x, r.center.y, 0});
        h.rt().input().fingerDown(2, at);
        h.frame();
        touches += h.rt().input().capturedObject() == &target;
        h.rt().input().fingerUp(2, at);
        h.frame();
        if (button) {
            EXPECT_EQ(clicks, 1) << name << " was not pressed";
        } else {
            EXPECT_EQ(touches, 1) << name << " was not touched";
        }
        h.rt().input().fingerUp(1, wrist);
        h.frame();
        EXPECT_FALSE(h.rt().input().pointerWentDown()) << "the wrist lifting pressed";
        EXPECT_LE(clicks, 1) << "the wrist lifting pressed " << name;
    }
    EXPECT_EQ(tried, scene::kCount) << "every scene has a button or a thing to touch";
}

}  // namespace
