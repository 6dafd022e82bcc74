#pragma once
// Plays the particle effects of its object every time the object is shown (activated itself
// or with a parent): confetti that bursts as a panel pops up.
#include "runtime/Component.h"

class BurstOnShow : public rt::Component {
public:
    std::unique_ptr<Component> clone() const override;

protected:
    void onEnable() override;
};
