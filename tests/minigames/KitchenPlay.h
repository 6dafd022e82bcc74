#pragma once
// Playing the kitchen scenes' step panels in tests, the way a child does: each touch with its
// gesture (tap, carry onto a spot, pour held over it, stir round a bowl, hold down, a stroke
// across, a flick up), and press next once it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "scenes/families/KitchenTouches.h"
#include "support/Harness.h"

namespace kitchen_play {

using testing_support::Harness;

// The kitchens' own rows of what goes where (scenes/families/KitchenTouches.h).
using Gesture = scenes::kitchen::Gesture;
using Touch = scenes::kitchen::Touch;

inline rt::Vec3 aim(Harness& h, const std::string& name) {
    rt::GameObject& o = h.object(name);
    if (const auto* c = o.getComponent<rt::BoxCollider2D>()) {
        const rt::Rect r = c->worldBounds();
        return {r.center.x, r.center.y, 0};
    }
    return o.transform().position();
}

// The finger moves from `from` to `to` over `frames` frames (a move is a frame).
inline void glide(Harness& h, rt::Vec3 from, rt::Vec3 to, int frames) {
    for (int i = 1; i <= frames; ++i)
        h.moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
}

// The finger stays at `at` for `frames` frames.
inline void stay(Harness& h, rt::Vec3 at, int frames) {
    for (int i = 0; i < frames; ++i) h.moveTo(at);
}

inline void touch(Harness& h, const Touch& t) {
    const rt::Vec3 at = aim(h, t.thing);
    h.pressAt(at);
    switch (t.gesture) {
        case Gesture::Tap:
            h.releaseAt(at);
            break;
        case Gesture::Carry:
            h.dragTo(aim(h, t.onto));
            h.release();
            break;
        case Gesture::Pour: {
            const rt::Vec3 over = aim(h, t.onto) + rt::Vec3{0, 1.4f, 0};
            glide(h, at, over, 30);
            stay(h, over, 90);  // held there while it pours
            h.releaseAt(over);
            break;
        }
        case Gesture::Stir: {
            rt::Vec3 from = at;
            for (int i = 0; i <= 36; ++i) {  // three times round the bowl
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 12;
                const rt::Vec3 to = at + rt::Vec3{0.9f * std::cos(a), 0.35f * std::sin(a), 0};
                glide(h, from, to, 4);
                from = to;
            }
            h.releaseAt(from);
            break;
        }
        case Gesture::Hold:
            stay(h, at, 110);
            h.releaseAt(at);
            break;
        case Gesture::Swipe:
            glide(h, at, at + rt::Vec3{1.6f, -0.3f, 0}, 12);
            h.releaseAt(at + rt::Vec3{1.6f, -0.3f, 0});
            break;
        case Gesture::Flick:
            glide(h, at, at + rt::Vec3{0, 1.3f, 0}, 8);
            h.releaseAt(at + rt::Vec3{0, 1.3f, 0});
            break;
    }
    h.seconds(0.7);  // the thing settles
}

inline bool nextShown(Harness& h) {
    const rt::GameObject* next = h.rt().find("next");
    return next && next->getComponent<rt::Button>()->interactable;
}

// Makes the panel's touches; `next` must stay hidden until the last one and show after it.
inline void playPanel(Harness& h, const std::string& panel, const std::vector<Touch>& touches) {
    SCOPED_TRACE(panel);
    ASSERT_NE(h.rt().find(panel), nullptr) << panel << " is not shown";
    for (std::size_t i = 0; i < touches.size(); ++i) {
        EXPECT_FALSE(nextShown(h)) << "next shows before touch " << i;
        touch(h, touches[i]);
    }
    // At once, or once the dish's celebration is over.
    EXPECT_TRUE(h.runUntil([&] { return nextShown(h); }, 4))
        << "next does not show after the last touch";
}

// Presses next and waits out the step's pause.
inline void pressNext(Harness& h) {
    h.click("next");
    h.seconds(0.8);
}

}  // namespace kitchen_play
