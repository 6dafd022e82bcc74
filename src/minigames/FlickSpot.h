#pragma once
// A thing flipped over by a flick (the bread in the pan): press on it and throw the finger
// upwards, `rise` world units within `withinSeconds`, and it flips while the finger moves.
// Small hands flick badly, so a tap does it too (a press let go within `tapSlop` world units
// of where it began), and so does a short drag upwards at any speed, let go `dragRise` world
// units or more above the press and more up than sideways. It jumps up, turns over in the air
// and lands showing `reveal` instead of `conceal`; `onFlip` plays as it leaves and touch
// `touch` of the task is done as it lands. A sideways stroke or a pull downwards does nothing.
// It takes a finger only once the task's earlier touches are done.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "minigames/CookingTask.h"

class FlickSpot : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    using Object = rt::Handle<rt::GameObject>;

    rt::Handle<CookingTask> task;
    int touch = 0;
    float rise = 0.8f;
    float withinSeconds = 0.5f;
    float tapSlop = 0.2f;
    float dragRise = 0.4f;
    float jumpHeight = 160;  // local units of the jump
    Object reveal;
    Object conceal;
    std::function<void()> onFlip;

    bool flipped() const { return flipped_; }

    static constexpr float kFlipSeconds = 0.6f;

protected:
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerDrag(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    void flip();

    bool down_ = false;
    bool flipped_ = false;
    rt::Vec3 pressAt_{};    // where the finger went down
    rt::Vec3 flickFrom_{};  // where the flick being timed began
    double pressTime_ = 0;
};
