#pragma once
// The second tween facility: a tween started with named arguments that moves, turns or scales
// an object to or from a value, attached to the object until it ends or is removed.
//
// Arguments: "x", "y", "z" (only the axes named change), "time" (seconds, default 1), "delay"
// (seconds, default 0), "easetype" (default OutExpo), "looptype" (None, Loop or PingPong;
// looping tweens never end), "islocal" (parent space instead of world, default false).
// A from-tween puts the object at the named value at once and runs back to where it was.
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Easing.h"
#include "engine/Tweens.h"

namespace rt {

class GameObject;

class TweenArgs {
public:
    using Value = std::variant<float, bool, Ease, LoopType>;
    TweenArgs() = default;
    TweenArgs(std::initializer_list<std::pair<std::string, Value>> values) : values_(values) {}
    TweenArgs& set(std::string name, Value value);

    bool has(const std::string& name) const { return lookup(name) != nullptr; }
    float number(const std::string& name, float fallback) const;
    bool flag(const std::string& name, bool fallback) const;
    Ease easing(const std::string& name, Ease fallback) const;
    LoopType loop(const std::string& name, LoopType fallback) const;

private:
    const Value* lookup(const std::string& name) const;
    std::vector<std::pair<std::string, Value>> values_;
};

namespace named {
TweenHandle moveTo(GameObject& target, const TweenArgs& args);
TweenHandle moveFrom(GameObject& target, const TweenArgs& args);
TweenHandle rotateTo(GameObject& target, const TweenArgs& args);
TweenHandle rotateFrom(GameObject& target, const TweenArgs& args);
TweenHandle scaleTo(GameObject& target, const TweenArgs& args);
TweenHandle scaleFrom(GameObject& target, const TweenArgs& args);
// Removes every named tween from the object; it stays where it is at that moment.
int stop(GameObject& target);
// How many named tweens the object has running.
int count(const GameObject& target);
}  // namespace named

}  // namespace rt
