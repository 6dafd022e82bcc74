/*
 * Compares the touching object's exact name with `from` and plays the effect on a match; an empty
 * effect handle plays nothing.
 */
#include "interaction/ContactBurst.h"

#include "runtime/BoxCollider2D.h"
#include "runtime/GameObject.h"

std::unique_ptr<rt::Component> ContactBurst::clone() const {
    auto copy = std::make_unique<ContactBurst>();
    copy->from = from;
    copy->effect = effect;
    return copy;
}

void ContactBurst::onTriggerEnter2D(rt::BoxCollider2D& other) {
    if (other.gameObject().name() != from) return;
    if (rt::ParticleSystem* e = effect.get()) e->play();
}
