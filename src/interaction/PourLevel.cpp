/*
 * Raises the image's fill and blends its colour for each effect that is playing.
 */
#include "interaction/PourLevel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Time.h"

void PourLevel::update() {
    auto* level = gameObject().getComponent<rt::Image>();
    if (!level) return;
    const float dt = time().deltaTime;
    for (const Pour& pour : pours) {
        const rt::ParticleSystem* effect = pour.effect.get();
        if (!effect || !effect->isPlaying()) continue;
        level->setFillAmount(std::min(pour.upTo, level->fillAmount() + perSecond * dt));
        // The colour follows the pour, a little each frame.
        const float k = std::min(1.f, 2 * dt);
        // A frame of 0.02 s gives a k of 0.04, closing 4% of the remaining difference; the cap of
        // 1 keeps a long frame from overshooting.
        rt::Color& c = level->color;
        c.r += (pour.color.r - c.r) * k;
        c.g += (pour.color.g - c.g) * k;
        c.b += (pour.color.b - c.b) * k;
        c.a = 1;
    }
}
