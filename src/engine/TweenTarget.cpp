/*
 * Gives tweens one way to read and write differing properties: a table of getter and setter pairs,
 * indexed by property, with every value carried as a Vec3. accepts() has to hold for a target
 * before read() or apply() is used on it, since the accessors cast without checking. apply() works
 * out the eased value, fills in the axes the tween does not drive from the target's present value,
 * and writes the result.
 */
#include "engine/TweenTarget.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"

namespace rt::tween_target {
namespace {

// One accessor per property, typed by the kind of target it runs on. Targets are checked
// against the kind once, when a tween starts (accepts()), so the casts below are safe.
struct Accessor {
    Vec3 (*get)(Entity&);
    void (*set)(Entity&, Vec3);
};

Transform& tf(Entity& e) {
    return static_cast<GameObject&>(e).transform();
}
Vec3 scalar(float v) {
    return {v, 0, 0};
}

// Relies on Volume being the last enumerator; a property placed after it would index past the
// table.
constexpr std::size_t kProperties = static_cast<std::size_t>(TweenProperty::Volume) + 1;

const std::array<Accessor, kProperties>& accessors() {
    // The entries must stand in the order of the enumerators, because of() uses the enumerator's
    // number as the index. LocalJump shares the local position accessors; its hop is added in
    // apply().
    static const std::array<Accessor, kProperties> table{{
        // Position
        {[](Entity& e) { return tf(e).position(); },
         [](Entity& e, Vec3 v) { tf(e).setPosition(v); }},
        // LocalPosition
        {[](Entity& e) { return tf(e).localPosition(); },
         [](Entity& e, Vec3 v) { tf(e).setLocalPosition(v); }},
        // Rotation
        {[](Entity& e) { return tf(e).eulerAngles(); },
         [](Entity& e, Vec3 v) { tf(e).setEulerAngles(v); }},
        // LocalRotation
        {[](Entity& e) { return tf(e).localEulerAngles(); },
         [](Entity& e, Vec3 v) { tf(e).setLocalEulerAngles(v); }},
        // LocalScale
        {[](Entity& e) { return tf(e).localScale(); },
         [](Entity& e, Vec3 v) { tf(e).setLocalScale(v); }},
        // LocalJump
        {[](Entity& e) { return tf(e).localPosition(); },
         [](Entity& e, Vec3 v) { tf(e).setLocalPosition(v); }},
        // ImageFill
        {[](Entity& e) { return scalar(static_cast<Image&>(e).fillAmount()); },
         [](Entity& e, Vec3 v) { static_cast<Image&>(e).setFillAmount(v.x); }},
        // ImageAlpha
        {[](Entity& e) { return scalar(static_cast<Image&>(e).color.a); },
         [](Entity& e, Vec3 v) { static_cast<Image&>(e).color.a = v.x; }},
        // SpriteAlpha
        {[](Entity& e) { return scalar(static_cast<SpriteRenderer&>(e).color.a); },
         [](Entity& e, Vec3 v) { static_cast<SpriteRenderer&>(e).color.a = v.x; }},
        // TextAlpha
        {[](Entity& e) { return scalar(static_cast<Text&>(e).color.a); },
         [](Entity& e, Vec3 v) { static_cast<Text&>(e).color.a = v.x; }},
        // Volume
        {[](Entity& e) { return scalar(static_cast<AudioSource&>(e).volume()); },
         [](Entity& e, Vec3 v) { static_cast<AudioSource&>(e).setVolume(v.x); }},
    }};
    return table;
}

const Accessor& of(TweenProperty p) {
    return accessors()[static_cast<std::size_t>(p)];
}

// Holds only while the transform properties come first in the enumeration, up to and including
// LocalJump.
bool isTransform(TweenProperty p) {
    return p <= TweenProperty::LocalJump;
}

// Brings a difference into -180 to 180: 270 becomes -90 and -350 becomes 10. An exact half turn
// keeps its sign.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace

bool accepts(Entity& target, TweenProperty p) {
    switch (p) {
        case TweenProperty::ImageFill:
        case TweenProperty::ImageAlpha:
            return dynamic_cast<Image*>(&target) != nullptr;
        case TweenProperty::SpriteAlpha:
            return dynamic_cast<SpriteRenderer*>(&target) != nullptr;
        case TweenProperty::TextAlpha:
            return dynamic_cast<Text*>(&target) != nullptr;
        case TweenProperty::Volume:
            return dynamic_cast<AudioSource*>(&target) != nullptr;
        default:
            // The isTransform test refuses a property that has no case above, where the GameObject
            // check alone could accept it.
            return isTransform(p) && dynamic_cast<GameObject*>(&target) != nullptr;
    }
}

Vec3 read(Entity& target, TweenProperty p) {
    return of(p).get(target);
}

void apply(Entity& target, const Tweens::Setup& setup, Vec3 from, Ease curve, float t) {
    const float e = ease(curve, t);
    const Vec3 to = setup.to;
    Vec3 v;
    switch (setup.property) {
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation:
            // The end value is written as given, not wrapped. A turn from 0 to 270 runs backwards
            // through -45 at half way and then lands on 270, not on the equivalent -90.
            if (t >= 1) {
                v = to;
            } else if (t <= 0) {
                v = from;
            } else {
                v = {from.x + wrapDegrees(to.x - from.x) * e,
                     from.y + wrapDegrees(to.y - from.y) * e,
                     from.z + wrapDegrees(to.z - from.z) * e};
            }
            break;
        case TweenProperty::LocalJump: {
            v = t >= 1 ? to : lerp(from, to, e);
            // At least one hop is made even if jumps is 0 or less, and the clamp keeps the count
            // in range if the eased value leaves 0 to 1.
            const float hops =
                static_cast<float>(std::max(1, setup.jumps)) * std::clamp(e, 0.f, 1.f);
            // s is the place within the current hop, and 4 * s * (1 - s) is a parabola that is 0
            // at both ends and 1 in the middle. With 2 jumps and e at 0.25, hops is 0.5 and the
            // target is at full height above the path.
            const float s = hops - std::floor(hops);
            if (t < 1) v.y += setup.jumpHeight * 4 * s * (1 - s);
            break;
        }
        default:
            // Tests t, not e, so both ends are exact whatever rounding the curve or the
            // interpolation brings.
            v = t >= 1 ? to : (t <= 0 ? from : lerp(from, to, e));
            break;
    }
    const Accessor& access = of(setup.property);
    // This lets an x tween and a y tween run on one object without overwriting each other. Scalar
    // properties skip it, as their setters use only x.
    if (isTransform(setup.property) && setup.axes != axis::All) {
        // Only the asked axes change; the others keep their value of this moment.
        Vec3 cur = access.get(target);
        if (setup.axes & axis::X) cur.x = v.x;
        if (setup.axes & axis::Y) cur.y = v.y;
        if (setup.axes & axis::Z) cur.z = v.z;
        v = cur;
    }
    access.set(target, v);
}

}  // namespace rt::tween_target
