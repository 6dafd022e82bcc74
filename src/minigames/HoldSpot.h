#pragma once
// A thing pressed flat by holding a finger on it (dough under a palm, a lime squeezed): while
// the finger stays down on it, it spreads from its rest scale towards `spread` (times the rest
// scale); each of its `presses` portions of `seconds` held in all shows its next look
// (looks[k] after k portions, looks[0] at start), plays `onPress` and tells the task that
// touch `firstTouch + k - 1` is done. A finger may lift and press again: the holding adds up.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "minigames/CookingTask.h"

class HoldSpot : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    using Object = rt::Handle<rt::GameObject>;

    rt::Handle<CookingTask> task;
    int firstTouch = 0;
    int presses = 1;
    float seconds = 1.2f;  // held in all, over every portion
    rt::Vec3 spread{1, 1, 1};
    std::vector<Object> looks;
    std::function<void()> onPress;

    float held() const { return held_; }

protected:
    void awake() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;
    void update() override;

private:
    bool down_ = false;
    float held_ = 0;
    int portions_ = 0;
    rt::Vec3 restScale_{1, 1, 1};
};
