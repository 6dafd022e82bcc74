#pragma once
// How the child's own dessert is eaten: the child hands it (or a spoonful of it) to the friend,
// who bites it. A bite takes a bite out of the part being eaten: its picture "<art>" becomes
// "<art>_bite1", ..., "<art>_bite<bites>", and the bite after the last leaves nothing (the part
// is hidden). The toppings stuck on the part (ToppingBoard) go with the bites: those on the
// bitten-off top at each bite, the rest with the part.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "stages/desserts/DessertSteps.h"

namespace rt {
class Runtime;
}

namespace scenes::dessert {

// The picture a part shows after one more bite of `bites`, from the one it shows now; empty
// when that bite leaves nothing.
std::string bittenArt(const std::string& art, int bites);
// Takes one bite out of `part` (a UI image).
void takeBite(rt::GameObject& part, int bites);

// The friend's mouth, local to `space` (its parent's units): the friend's own mouth, or
// `fallback` in a scene without a friend.
rt::Vec3 mouthIn(rt::Runtime& rt, const rt::GameObject& space, rt::Vec3 fallback);

// A thing carried to the friend (with a canvas of its own) draws in front of the friend on its
// way, and with the dessert again once it is back.
void setInFrontOfFriend(rt::GameObject& carried, bool inFront);

// One mouthful. `carried` (the dessert, or a spoon) travels from `rest` so that its point
// `bitePoint` (local to `carried`) is at the friend's mouth, the friend opening its mouth on
// the way; there the friend chews and `bite` runs (the bite taken out); then `carried` goes
// back to `rest`; it is in front of the friend meanwhile. With a `lift`, it is first lifted that
// far (out of its stand) and put back the same way. Positions are local to `carried`'s parent.
DessertSteps::Show feed(rt::GameObject& carried, rt::Vec3 rest, rt::Vec3 bitePoint,
                        std::function<void()> bite, rt::Vec3 mouthFallback, float lift = 0);

}  // namespace scenes::dessert
