#pragma once
// Reading and writing the property a tween runs on. Shared by the tween list and sequences, so
// both move, turn, scale, fill and fade a target the same way.
#include "engine/Easing.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Tweens.h"

namespace rt::tween_target {

// Whether `target` is the kind of entity `property` runs on.
bool accepts(Entity& target, TweenProperty property);
// The property's value now (scalars in x). `target` must be the kind the property names: a
// GameObject for transform properties, an Image, SpriteRenderer, Text or AudioSource otherwise.
Vec3 read(Entity& target, TweenProperty property);
// Writes the value of `setup` at progress t in [0, 1] from `from`, eased by `curve`: exactly
// `setup.to` at t = 1. Rotations take the short way round; a local jump hops above the path.
void apply(Entity& target, const Tweens::Setup& setup, Vec3 from, Ease curve, float t);

}  // namespace rt::tween_target
