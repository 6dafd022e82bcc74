#pragma once
// A thing a kitchen step asks to be tapped `taps` times: each tap gives it a little squash,
// plays its sound, shows its next look (looks[k] after k taps; looks[0] is the look at start)
// and tells its task that touch `firstTouch + k` is done. After the last tap it takes no more
// presses and swaps `conceal` for `reveal`.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "minigames/CookingTask.h"

class TapSpot : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    using Object = rt::Handle<rt::GameObject>;

    rt::Handle<CookingTask> task;
    int firstTouch = 0;
    int taps = 1;
    std::vector<Object> looks;
    Object reveal;
    Object conceal;
    std::function<void()> onTap;

    int tapsTaken() const { return taken_; }

protected:
    void awake() override;
    void onPointerDown(const rt::PointerEvent& event) override;

private:
    int taken_ = 0;
    rt::Vec3 restScale_{1, 1, 1};
    rt::SequenceHandle squash_;
};
