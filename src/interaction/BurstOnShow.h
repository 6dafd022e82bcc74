#pragma once
// Plays the particle effects of its object every time the object is shown (activated itself
// or with a parent): confetti that bursts as a panel pops up.
#include "engine/Copyable.h"

class BurstOnShow : public rt::Copyable<BurstOnShow> {
public:
protected:
    void onEnable() override;
};
