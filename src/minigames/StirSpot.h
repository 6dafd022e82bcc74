#pragma once
// A bowl (or pot) stirred by circling a finger in it: press on its collider and go round its
// centre. The spoon follows the finger inside the rim, the mix forms as it goes round (`mix`
// grows from a small lump to its full size while `conceal`, what was poured in, shrinks), and
// `onTurn` plays at every half turn. After `turns` times round (back and forth both count),
// `conceal` gives way to `mix` and touch `touch` of the task is done. It takes a finger only
// once the task's earlier touches are done (something is in the bowl).
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "minigames/CookingTask.h"

class StirSpot : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    using Object = rt::Handle<rt::GameObject>;

    rt::Handle<CookingTask> task;
    int touch = 0;
    float turns = 2;
    Object spoon;                // a child of this object, standing in the bowl
    Object mix;                  // what the stirring makes; hidden until the first half turn
    rt::Vec2 reach{1.2f, 0.5f};  // world units from the centre the spoon may go (x, y)
    Object conceal;              // what the stirring turns into the mix
    std::function<void()> onTurn;

    // 0 .. 1: how much of the stirring is done.
    float progress() const;
    bool stirred() const { return done_; }

protected:
    void awake() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerDrag(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    float angleOfFinger(rt::Vec3 finger) const;
    void moveSpoon(rt::Vec3 finger);  // under the finger (a world point), within reach
    void showProgress();

    bool stirring_ = false;
    bool done_ = false;
    float lastAngle_ = 0;
    float travelled_ = 0;  // radians gone round
    int halfTurns_ = 0;
    rt::Vec3 spoonRest_{};
    rt::SequenceHandle spoonGlide_;
    rt::Vec3 mixScale_{1, 1, 1};
    rt::Vec3 concealScale_{1, 1, 1};
};
