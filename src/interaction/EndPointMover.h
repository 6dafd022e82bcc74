#pragma once
// Starts one move of its object when it starts (at scene start, or when it is first enabled):
// to EndPoint (x and y; z is kept), or from EndPoint back to where the object stands. The
// tween lives on the object; removing the named tweens from the object leaves it where it is.
#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

class EndPointMover : public rt::Component {
public:
    enum class ToTransform { MoveTo = 0, MoveFrom = 1 };

    rt::Ease EaseType = rt::Ease::Linear;
    rt::LoopType loopType = rt::LoopType::None;
    ToTransform toTransform = ToTransform::MoveTo;
    rt::Vec3 EndPoint{};
    float time = 1;         // seconds
    float delay = 0;        // seconds
    bool playOnce = false;  // when set, the component starts nothing
    bool islocal = false;   // EndPoint in the parent's coordinates instead of the world's

protected:
    void start() override;
};
