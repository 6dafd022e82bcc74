#include "stages/desserts/ToppingBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/StageSound.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "interaction/Drag.h"

namespace {

constexpr float kStickSeconds = 0.25f;

// Within the round part itself (the ellipse in its box), so a topping never sticks to the
// empty corners beside a scoop.
bool inside(rt::Vec3 local, rt::Vec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    const float x = local.x / (size.x / 2);
    const float y = local.y / (size.y / 2);
    return x * x + y * y <= 1;
}

// Where parts overlap, the topping goes on the one the child sees there: the one drawn later
// among siblings (or listed later).
bool drawnOver(const rt::GameObject& a, const rt::GameObject& b) {
    if (a.transform().parent() != b.transform().parent()) return true;
    return a.transform().siblingIndex() > b.transform().siblingIndex();
}

}  // namespace

void ToppingBoard::start() {
    lastAt_.assign(sources.size(), {});
    for (std::size_t i = 0; i < sources.size(); ++i) {
        rt::GameObject* thing =
            rt::need(sources[i].thing, "ToppingBoard.sources[" + std::to_string(i) + "].thing");
        if (!thing) continue;
        auto* drag = thing->getComponent<Drag>();
        if (!drag) {
            log().info("missing reference: ToppingBoard.sources[" + std::to_string(i) + "] Drag");
            continue;
        }
        const rt::Handle<ToppingBoard> self(this);
        const rt::Handle<rt::GameObject> carried(thing);
        const auto remember = [self, carried, i] {
            ToppingBoard* b = self.get();
            rt::GameObject* t = carried.get();
            if (b && t && i < b->lastAt_.size()) b->lastAt_[i] = t->transform().position();
        };
        drag->ActionDownEvent.subscribe(remember);
        drag->ActionMoveEvent.subscribe(remember);
        // Back on the tray where it stands, also when it was picked up while the tray slid in.
        const rt::Vec3 home = thing->transform().localPosition();
        drag->ActionUpEvent.subscribe([self, carried, home, i] {
            if (rt::GameObject* t = carried.get()) t->transform().setLocalPosition(home);
            if (ToppingBoard* b = self.get(); b && i < b->lastAt_.size()) b->drop(i, b->lastAt_[i]);
        });
    }
}

// Once something is on the dessert the drag hint stays hidden, also when its step is offered
// after the first topping was put on.
void ToppingBoard::update() {
    if (stuck_ == 0) return;
    if (rt::GameObject* h = dragHint.get(); h && h->activeSelf()) h->setActive(false);
}

rt::GameObject* ToppingBoard::drop(std::size_t source, rt::Vec3 world) {
    if (source >= sources.size() || stuck_ >= maxToppings) return nullptr;
    const Part* on = nullptr;
    rt::Vec3 local{};
    for (const Part& p : parts)
        if (rt::GameObject* part = p.part.get(); part && part->activeInHierarchy()) {
            const rt::Vec3 at = part->transform().inverseTransformPoint(world);
            if (inside(at, p.size) && (!on || drawnOver(*part, *on->part.get())))
                on = &p, local = at;
        }
    if (!on) return nullptr;
    local.y = std::max(local.y, on->lowest);
    rt::GameObject* part = on->part.get();
    const Source& s = sources[source];
    rt::GameObject& topping = gameObject().world().createObject(
        part->name() + "Topping" + std::to_string(stuck_ + 1), part);
    topping.transform().setLocalPosition({local.x, local.y, 0});
    auto& picture = topping.addComponent<rt::Image>();
    picture.sprite = {s.art};
    picture.size = s.size;
    picture.raycastTarget = false;
    // A little squash as it lands.
    topping.transform().setLocalScale({1.3f, 0.7f, 1});
    rt::tween::scale(topping, {1, 1, 1}, kStickSeconds).ease(rt::Ease::OutBack);
    stage_sound::play("jump");
    if (++stuck_ == 1) {
        if (rt::GameObject* w = wayOn.get()) w->setActive(true);
        if (rt::GameObject* h = dragHint.get()) h->setActive(false);
    }
    return &topping;
}
