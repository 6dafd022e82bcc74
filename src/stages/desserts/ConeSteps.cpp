/*
 * Turns each kind of step into an entry of one rt::Sequence, in the order of the calls. The named
 * steps only choose property, axes and end value; tween resolves the reference and adds either the
 * tween or a wait. Each returns the chain, so calls can be strung together.
 */
#include "stages/desserts/ConeSteps.h"

#include "runtime/Image.h"

namespace cone_steps {

Chain& Chain::tween(const Object& target, const std::string& field, rt::TweenProperty property,
                    std::uint8_t axes, rt::Vec3 to, float seconds) {
    rt::Entity* entity = object(target, field);
    // A fill acts on the Image component and not on its object, so the target is swapped here. An
    // object without an Image leaves `entity` null and takes the wait below.
    if (entity && property == rt::TweenProperty::ImageFill)
        entity = component<rt::Image>(target, field, "image");
    if (!entity) return wait(seconds);
    rt::Tweens::Setup setup;
    setup.target = entity->ref();
    setup.property = property;
    setup.axes = axes;
    setup.to = to;
    setup.duration = seconds;
    sequence_.tween(setup);
    return *this;
}

Chain& Chain::move(const Object& target, const std::string& field, std::uint8_t axes, rt::Vec3 to,
                   float seconds) {
    return tween(target, field, rt::TweenProperty::Position, axes, to, seconds);
}

Chain& Chain::localMoveX(const Object& target, const std::string& field, float x, float seconds) {
    return tween(target, field, rt::TweenProperty::LocalPosition, rt::axis::X, {x, 0, 0}, seconds);
}

// A fill is a single number, so it travels in x alone.
Chain& Chain::fill(const Object& target, const std::string& field, float amount, float seconds) {
    return tween(target, field, rt::TweenProperty::ImageFill, rt::axis::X, {amount, 0, 0}, seconds);
}

Chain& Chain::scale(const Object& target, const std::string& field, float uniform, float seconds) {
    return tween(target, field, rt::TweenProperty::LocalScale, rt::axis::All,
                 {uniform, uniform, uniform}, seconds);
}

Chain& Chain::wait(float seconds) {
    sequence_.wait(seconds);
    return *this;
}

Chain& Chain::call(std::function<void()> action) {
    sequence_.call(std::move(action));
    return *this;
}

}  // namespace cone_steps
