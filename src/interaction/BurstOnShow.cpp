#include "interaction/BurstOnShow.h"

#include "runtime/GameObject.h"
#include "runtime/ParticleSystem.h"

void BurstOnShow::onEnable() {
    for (rt::ParticleSystem* effect : gameObject().getComponents<rt::ParticleSystem>())
        effect->play();
}
