#pragma once
// The level of what is poured into a container: a vertically filled UI image on the same
// object rises while one of its pours plays (a pour is a flowing particle effect), up to that
// pour's mark, and takes on the pour's colour. It only watches: nothing is started or stopped.
#include <vector>

#include "engine/Copyable.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"

class PourLevel : public rt::Copyable<PourLevel> {
public:
    struct Pour {
        rt::Handle<rt::ParticleSystem> effect;
        rt::Color color;
        float upTo = 1;  // fill amount this pour stops at
    };
    std::vector<Pour> pours;
    float perSecond = 0.15f;  // fill amount gained per second of pouring

protected:
    void update() override;
};
