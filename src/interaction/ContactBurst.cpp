/*
 * Compares the touching object's exact name and does nothing when the effect handle is empty.
 */
#include "interaction/ContactBurst.h"

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"

void ContactBurst::onTriggerEnter2D(rt::BoxCollider2D& other) {
    if (other.gameObject().name() != from) return;
    if (rt::ParticleSystem* e = effect.get()) e->play();
}
