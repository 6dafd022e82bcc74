#pragma once
// What the prop tween components (EndPointMover, EndRotationTurner, EndPointScaler) share:
// the timing arguments they hand to the named tween facility.
#include "engine/Easing.h"
#include "engine/NamedTweens.h"
#include "engine/Tweens.h"

namespace prop_tween {

inline rt::TweenArgs timing(float time, float delay, rt::Ease ease, rt::LoopType loop) {
    return rt::TweenArgs{{"time", time}, {"easetype", ease}, {"delay", delay}, {"looptype", loop}};
}

}  // namespace prop_tween
