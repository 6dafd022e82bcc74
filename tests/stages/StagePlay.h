#pragma once
// Playing a stage scene with the pointer, as a child would: press on what the scene shows,
// carry it onto a target, wait for the next step. Shared by the stage tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "interaction/Drag.h"
#include "shell/LoadingScene.h"
#include "support/Harness.h"

namespace stage_play {

using testing_support::Harness;

inline rt::Vec3 colliderCentre(Harness& h, const std::string& name) {
    rt::GameObject& o = h.object(name);
    if (auto* c = o.getComponent<rt::BoxCollider2D>()) {
        const rt::Rect b = c->worldBounds();
        return {b.center.x, b.center.y, 0};
    }
    return o.transform().position();
}

// Presses on the object and carries it onto the target's collider; the pointer stays down.
inline void carry(Harness& h, const std::string& object, const std::string& target, int steps = 8) {
    h.pressAt(colliderCentre(h, object));
    h.dragTo(colliderCentre(h, target), steps);
}

// Carries the object towards the target until a stage takes it over (clears isColide), and
// returns the moment of that contact: the start of the frame whose trigger pass took it. The
// pointer stays down.
inline double carryUntilTaken(Harness& h, const std::string& object, const std::string& target) {
    Drag* drag = h.object(object).getComponent<Drag>();
    const rt::Vec3 from = colliderCentre(h, object);
    const rt::Vec3 to = colliderCentre(h, target);
    h.pressAt(from);
    for (int i = 1; i <= 8 && drag->isColide; ++i)
        h.moveTo(rt::lerp(from, to, static_cast<float>(i) / 8));
    EXPECT_TRUE(h.runUntil([&] { return !drag->isColide; }, 1)) << object << " was not taken";
    return h.rt().time().unscaledTime - Harness::kFrame;
}

inline void drop(Harness& h, const std::string& object, const std::string& target) {
    carry(h, object, target);
    h.release();
}

inline bool active(Harness& h, const std::string& name) {
    return h.object(name).activeInHierarchy();
}

// Steps frames until `done` holds and returns the seconds that took; fails after `limit`.
inline double waitFor(Harness& h, const std::function<bool()>& done, double limit = 30) {
    const double start = h.rt().time().unscaledTime;
    EXPECT_TRUE(h.runUntil(done, limit)) << "gave up after " << limit << " s";
    return h.rt().time().unscaledTime - start;
}

inline double waitUntilActive(Harness& h, const std::string& name, double limit = 30) {
    return waitFor(
        h, [&] { return active(h, name); }, limit);
}

// Steps frames until the button `name` takes a press: shown, and its button enabled (the way on
// out of a stage waits for the stage's end moment before it does).
inline double waitUntilPressable(Harness& h, const std::string& name, double limit = 30) {
    return waitFor(
        h,
        [&] {
            const auto* b = h.object(name).getComponent<rt::Button>();
            return active(h, name) && b && b->enabled();
        },
        limit);
}

inline void clickWhenShown(Harness& h, const std::string& name) {
    waitUntilPressable(h, name);
    h.click(name);
}

inline float alpha(Harness& h, const std::string& name) {
    return h.object(name).getComponent<rt::Image>()->color.a;
}

// One frame is 1/60 s; timings are checked to within a frame and a half.
constexpr double kFrameSlack = 1.5 / 60;

}  // namespace stage_play
