/*
 * Turns gestures into a queue of single pointer or key events and feeds them to the runtime's
 * input, one for each call of pump(). The gesture methods only add to the queue; the game sees
 * nothing until the driver pumps. Targets are looked up by name and aimed at when the gesture is
 * queued, so an object that moves afterwards is not followed.
 */
#include "autoplay/Actions.h"

#include <algorithm>
#include <cmath>

#include "runtime/BoxCollider2D.h"
#include "runtime/Button.h"

namespace autoplay {

rt::GameObject* Actions::shown(std::string_view name) const {
    return runtime_.find(name);
}

bool Actions::canPress(std::string_view name) const {
    const rt::GameObject* object = shown(name);
    if (!object || !object->activeInHierarchy()) return false;
    // A finger reaches only what is in the picture: not a tray still sliding in, nor one that
    // has slid away.
    const rt::Vec2 at = runtime_.worldToScreen(aimAt(*object));
    const rt::Vec2 screen = runtime_.screenSize();
    if (!(at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y)) return false;
    // A button settles the question by itself: when it is disabled, a collider on the same object
    // does not make it pressable.
    if (const auto* b = object->getComponent<rt::Button>()) return b->enabled() && b->interactable;
    if (const auto* c = object->getComponent<rt::BoxCollider2D>()) return c->enabled();
    return false;
}

// Looks for a button before a collider, in the same order as canPress(), so the point tested there
// is the point pressed.
rt::Vec3 Actions::aimAt(const rt::GameObject& object) const {
    if (const auto* b = object.getComponent<rt::Button>()) {
        const rt::Rect r = b->hitBounds();
        return {r.center.x, r.center.y, 0};
    }
    if (const auto* c = object.getComponent<rt::BoxCollider2D>()) {
        const rt::Rect r = c->worldBounds();
        return {r.center.x, r.center.y, 0};
    }
    return object.transform().position();
}

// When the object is not found nothing is queued and busy() stays as it was. The closing Idle
// gives the game one frame after the release before the next gesture.
void Actions::tap(std::string_view name) {
    const rt::GameObject* object = shown(name);
    if (!object) return;
    const rt::Vec3 at = aimAt(*object);
    push(Kind::Down, at);
    push(Kind::Move, at);  // a short, still touch
    push(Kind::Move, at);
    push(Kind::Up, at);
    push(Kind::Idle);
}

void Actions::drag(std::string_view name, rt::Vec3 to, float seconds) {
    const rt::GameObject* object = shown(name);
    if (!object) return;
    const rt::Vec3 from = aimAt(*object);
    push(Kind::Down, from);
    push(Kind::Move, from);
    // Seconds become events at 60 a second, one for each frame: the default 0.8 s gives 48 moves.
    // At least two are made, however short the time.
    const int steps = std::max(2, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 1; i <= steps; ++i)
        push(Kind::Move, rt::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    push(Kind::Move, to);
    push(Kind::Up, to);
    push(Kind::Idle);
}

void Actions::trace(std::string_view name, const std::vector<rt::Vec3>& points, float seconds,
                    float holdSeconds) {
    const rt::GameObject* object = shown(name);
    if (!object || points.empty()) return;
    rt::Vec3 from = aimAt(*object);
    push(Kind::Down, from);
    push(Kind::Move, from);
    const int legs = static_cast<int>(points.size());
    // The time is shared equally between the legs, whatever their length, and rounded down: 1 s
    // over 7 points is 60 / 7 = 8 moves a leg, 56 in all. The test for empty points above also
    // prevents a division by zero here.
    const int steps = std::max(2, static_cast<int>(std::lround(seconds * 60)) / legs);
    for (const rt::Vec3& to : points) {
        for (int i = 1; i <= steps; ++i)
            push(Kind::Move, rt::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        from = to;
    }
    const int still = static_cast<int>(std::lround(holdSeconds * 60));
    for (int i = 0; i < still; ++i) push(Kind::Move, from);
    push(Kind::Up, from);
    push(Kind::Idle);
}

void Actions::hold(std::string_view name, float seconds) {
    const rt::GameObject* object = shown(name);
    if (!object) return;
    const rt::Vec3 at = aimAt(*object);
    push(Kind::Down, at);
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 0; i < frames; ++i) push(Kind::Move, at);
    push(Kind::Up, at);
    push(Kind::Idle);
}

void Actions::back() {
    push(Kind::Back);
    push(Kind::Idle);
}

void Actions::wait(float seconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 0; i < frames; ++i) push(Kind::Idle);
}

// The release goes straight to the input, because clearing the queue has thrown away the Up that
// would have ended the gesture.
void Actions::cancel() {
    queue_.clear();
    if (runtime_.input().pointerHeld())
        runtime_.input().pointerUp(runtime_.input().pointerPosition());
}

// World points are converted to the screen only now, so a camera that moved since the gesture was
// queued is taken into account.
void Actions::pump() {
    if (queue_.empty()) return;
    const Event e = queue_.front();
    queue_.pop_front();
    rt::Input& input = runtime_.input();
    const rt::Vec2 screen = runtime_.worldToScreen(e.world);
    switch (e.kind) {
        case Kind::Down:
            input.pointerDown(screen);
            break;
        case Kind::Move:
            input.pointerMove(screen);
            break;
        case Kind::Up:
            input.pointerUp(screen);
            break;
        case Kind::Back:
            input.backKey();
            break;
        case Kind::Idle:
            break;
    }
}

}  // namespace autoplay
