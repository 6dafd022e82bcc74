/*
 * Packs timing and target scale into one argument set that serves both directions; toTransform
 * only picks the call.
 */
#include "interaction/EndPointScaler.h"

#include "interaction/PropTween.h"

void EndPointScaler::start() {
    rt::TweenArgs args = prop_tween::timing(time, delay, EaseType, loopType);
    args.set("x", EndPoint.x).set("y", EndPoint.y);
    if (toTransform == ToTransform::ScaleFrom)
        rt::named::scaleFrom(gameObject(), args);
    else
        rt::named::scaleTo(gameObject(), args);
}
