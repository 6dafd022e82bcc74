/*
 * Drives the runtime one fixed frame at a time and records what it logs and traces. Pointer and
 * key calls queue an input event and then step a frame, so its effects can be checked as soon as
 * they return. The last pointer position is kept in world units, which lets a drag continue from a
 * press and a release happen where the drag ended. Waiting is measured on the runtime's own
 * unscaled clock, not on the wall clock.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/GameScenes.h"

namespace testing_support {

Harness::Harness(bool withGameScenes) {
    runtime_.setAudio(&audio_);
    runtime_.setDevice(&device_);
    runtime_.setAds(&ads_);
    runtime_.log().addSink([this](rt::LogLevel level, std::string_view line) {
        lines_.emplace_back(line);
        // An error line goes into both lists, so it can also be found among the ordinary log
        // lines.
        if (level == rt::LogLevel::Error) errors_.emplace_back(line);
    });
    runtime_.setTrace([this](std::string_view line) { traces_.emplace_back(line); });
    ads_.setTrace([this](std::string_view line) { traces_.emplace_back(line); });
    if (withGameScenes) {
        // Class-wide state outlives a harness within one test process, so it is reset before the
        // scenes are registered and again on destruction.
        scenes::resetProcessState();
        scenes::registerGameScenes(runtime_.scenes());
    }
}

Harness::~Harness() {
    scenes::resetProcessState();
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void Harness::seconds(double s) {
    // Rounds up to whole frames: 0.01 s is 0.6 of a frame and runs one. The small subtraction
    // keeps a quotient such as 78.00000000000001 from becoming 79 frames.
    const int n = static_cast<int>(std::ceil(s / kFrame - 1e-6));
    frames(n);
}

bool Harness::runUntil(const std::function<bool()>& done, double limit) {
    const double end = runtime_.time().unscaledTime + limit;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // met by the very last frame still counts.
    while (!done()) {
        if (runtime_.time().unscaledTime >= end) return false;
        frame();
    }
    return true;
}

void Harness::pressAt(rt::Vec3 world) {
    pointer_ = world;
    runtime_.input().pointerDown(runtime_.worldToScreen(world));
    frame();
}

void Harness::moveTo(rt::Vec3 world) {
    pointer_ = world;
    runtime_.input().pointerMove(runtime_.worldToScreen(world));
    frame();
}

void Harness::releaseAt(rt::Vec3 world) {
    pointer_ = world;
    runtime_.input().pointerUp(runtime_.worldToScreen(world));
    frame();
}

void Harness::pressOn(const std::string& name) {
    pressAt(object(name).transform().position());
}

void Harness::dragTo(rt::Vec3 world, int steps) {
    const rt::Vec3 from = pointer_;
    // Starts at i = 1 because the pointer is already at the starting point; the last step lands on
    // the target.
    for (int i = 1; i <= steps; ++i)
        moveTo(rt::lerp(from, world, static_cast<float>(i) / static_cast<float>(steps)));
}

void Harness::release() {
    releaseAt(pointer_);
}

void Harness::click(const std::string& name) {
    // Read once, so the release hits the pressed point even if the object moves during the frame
    // between.
    const rt::Vec3 at = object(name).transform().position();
    pressAt(at);
    releaseAt(at);
}

void Harness::tapGateKey(rt::ParentalGate::Key key) {
    const rt::Vec2 centre = rt::ParentalGate::box(key).centre();
    const rt::Vec2 screen = runtime_.screenSize();
    // Scales from the gate's own layout to screen pixels: a key centred a quarter of the way
    // across kWidth is pressed a quarter of the way across the screen.
    const rt::Vec2 at{centre.x * screen.x / rt::ParentalGate::kWidth,
                      centre.y * screen.y / rt::ParentalGate::kHeight};
    runtime_.input().pointerDown(at);
    frame();
    runtime_.input().pointerUp(at);
    frame();
}

void Harness::passGate() {
    ASSERT_TRUE(gateUp()) << "no parental gate to pass";
    // Types the digits from left to right, so an answer of 42 is 4, then 2, then Enter.
    for (char c : std::to_string(runtime_.parentalGate().expectedAnswer()))
        tapGateKey(rt::ParentalGate::digit(c - '0'));
    tapGateKey(rt::ParentalGate::Key::Enter);
    EXPECT_FALSE(gateUp());
}

void Harness::back() {
    runtime_.input().backKey();
    frame();
}

rt::GameObject& Harness::object(const std::string& name) {
    // An active object wins over an inactive one of the same name.
    rt::GameObject* o = runtime_.find(name);
    if (!o) o = runtime_.findIncludingInactive(name);
    if (!o) {
        ADD_FAILURE() << "no object named '" << name << "' in scene " << runtime_.activeSceneName();
        // There is no object to return a reference to, so the whole test process ends here, not
        // just this test.
        std::abort();
    }
    return *o;
}

bool Harness::logged(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

int Harness::logCount(const std::string& line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace testing_support
