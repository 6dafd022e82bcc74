/*
 * Turns a player's gestures into a queue of small events and feeds them to the runtime's input as
 * frames go by. tap, drag, trace and hold queue a complete gesture at once, and pump, called
 * before each frame, sends what is due. With the pointer that is one event a frame; by keys, pump
 * runs on through events that need no key until one uses up the frame. Durations are turned into
 * frames at 60 a second, and places stay in world coordinates until they are sent.
 */
#include "autoplay/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"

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
    // The edges count as inside. Both axes are tested on the point a gesture would really aim at,
    // so an object partly in view passes only if its centre is.
    if (!(at.x >= 0 && at.y >= 0 && at.x <= screen.x && at.y <= screen.y)) return false;
    // A button decides alone, even if the object also has a collider. aimAt prefers them in the
    // same order, so the point tested belongs to the component asked here.
    if (const auto* b = object->getComponent<rt::Button>()) return b->enabled() && b->interactable;
    if (const auto* c = object->getComponent<rt::BoxCollider2D>()) return c->enabled();
    return false;
}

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

// A plain tap becomes FocusOn, Enter down, Enter up, LetGo, Idle. LetGo takes no frame when the
// press left nothing held, so the same sequence serves buttons and things that are carried.
void Actions::keysGesture(std::string_view name, const std::vector<rt::Vec3>& points,
                          int holdFrames) {
    // Only the name is stored, as a copy: the object is looked up again on each frame of the
    // search, and the caller's view may be gone by then.
    queue_.push_back({Kind::FocusOn, {}, std::string(name)});
    pushKey(rt::GameKey::Enter);
    for (const rt::Vec3& p : points) push(Kind::CarryTo, p);
    for (int i = 0; i < holdFrames; ++i) push(Kind::Idle);
    push(Kind::LetGo);
    push(Kind::Idle);
}

void Actions::tap(std::string_view name) {
    const rt::GameObject* object = shown(name);
    // Nothing is queued for a missing object, so busy() stays false and the player can choose
    // again on the next frame.
    if (!object) return;
    if (byKeys_) return keysGesture(name, {}, 0);
    const rt::Vec3 at = aimAt(*object);
    push(Kind::Down, at);
    push(Kind::Move, at);  // a short, still touch
    push(Kind::Move, at);
    push(Kind::Up, at);
    // Leaves one frame without input after the release, so the game can react before the next
    // gesture begins.
    push(Kind::Idle);
}

