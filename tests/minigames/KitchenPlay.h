#pragma once
// Playing the kitchen scenes' step panels in tests, the way a child does: carry each thing onto
// its spot, tap what is to be tapped, and press next once it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/BoxCollider2D.h"
#include "runtime/Button.h"
#include "support/Harness.h"

namespace kitchen_play {

using testing_support::Harness;

struct Touch {
    const char* thing;
    const char* onto = nullptr;  // null: a tap
};

inline rt::Vec3 aim(Harness& h, const std::string& name) {
    rt::GameObject& o = h.object(name);
    if (const auto* c = o.getComponent<rt::BoxCollider2D>()) {
        const rt::Rect r = c->worldBounds();
        return {r.center.x, r.center.y, 0};
    }
    return o.transform().position();
}

inline void touch(Harness& h, const Touch& t) {
    if (t.onto) {
        h.pressAt(aim(h, t.thing));
        h.dragTo(aim(h, t.onto));
        h.release();
    } else {
        h.pressAt(aim(h, t.thing));
        h.releaseAt(aim(h, t.thing));
    }
    h.seconds(0.5);  // the thing settles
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
    EXPECT_TRUE(nextShown(h)) << "next does not show after the last touch";
}

// Presses next and waits out the step's pause.
inline void pressNext(Harness& h) {
    h.click("next");
    h.seconds(0.8);
}

}  // namespace kitchen_play
