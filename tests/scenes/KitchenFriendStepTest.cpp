// Scene data: in both kitchens (scenes 14 to 17) the friend stands on its step stool at the
// counter's left end, not in the air in front of the cabinets, and is wholly on screen with
// its arms out or up. The stool's seat is drawn in each kitchen's background from 740 to 540
// left of the middle, its top face from 382 to 408 below it (canvas units, y up).
#include <gtest/gtest.h>

#include "scenes/Kit.h"
#include "scenes/friend/Friend.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr float kSeatLeft = -740, kSeatRight = -540;
constexpr float kSeatTop = -382, kSeatBottom = -408;
constexpr float kHalfWidth = 750, kHalfHeight = 500;  // the screen

TEST(KitchenFriendStep, InBothKitchensTheFriendStandsOnItsStoolWhollyOnScreen) {
    for (int scene : {scene::Stove, scene::Stove2, scene::Boiling, scene::Boiling2}) {
        SCOPED_TRACE(scene);
        Harness h(true);
        h.load(scene);
        h.frames(2);
        const rt::GameObject* f = scenes::kit::findFriend(h.rt());
        ASSERT_NE(f, nullptr);
        const float k = 1 / scenes::kit::kCanvasScale;
        const rt::Vec3 feet = f->transform().position() * k;
        EXPECT_GE(feet.x, kSeatLeft);
        EXPECT_LE(feet.x, kSeatRight);
        EXPECT_GE(feet.y, kSeatBottom);
        EXPECT_LE(feet.y, kSeatTop);
        const rt::Rect box = scenes::kit::friendBounds(h.rt());
        EXPECT_GE(box.left() * k, -kHalfWidth);
        EXPECT_LE(box.right() * k, kHalfWidth);
        EXPECT_GE(box.bottom() * k, -kHalfHeight);
        EXPECT_LE(box.top() * k, kHalfHeight);
    }
}

}  // namespace
