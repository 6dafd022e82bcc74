/*
 * Builds the tween arguments from the fields once, at start; leaving z out is what keeps the
 * object's depth.
 */
#include "interaction/EndPointMover.h"

#include "interaction/PropTween.h"

void EndPointMover::start() {
    if (playOnce) return;
    rt::TweenArgs args = prop_tween::timing(time, delay, EaseType, loopType);
    args.set("x", EndPoint.x).set("y", EndPoint.y).set("islocal", islocal);
    if (toTransform == ToTransform::MoveFrom)
        rt::named::moveFrom(gameObject(), args);
    else
        rt::named::moveTo(gameObject(), args);
}
