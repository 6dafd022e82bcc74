#pragma once
// Starts one resize of its object when it starts (at scene start, or when it is first
// enabled): to EndPoint (x and y scale factors; z is kept), or from EndPoint back to the
// scale the object has. A disabled scaler does nothing.
#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

class EndPointScaler : public rt::Component {
public:
    enum class ToTransform { ScaleTo = 0, ScaleFrom = 1 };

    rt::Ease EaseType = rt::Ease::Linear;
    rt::LoopType loopType = rt::LoopType::None;
    ToTransform toTransform = ToTransform::ScaleTo;
    rt::Vec3 EndPoint{};
    float time = 1;   // seconds
    float delay = 0;  // seconds

protected:
    void start() override;
};
