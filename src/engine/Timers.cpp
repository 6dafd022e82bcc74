/*
 * Holds waits in two lists: new ones are appended to incoming_, and advance() moves them to
 * active_ before counting down, so a call scheduled while others fire does not grow the vector
 * being walked. Cancelling only sets a flag; advance() erases flagged timers at its end, which
 * keeps the indices in due_ valid during the pass. Owners are kept as references and resolved at
 * each use, so the timer of a destroyed component is dropped, not fired.
 */
#include "engine/Timers.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/PlayerCause.h"

namespace rt {
namespace {
// A wait this close to zero counts as run out, so rounding in the summed steps does not cost
// another frame.
constexpr double kTimeEpsilon = 1e-6;
}

void Timers::invoke(Component& owner, std::string_view operation, float seconds) {
    Timer t;
    t.owner = owner.ref();
    t.operation = std::string(operation);
    // A negative delay becomes 0 and falls due in the next pass.
    t.remaining = std::max(0.f, seconds);
    // Recorded now because advance() restores this cause around the call when it fires.
    t.byPlayer = player_cause::active();
    incoming_.push_back(std::move(t));
}

void Timers::cancel(const Component& owner, std::string_view operation) {
    for (auto* list : {&active_, &incoming_})
        for (Timer& t : *list)
            if (t.owner == owner.ref() && !t.routine && t.operation == operation)
                t.cancelled = true;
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
    // A non-empty function is what marks a timer as a routine; left empty, it would be fired as a
    // named call with an empty name.
    if (!t.routine) t.routine = [] {};
    t.remaining = std::max(0.f, seconds);
    t.kind = kind;
    t.byPlayer = player_cause::active();
    incoming_.push_back(std::move(t));
}

int Timers::pendingCount() const {
    int n = 0;
    for (const auto* list : {&active_, &incoming_})
        for (const Timer& t : *list) n += t.cancelled ? 0 : 1;
    return n;
}

bool Timers::playerStartedPending() const {
    for (const auto* list : {&active_, &incoming_})
        for (const Timer& t : *list) {
            if (t.cancelled || !t.byPlayer) continue;
            const auto* owner = static_cast<const Component*>(detail::resolve(t.owner));
            if (!owner) continue;
            // The flag is read from the topmost ancestor, so components deep inside a kept
            // hierarchy are passed over too.
            const Transform* root = &owner->gameObject().transform();
            while (root->parent()) root = root->parent();
            if (!root->gameObject().keptAcrossLoads()) return true;
        }
    return false;
}

bool Timers::live(Timer& t) {
    auto* owner = static_cast<Component*>(detail::resolve(t.owner));
    if (!owner) {
        t.cancelled = true;
        return false;
    }
    // Named calls go on counting down while their object is inactive; only routines end.
    if (t.routine && !owner->gameObject().activeInHierarchy()) {
        t.cancelled = true;  // a routine ends when its object is switched off
        return false;
    }
    return true;
}

void Timers::advance(float scaled, float real) {
    for (Timer& t : incoming_) active_.push_back(std::move(t));
    incoming_.clear();
    // Count down first, then fire what fell due, the longest overdue first: a long frame
    // keeps the order in which the waits ended.
    due_.clear();
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Timer& t = active_[i];
        if (t.cancelled || !live(t)) continue;
        const double step = t.kind == TimeKind::Real ? real : scaled;
        t.remaining -= step;
        if (t.remaining > kTimeEpsilon) continue;
        // Where in this frame it fell due, 0 (its start) to 1 (its end), so scaled and real
        // waits compare on one clock.
        const double at = step > 0 ? 1 + t.remaining / step : 0;
        // With 0.03 s left and a step of 0.1 s, remaining becomes -0.07 and at is 0.3. The clamp
        // catches a wait accepted by the tolerance, whose at lies just above 1.
        due_.push_back({std::clamp(at, 0.0, 1.0), i});
    }
    // Ties fire in scheduling order, which the index stands for because active_ keeps it;
    // std::sort alone would not.
    std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
        return a.at != b.at ? a.at < b.at : a.index < b.index;
    });
    for (const Due& d : due_) {
        // An earlier call of this pass may have cancelled this one or ended its owner.
        Timer& t = active_[d.index];
        if (t.cancelled || !live(t)) continue;
        auto* owner = static_cast<Component*>(detail::resolve(t.owner));
        // Set before the call, so the timer no longer counts as pending while its own code runs.
        t.cancelled = true;
        const player_cause::Scope cause(t.byPlayer);
        if (t.routine) {
            // Moved to a local so that the running closure does not live in its record.
            auto then = std::move(t.routine);
            t.routine = nullptr;
            then();
        } else {
            const std::string name = std::move(t.operation);
            owner->callOperation(name);
        }
    }
    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [](const Timer& t) { return t.cancelled; }),
        active_.end());
}

void Timers::clear() {
    active_.clear();
    incoming_.clear();
}

}  // namespace rt
