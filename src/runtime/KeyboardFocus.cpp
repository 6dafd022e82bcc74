/*
 * Turns keys into pointer presses on the scene's pressable objects. order() works out afresh which
 * objects a tap can reach, key() checks the focus against that list, and pressDown, carryStep and
 * release append Down, Move and Up at heldAt_. A press spans several calls: holding_ means a Down
 * has gone out without its Up, carrying_ that an object captured it. The caller has to deliver the
 * presses before passing the next key, because pressUp reads the input's captured object to tell a
 * carry from a click.
 */
#include "runtime/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "runtime/Runtime.h"

namespace rt {
namespace {

// The area a press on `o` aims at, in the world; false when it has none.
bool pressableArea(const GameObject& o, Rect& area) {
    // An object whose button is disabled or not interactable can still qualify through its
    // collider below.
    if (const Button* b = o.getComponent<Button>(); b && b->enabled() && b->interactable) {
        area = b->hitBounds();
        return true;
    }
    const BoxCollider2D* c = o.getComponent<BoxCollider2D>();
    if (!c || !c->enabled()) return false;
    for (const auto& k : o.components())
        if (k->alive() && k->enabled() && k->takesAFinger()) {
            area = c->worldBounds();
            return true;
        }
    return false;
}

Rect onScreen(const Runtime& rt, const Rect& world) {
    const Vec2 a = rt.worldToScreen({world.left(), world.top(), 0});
    const Vec2 b = rt.worldToScreen({world.right(), world.bottom(), 0});
    // Centre and half extents; fabs keeps the extents positive whichever way the screen axes run
    // against the world's.
    return {{(a.x + b.x) / 2, (a.y + b.y) / 2},
            {std::fabs(b.x - a.x) / 2, std::fabs(b.y - a.y) / 2}};
}

}  // namespace

std::vector<GameObject*> KeyboardFocus::order(const Runtime& rt) const {
    struct Item {
        GameObject* object;
        Vec2 at;
    };
    std::vector<Item> items;
    const Vec2 screen = rt.screenSize();
    const auto consider = [&](GameObject& o) {
        // An object with both a button and a collider turns up in both searches below but is
        // listed once.
        for (const Item& i : items)
            if (i.object == &o) return;
        Rect area;
        if (!pressableArea(o, area)) return;
        const Vec2 at = onScreen(rt, area).center;
        // Has to come before targetAt, which pulls outside points to the picture's edge and could
        // report a hit for something off screen.
        if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return;
        if (rt.targetAt(at) != &o) return;  // covered: a tap there would not reach it
        items.push_back({&o, at});
    };
    for (Button* b : rt.findObjectsOfType<Button>()) consider(b->gameObject());
    for (BoxCollider2D* c : rt.findObjectsOfType<BoxCollider2D>()) consider(c->gameObject());
    // Rows first: things whose middles are within a row's height of the row's first thing.
    const float row = screen.y * 0.08f;
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.at.y < b.at.y; });
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < items.size();) {
        // Measured from the row's first item, not from the neighbour, so a staircase of items
        // cannot chain into one row. On a screen 1000 high a row is 80: heights 100 and 150 share
        // one, 190 starts the next.
        std::size_t j = i + 1;  // a row holds at least its first thing
        while (j < items.size() && items[j].at.y - items[i].at.y < row) ++j;
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(i),
                         items.begin() + static_cast<std::ptrdiff_t>(j),
                         [](const Item& a, const Item& b) { return a.at.x < b.at.x; });
        for (std::size_t k = i; k < j; ++k) out.push_back(items[k].object);
        i = j;
    }
    return out;
}

// Does not ask whether the button or collider is still enabled, unlike pressableArea. The
// rectangle is empty when nothing is focused or the object has neither.
Rect KeyboardFocus::ring(const Runtime& rt) const {
    const GameObject* o = focused_.get();
    Rect area;
    if (!o) return {};
    if (const Button* b = o->getComponent<Button>())
        area = b->hitBounds();
    else if (const BoxCollider2D* c = o->getComponent<BoxCollider2D>())
        area = c->worldBounds();
    else
        return {};
    return onScreen(rt, area);
}

void KeyboardFocus::reset() {
    focused_.reset();
    shown_ = false;
    holding_ = false;
    carrying_ = false;
    swallowUp_ = false;
}

