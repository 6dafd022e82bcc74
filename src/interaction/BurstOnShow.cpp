/*
 * Looks the effects up afresh at each enable, so none are cached.
 */
#include "interaction/BurstOnShow.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

void BurstOnShow::onEnable() {
    for (rt::ParticleSystem* effect : gameObject().getComponents<rt::ParticleSystem>())
        effect->play();
}
