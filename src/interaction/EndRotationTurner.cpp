/*
 * Hands all three angles to the tween, so an axis left at 0 in EndingRotation is a target of 0,
 * not "unchanged".
 */
#include "interaction/EndRotationTurner.h"

#include "interaction/PropTween.h"

void EndRotationTurner::start() {
    rt::TweenArgs args = prop_tween::timing(time, delay, EaseType, loopType);
    args.set("x", EndingRotation.x).set("y", EndingRotation.y).set("z", EndingRotation.z);
    if (toTransform == ToTransform::RotateFrom)
        rt::named::rotateFrom(gameObject(), args);
    else
        rt::named::rotateTo(gameObject(), args);
}