void KeyboardFocus::move(const Runtime& rt, int by) {
    const std::vector<GameObject*> things = order(rt);
    if (things.empty()) {
        focused_.reset();
        return;
    }
    const auto n = static_cast<int>(things.size());
    const auto it = std::find(things.begin(), things.end(), focused_.get());
    // With the focus not in the list, a step forward starts at -1 and lands on the first item, a
    // step back starts at n and lands on the last.
    int at = it == things.end() ? (by > 0 ? -1 : n) : static_cast<int>(it - things.begin());
    // The remainder of a negative number is negative, hence the added n: from 0 one back among 3
    // gives -1, then 2.
    at = ((at + by) % n + n) % n;
    focused_ = things[static_cast<std::size_t>(at)];
}

void KeyboardFocus::release(std::vector<Press>& out) {
    if (!holding_) return;
    holding_ = false;
    carrying_ = false;
    out.push_back({PressKind::Up, heldAt_});
}

void KeyboardFocus::pressUp(Runtime& rt, std::vector<Press>& out) {
    // The key-up after a carried object was let go ends here, since release() has already cleared
    // holding_.
    if (!holding_) return;
    if (swallowUp_) {
        swallowUp_ = false;
        return;
    }
    // A thing that takes a finger took the press: it stays picked up. A button clicks now.
    if (rt.input().capturedObject())
        carrying_ = true;
    else
        release(out);
}

void KeyboardFocus::pressDown(const Runtime& rt, std::vector<Press>& out) {
    if (holding_) {
        release(out);
        swallowUp_ = true;
        return;
    }
    GameObject* o = focused_.get();
    if (!o) return;
    holding_ = true;
    carrying_ = false;
    swallowUp_ = false;
    // The point is fixed here; later moves and the release start from it, even if the object
    // itself has moved on.
    heldAt_ = ring(rt).center;
    out.push_back({PressKind::Down, heldAt_});
}

void KeyboardFocus::carryStep(const Runtime& rt, GameKey key, std::vector<Press>& out) {
    const float step = rt.screenSize().y * kStep;
    const Vec2 screen = rt.screenSize();
    Vec2 to = heldAt_;
    if (key == GameKey::Left) to.x -= step;
    if (key == GameKey::Right) to.x += step;
    if (key == GameKey::Up) to.y -= step;
    if (key == GameKey::Down) to.y += step;
    // With a screen 1000 high a step is 40 pixels in either direction; from x 20, Left would reach
    // -20 and stops at 0.
    heldAt_ = {std::clamp(to.x, 0.f, screen.x), std::clamp(to.y, 0.f, screen.y)};
    out.push_back({PressKind::Move, heldAt_});
}

void KeyboardFocus::key(Runtime& rt, GameKey key, bool down, std::vector<Press>& out) {
    const bool press = key == GameKey::Enter || key == GameKey::Space;
    if (!down) {
        if (press) pressUp(rt, out);
        return;
    }
    const bool wasShown = shown_;
    shown_ = true;
    // A focus that has gone (taken by the game, covered, hidden) starts over at the first.
    if (!holding_) {
        // Skipped while holding: a carried object may no longer be reachable by a tap at its
        // middle, and the focus must stay on it.
        const std::vector<GameObject*> things = order(rt);
        if (std::find(things.begin(), things.end(), focused_.get()) == things.end())
            focused_ = things.empty() ? nullptr : things.front();
    }
    if (press) {
        pressDown(rt, out);
        return;
    }
    const bool arrow =
        key == GameKey::Left || key == GameKey::Right || key == GameKey::Up || key == GameKey::Down;
    if (arrow && carrying_) {
        carryStep(rt, key, out);
        return;
    }
    if (key == GameKey::Tab || key == GameKey::BackTab || arrow) {
        // Reached by Tab during a carry, or by Tab or an arrow while a button's key is still down:
        // the Up goes out before the focus moves.
        if (holding_) {
            release(out);
            swallowUp_ = false;
        }
        // The first key only shows the ring where it is.
        if (!wasShown && focused_.get()) return;
        const bool back = key == GameKey::BackTab || key == GameKey::Left || key == GameKey::Up;
        move(rt, back ? -1 : 1);
    }
}

}  // namespace rt
