/*
 * Claims a carried item on contact and finishes the touch only after a glide. The claim switches
 * off the item's drag and collider at once, so it cannot be picked up on the way. The sequence's
 * callback then swaps the objects and reports to the task.
 */
#include "minigames/DropSpot.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "interaction/Drag.h"

void DropSpot::onTriggerEnter2D(rt::BoxCollider2D& other) {
    rt::GameObject& item = other.gameObject();
    Drag* drag = item.getComponent<Drag>();
    if (!drag || !drag->isColide || item.name() != accepts) return;
    drag->isColide = false;  // taken over: the coming release does nothing
    drag->setEnabled(false);
    other.setEnabled(false);
    if (onDrop) onDrop();
    const rt::GameObject* to = landing.get();
    const rt::Vec3 spot = (to ? to->transform() : transform()).position();
    // The callback runs after the glide, so it keeps a handle it can test instead of the
    // reference.
    rt::Handle<rt::GameObject> thing(&item);
    rt::Sequence(gameObject())
        .move(item, spot, kSettleSeconds)
        .call([this, thing] {
            if (!keepItem)
                if (rt::GameObject* t = thing.get()) t->setActive(false);
            if (rt::GameObject* c = conceal.get()) c->setActive(false);
            if (rt::GameObject* r = reveal.get()) r->setActive(true);
            if (auto* t = rt::need(task, "DropSpot.task")) t->Done(touch);
        })
        .start();
}
