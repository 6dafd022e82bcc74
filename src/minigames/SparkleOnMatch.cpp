/*
 * Polls the card until its collider is gone, then starts the particle systems on this object and
 * stops looking.
 */
#include "minigames/SparkleOnMatch.h"

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

void SparkleOnMatch::update() {
    if (played_) return;
    const rt::GameObject* c = card.get();
    if (!c || c->getComponent<rt::BoxCollider2D>()) return;
    played_ = true;
    for (rt::ParticleSystem* effect : gameObject().getComponents<rt::ParticleSystem>())
        effect->play();
}

std::unique_ptr<rt::Component> SparkleOnMatch::clone() const {
    // played_ is not copied, so a clone can still play.
    auto c = std::make_unique<SparkleOnMatch>();
    c->card = card;
    return c;
}
