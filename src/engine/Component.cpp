/*
 * Gives components access to their world's services and keeps the enable hooks and named
 * operations in order. Services are reached through the owning object, so they need a component
 * that is already attached. Delayed calls and routines are handed to the world's timers, while the
 * operations they name are stored here on the component.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Timers.h"
#include "engine/World.h"

namespace rt {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
Runtime& Component::runtime() const {
    return owner_->runtime();
}
World& Component::world() const {
    return owner_->world();
}
Log& Component::log() const {
    return world().log();
}
const Time& Component::time() const {
    return world().time();
}
Tweens& Component::tweens() const {
    return world().tweens();
}
Timers& Component::timers() const {
    return world().timers();
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    // Setting the same value again does nothing, so the hooks run only on a real change.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!alive()) return;
    if (enabled) {
        // Before awake, or on an inactive object, only the flag changes and onEnable does not run
        // here.
        if (awoken_ && !enableHookDone_ && owner_->activeInHierarchy()) {
            // Set before the hook runs, so that an onEnable which disables its own component still
            // gets the matching onDisable.
            enableHookDone_ = true;
            onEnable();
        }
    } else if (enableHookDone_) {
        enableHookDone_ = false;
        onDisable();
    }
}

void Component::registerOperation(std::string name, std::function<void()> operation) {
    for (Operation& op : operations_)
        if (op.name == name) {
            // A name stays unique: registering it again replaces the operation, and callOperation
            // finds the newer one.
            op.run = std::move(operation);
            return;
        }
    operations_.push_back({std::move(name), std::move(operation)});
}

void Component::invoke(std::string_view name, float seconds) {
    world().timers().invoke(*this, name, seconds);
}

void Component::cancelInvoke(std::string_view name) {
    world().timers().cancel(*this, name);
}

bool Component::isInvoking(std::string_view name) const {
    return world().timers().pending(*this, name);
}

void Component::callOperation(std::string_view name) {
    auto it = std::find_if(operations_.begin(), operations_.end(),
                           [&](const Operation& op) { return op.name == name; });
    if (it == operations_.end()) {
        world().log().error("no operation named " + std::string(name) + " on " + owner_->name());
        return;
    }
    auto run = it->run;  // the operation may register others while it runs
    if (run) run();
}

void Component::startRoutine(float seconds, TimeKind kind, std::function<void()> then) {
    world().timers().startRoutine(*this, seconds, kind, std::move(then));
}

}  // namespace rt
