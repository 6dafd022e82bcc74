/*
 * Counts down delayed named operations and routine continuations on behalf of components. New
 * timers wait in incoming_; advance moves them to active_, runs the ones that are due and then
 * erases the finished ones. Cancelling only sets a flag, so the lists keep their shape while a
 * callback runs. The owner is resolved again on each pass, and a timer whose component is gone is
 * dropped without running.
 */
#include "runtime/Timers.h"

#include <algorithm>

#include "runtime/GameObject.h"

namespace rt {
namespace {
constexpr double kTimeEpsilon = 1e-6;
}

void Timers::invoke(Component& owner, std::string_view operation, float seconds) {
    Timer t;
    t.owner = owner.ref();
    t.operation = std::string(operation);
    t.remaining = std::max(0.f, seconds);
    incoming_.push_back(std::move(t));
}

void Timers::cancel(const Component& owner, std::string_view operation) {
    for (auto* list : {&active_, &incoming_})
        for (Timer& t : *list)
            if (t.owner == owner.ref() && !t.routine && t.operation == operation) t.cancelled = true;
}

bool Timers::pending(const Component& owner, std::string_view operation) const {
    for (const auto* list : {&active_, &incoming_})
        for (const Timer& t : *list)
            if (!t.cancelled && t.owner == owner.ref() && !t.routine && t.operation == operation)
                return true;
    return false;
}

void Timers::startRoutine(Component& owner, float seconds, TimeKind kind,
                          std::function<void()> then) {
    Timer t;
    t.owner = owner.ref();
    t.routine = std::move(then);
    // A non-empty routine is what marks a timer as a routine, so an empty function becomes one
    // that does nothing; otherwise advance would call an operation with an empty name.
    if (!t.routine) t.routine = [] {};
    t.remaining = std::max(0.f, seconds);
    t.kind = kind;
    incoming_.push_back(std::move(t));
}

int Timers::pendingCount() const {
    int n = 0;
    for (const auto* list : {&active_, &incoming_})
        for (const Timer& t : *list) n += t.cancelled ? 0 : 1;
    return n;
}

void Timers::advance(float scaled, float real) {
    for (Timer& t : incoming_) active_.push_back(std::move(t));
    incoming_.clear();
    // Callbacks add to incoming_, so a timer started by one waits for the next advance, even with
    // zero delay, and t stays valid meanwhile.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Timer& t = active_[i];
        if (t.cancelled) continue;
        auto* owner = static_cast<Component*>(detail::resolve(t.owner));
        if (!owner) {
            t.cancelled = true;
            continue;
        }
        if (t.routine && !owner->gameObject().activeInHierarchy()) {
            t.cancelled = true;  // a routine ends when its object is switched off
            continue;
        }
        t.remaining -= t.kind == TimeKind::Real ? real : scaled;
        if (t.remaining > kTimeEpsilon) continue;
        // Marked before the call, so pending no longer counts this timer inside its own callback.
        // With 0.5 s set and steps of 0.2, the remainders are 0.3, 0.1 and -0.1: the third pass
        // fires.
        t.cancelled = true;
        if (t.routine) {
            auto then = std::move(t.routine);
            t.routine = nullptr;
            then();
        } else {
            const std::string name = std::move(t.operation);
            owner->callOperation(name);
        }
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const Timer& t) { return t.cancelled; }),
                  active_.end());
}

void Timers::clear() {
    active_.clear();
    incoming_.clear();
}

}  // namespace rt