void Actions::drag(std::string_view name, rt::Vec3 to, float seconds) {
    const rt::GameObject* object = shown(name);
    if (!object) return;
    if (byKeys_) return keysGesture(name, {to}, 0);
    const rt::Vec3 from = aimAt(*object);
    push(Kind::Down, from);
    push(Kind::Move, from);
    // The default 0.8 s gives 48 moves. At least two are made, so even a drag of no duration
    // passes through a midpoint.
    const int steps = std::max(2, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 1; i <= steps; ++i)
        push(Kind::Move, rt::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    // Rests one frame on the target before letting go.
    push(Kind::Move, to);
    push(Kind::Up, to);
    push(Kind::Idle);
}

void Actions::trace(std::string_view name, const std::vector<rt::Vec3>& points, float seconds,
                    float holdSeconds) {
    const rt::GameObject* object = shown(name);
    // An empty list has to leave here, because the time is divided by the number of points below.
    if (!object || points.empty()) return;
    // The time for the path is not used by keys, where the arrow steps set the pace; only the hold
    // at the end is kept.
    if (byKeys_) return keysGesture(name, points, static_cast<int>(std::lround(holdSeconds * 60)));
    rt::Vec3 from = aimAt(*object);
    push(Kind::Down, from);
    push(Kind::Move, from);
    const int legs = static_cast<int>(points.size());
    // Each leg gets an equal share whatever its length: 1 s over 4 points is 60 / 4 = 15 moves a
    // leg. With the minimum of two, 100 points take 200 moves, longer than the second asked for.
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
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    if (byKeys_) return keysGesture(name, {}, frames);
    const rt::Vec3 at = aimAt(*object);
    push(Kind::Down, at);
    for (int i = 0; i < frames; ++i) push(Kind::Move, at);
    push(Kind::Up, at);
    push(Kind::Idle);
}

void Actions::back() {
    push(Kind::Back);
    push(Kind::Idle);
}

void Actions::wait(float seconds) {
    // At least one frame, so the queue is busy after even the shortest wait.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60)));
    for (int i = 0; i < frames; ++i) push(Kind::Idle);
}

void Actions::cancel() {
    queue_.clear();
    if (byKeys_) {
        // Clearing the queue also dropped the LetGo, so Enter is pressed here to put the held
        // thing down. Down and up go together because no later event will release the key.
        if (runtime_.keyboard().holding()) {
            runtime_.input().keyDown(rt::GameKey::Enter);
            runtime_.input().keyUp(rt::GameKey::Enter);
        }
        return;
    }
    // The queued Up is gone as well; without this the press would carry on into whatever comes
    // next.
    if (runtime_.input().pointerHeld())
        runtime_.input().pointerUp(runtime_.input().pointerPosition());
}

// Tab or back-tab, the shorter way round, until the named object has the focus.
bool Actions::moveFocusTo(const Event& e) {
    rt::Input& input = runtime_.input();
    const rt::KeyboardFocus& keys = runtime_.keyboard();
    const rt::GameObject* target = shown(e.name);
    const std::vector<rt::GameObject*> order = keys.order(runtime_);
    const auto at = std::find(order.begin(), order.end(), target);
    // The count rises only while the target is in the tab order, and gives up after 240 frames, 4
    // s at 60 a second.
    if (!target || at == order.end() || ++focusTries_ > 240) {
        // Gone or out of reach: the gesture is dropped and the player looks again.
        focusTries_ = 0;
        // The whole gesture goes, or its Enter would press whatever has the focus instead. The
        // Idle then uses up this frame, since returning false makes pump go on to it.
        queue_.clear();
        push(Kind::Idle);
        return false;
    }
    if (keys.shown() && keys.focused() == target) {
        focusTries_ = 0;
        return false;
    }
    queue_.push_front(e);  // again next frame
    const auto now = std::find(order.begin(), order.end(), keys.focused());
    const auto n = static_cast<long>(order.size());
    // Steps forward to the target, wrapping round the end. In an order of 10, from 8 to 1 is -7,
    // which becomes 3, so Tab; from 1 to 8 is 7, more than half, so back-tab. A focus outside the
    // order counts as one step forward.
    const long forward = now == order.end() ? 1 : ((at - now) % n + n) % n;
    const rt::GameKey k = keys.shown() && forward > n / 2 ? rt::GameKey::BackTab : rt::GameKey::Tab;
    input.keyDown(k);
    input.keyUp(k);
    return true;
}

// An arrow key at a time, until the held thing is over the event's place.
bool Actions::carryByKeys(const Event& e) {
    rt::Input& input = runtime_.input();
    const rt::KeyboardFocus& keys = runtime_.keyboard();
    if (!keys.holding()) return false;
    const rt::Vec2 to = runtime_.worldToScreen(e.world);
    const rt::Vec2 from = keys.heldAt();
    // Half an arrow step either side makes a band one step wide, so steps of that size cannot jump
    // to and fro across the target. Sideways distance is closed first, then up and down.
    const float half = runtime_.screenSize().y * rt::KeyboardFocus::kStep / 2;
    rt::GameKey k;
    if (from.x < to.x - half)
        k = rt::GameKey::Right;
    else if (from.x > to.x + half)
        k = rt::GameKey::Left;
    else if (from.y < to.y - half)
        k = rt::GameKey::Down;
    else if (from.y > to.y + half)
        k = rt::GameKey::Up;
    else
        return false;
    queue_.push_front(e);
    input.keyDown(k);
    input.keyUp(k);
    return true;
}

bool Actions::pumpKeys(const Event& e) {
    rt::Input& input = runtime_.input();
    const rt::KeyboardFocus& keys = runtime_.keyboard();
    switch (e.kind) {
        case Kind::FocusOn:
            return moveFocusTo(e);
        case Kind::KeyDown:
            input.keyDown(e.key);
            return true;
        case Kind::KeyUp:
            input.keyUp(e.key);
            return true;
        case Kind::LetGo:
            if (!keys.holding()) return false;
            input.keyDown(rt::GameKey::Enter);
            // Put at the front so that Enter comes up on the next frame, before anything else
            // queued. It is added only when Enter really went down.
            queue_.push_front({Kind::KeyUp, {}, {}, rt::GameKey::Enter});
            return true;
        case Kind::CarryTo:
            return carryByKeys(e);
        case Kind::Back:
            input.backKey();
            return true;
        case Kind::Idle:
            return true;
        default:
            return true;  // no pointer by keys
    }
}

void Actions::pump() {
    if (byKeys_) {
        while (!queue_.empty()) {
            // A copy, because the handlers push to the queue or clear it while still reading the
            // event.
            const Event e = queue_.front();
            queue_.pop_front();
            if (pumpKeys(e)) return;
        }
        return;
    }
    if (queue_.empty()) return;
    const Event e = queue_.front();
    queue_.pop_front();
    rt::Input& input = runtime_.input();
    // Converted when sent and not when queued, so the point follows the camera if it moves during
    // a gesture.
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
        default:
            break;
    }
}

}  // namespace autoplay
