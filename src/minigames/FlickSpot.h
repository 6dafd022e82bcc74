#pragma once
// A thing flipped over by a flick (the bread in the pan): press on it and throw the finger
// upwards, `rise` world units within `withinSeconds`. It jumps up, turns over in the air and
// lands showing `reveal` instead of `conceal`; `onFlip` plays as it leaves and touch `touch` of
// the task is done as it lands. A slow push or a sideways stroke does nothing. It takes a
// finger only once the task's earlier touches are done.
#include <functional>

#include "minigames/CookingTask.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "runtime/Math.h"

class FlickSpot : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

    rt::Handle<CookingTask> task;
    int touch = 0;
    float rise = 0.8f;
    float withinSeconds = 0.5f;
    float jumpHeight = 160;  // local units of the jump
    Object reveal;
    Object conceal;
    std::function<void()> onFlip;

    bool flipped() const { return flipped_; }

    static constexpr float kFlipSeconds = 0.6f;

protected:
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    bool down_ = false;
    bool flipped_ = false;
    rt::Vec3 pressAt_{};
    double pressTime_ = 0;
};
