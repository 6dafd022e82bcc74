/*
 * Counts bites of one dish and reports each as its own touch. The look and onBite change at
 * contact, while the task hears of the bite only once the dish has glided back. Drag and collider
 * stay off during the glide, so one carry gives one bite.
 */
#include "minigames/FeedSpot.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "interaction/Drag.h"
#include "minigames/Gesture.h"

void FeedSpot::onTriggerEnter2D(rt::BoxCollider2D& other) {
    rt::GameObject& dish = other.gameObject();
    Drag* drag = dish.getComponent<Drag>();
    if (!drag || !drag->isColide || dish.name() != accepts || taken_ >= bites) return;
    drag->isColide = false;  // taken over: the coming release does nothing
    drag->setEnabled(false);
    other.setEnabled(false);
    ++taken_;
    const auto k = static_cast<std::size_t>(taken_);
    // A dish with fewer looks than bites keeps its last look.
    if (k < looks.size()) gesture::swap(looks[k - 1], looks[k]);
    if (onBite) onBite();
    const bool last = taken_ == bites;
    // With firstTouch 2, the second bite gives 2 + 2 - 1 = touch 3.
    const int touchDone = firstTouch + taken_ - 1;
    rt::Handle<rt::GameObject> thing(&dish);
    rt::Handle<Drag> carry(drag);
    rt::Handle<rt::BoxCollider2D> box(&other);
    rt::Sequence(gameObject())
        .move(dish, drag->originalPosition, kBackSeconds)
        .call([this, thing, carry, box, last, touchDone] {
            if (last) {
                // The drag and collider stay off here, which leaves the finished dish out of play.
                if (rt::GameObject* t = thing.get()) t->setActive(false);
            } else {
                if (Drag* d = carry.get()) d->setEnabled(true);
                if (rt::BoxCollider2D* b = box.get()) b->setEnabled(true);
            }
            if (auto* t = rt::need(task, "FeedSpot.task")) t->Done(touchDone);
        })
        .start();
}
