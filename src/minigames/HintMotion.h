#pragma once
// A hint hand that moves by a rule of its own in place of its glide (the HintHand on the same
// object shows the gesture `Path`): place() puts it where the rule has it after `time_` seconds
// of scaled time, counted from when the hand is shown.
#include "engine/Component.h"
#include "engine/Time.h"

class HintMotion : public rt::Component {
protected:
    void onEnable() override {
        time_ = 0;
        place();
    }
    void update() override {
        time_ += time().deltaTime;
        place();
    }
    virtual void place() = 0;

    float time_ = 0;
};
