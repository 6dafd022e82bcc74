/*
 * Starts tweens from a list of named arguments. The public functions differ only in the kind and
 * direction they hand to startNamed(), which reads the arguments through the typed getters of
 * TweenArgs, fills a setup and starts it in the current world. Each tween carries the Named
 * facility, by which stop() and count() pick it out.
 */
#include "engine/NamedTweens.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace rt {

// Appends without looking for an earlier entry of that name; lookup() searches from the back, so
// the newest one counts.
TweenArgs& TweenArgs::set(std::string name, Value value) {
    values_.emplace_back(std::move(name), value);
    return *this;
}

const TweenArgs::Value* TweenArgs::lookup(const std::string& name) const {
    // The last value given for a name wins.
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}

// A value stored under another type than float gives the fallback, just as a missing name does;
// the other getters treat their own types the same way.
float TweenArgs::number(const std::string& name, float fallback) const {
    const Value* v = lookup(name);
    if (!v) return fallback;
    if (const float* f = std::get_if<float>(v)) return *f;
    return fallback;
}

bool TweenArgs::flag(const std::string& name, bool fallback) const {
    const Value* v = lookup(name);
    if (const bool* b = v ? std::get_if<bool>(v) : nullptr) return *b;
    return fallback;
}

Ease TweenArgs::easing(const std::string& name, Ease fallback) const {
    const Value* v = lookup(name);
    if (const Ease* e = v ? std::get_if<Ease>(v) : nullptr) return *e;
    return fallback;
}

LoopType TweenArgs::loop(const std::string& name, LoopType fallback) const {
    const Value* v = lookup(name);
    if (const LoopType* l = v ? std::get_if<LoopType>(v) : nullptr) return *l;
    return fallback;
}

namespace named {
namespace {

enum class Kind { Move, Rotate, Scale };

// Ease, delay and loops are set through the handle once the tween has been started; the setup
// carries the rest.
TweenHandle startNamed(GameObject& target, const TweenArgs& args, Kind kind, bool from) {
    Tweens::Setup setup;
    setup.target = target.ref();
    setup.facility = TweenFacility::Named;
    setup.runBackFromEnd = from;
    const bool local = args.flag("islocal", false);
    switch (kind) {
        case Kind::Move:
            setup.property = local ? TweenProperty::LocalPosition : TweenProperty::Position;
            break;
        case Kind::Rotate:
            setup.property = local ? TweenProperty::LocalRotation : TweenProperty::Rotation;
            break;
        case Kind::Scale:
            // Scale has only a local property, so "islocal" makes no difference here.
            setup.property = TweenProperty::LocalScale;
            break;
    }
    // The mask tells a missing axis from one set to 0: with only "y" = 2, the target is (0, 2, 0)
    // but just the Y bit is set, so the zeros for x and z are not goals.
    setup.axes = 0;
    if (args.has("x")) setup.axes |= axis::X;
    if (args.has("y")) setup.axes |= axis::Y;
    if (args.has("z")) setup.axes |= axis::Z;
    setup.to = {args.number("x", 0), args.number("y", 0), args.number("z", 0)};
    setup.duration = args.number("time", 1);
    TweenHandle handle = World::get().tweens().start(setup);
    handle.ease(args.easing("easetype", Ease::OutExpo)).delay(args.number("delay", 0));
    const LoopType loop = args.loop("looptype", LoopType::None);
    // A count of -1 repeats without end, so such a tween runs until it is removed.
    if (loop != LoopType::None) handle.loops(-1, loop);
    return handle;
}

}  // namespace

TweenHandle moveTo(GameObject& t, const TweenArgs& a) {
    return startNamed(t, a, Kind::Move, false);
}
TweenHandle moveFrom(GameObject& t, const TweenArgs& a) {
    return startNamed(t, a, Kind::Move, true);
}
TweenHandle rotateTo(GameObject& t, const TweenArgs& a) {
    return startNamed(t, a, Kind::Rotate, false);
}
TweenHandle rotateFrom(GameObject& t, const TweenArgs& a) {
    return startNamed(t, a, Kind::Rotate, true);
}
TweenHandle scaleTo(GameObject& t, const TweenArgs& a) {
    return startNamed(t, a, Kind::Scale, false);
}
TweenHandle scaleFrom(GameObject& t, const TweenArgs& a) {
    return startNamed(t, a, Kind::Scale, true);
}
// Gives back the result of the kill call, which is limited to this facility.
int stop(GameObject& target) {
    return World::get().tweens().kill(target.ref(), TweenFacility::Named);
}
int count(const GameObject& target) {
    return World::get().tweens().runningCountFor(target.ref(), TweenFacility::Named);
}
}  // namespace named

}  // namespace rt
