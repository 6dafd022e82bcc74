#pragma once
// Reading the chocolate cone's scene references from its steps, and building its chains of
// steps on them: a missing reference is one log line naming the field, and the step that
// needs it is skipped. A skipped tween becomes a wait of the same length, so the steps after
// it keep their time and still run.
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "runtime/Math.h"
#include "runtime/Runtime.h"
#include "runtime/Sequence.h"

namespace cone_steps {

using Object = rt::Handle<rt::GameObject>;

inline rt::GameObject* object(const Object& handle, const std::string& field) {
    return rt::need(handle, "ChocolateCone." + field);
}

// The component T on the referenced object; logs the object or the component when missing.
template <class T>
T* component(const Object& handle, const std::string& field, const char* kind) {
    rt::GameObject* o = object(handle, field);
    if (!o) return nullptr;
    T* c = o->template getComponent<T>();
    if (!c) rt::Runtime::get().log().info("missing reference: ChocolateCone." + field + " " + kind);
    return c;
}

inline void setActive(const Object& handle, bool active, const std::string& field) {
    if (rt::GameObject* o = object(handle, field)) o->setActive(active);
}

// A chain of steps owned by the cone's object (it ends with it).
class Chain {
public:
    explicit Chain(rt::GameObject& owner) : sequence_(owner) {}

    // A move along some world axes (rt::axis bits) to `to`.
    Chain& move(const Object& target, const std::string& field, std::uint8_t axes, rt::Vec3 to,
                float seconds);
    Chain& localMoveX(const Object& target, const std::string& field, float x, float seconds);
    Chain& fill(const Object& target, const std::string& field, float amount, float seconds);
    Chain& scale(const Object& target, const std::string& field, float uniform, float seconds);
    Chain& wait(float seconds);
    Chain& call(std::function<void()> action);
    void start() { sequence_.start(); }

private:
    Chain& tween(const Object& target, const std::string& field, rt::TweenProperty property,
                 std::uint8_t axes, rt::Vec3 to, float seconds);
    rt::Sequence sequence_;
};

}  // namespace cone_steps
