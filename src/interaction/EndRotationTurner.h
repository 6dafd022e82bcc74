#pragma once
// Starts one turn of its object when it starts (at scene start, or when it is first enabled):
// to EndingRotation (world Euler angles in degrees), or from it back to the orientation the
// object has. The tween lives on the object until it ends, loops or is removed.
#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

class EndRotationTurner : public rt::Component {
public:
    enum class ToTransform { RotateTo = 0, RotateFrom = 1 };

    rt::Ease EaseType = rt::Ease::Linear;
    rt::LoopType loopType = rt::LoopType::None;
    ToTransform toTransform = ToTransform::RotateTo;
    rt::Vec3 EndingRotation{};
    float time = 1;   // seconds
    float delay = 0;  // seconds

protected:
    void start() override;
};
