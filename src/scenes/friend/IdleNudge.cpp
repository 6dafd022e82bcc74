/*
 * Counts scaled seconds in idle_ while a hint is ready and the pointer is up, first replaying the
 * hint and then making the friend point. update() refreshes the hint list, asks waiting() for the
 * current hint and restarts the count when it differs from last_.
 */
#include "scenes/friend/IdleNudge.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "interaction/HintHand.h"
#include "scenes/friend/Friend.h"

namespace {

constexpr float kScanEvery = 0.5f;  // seconds between looks for the scene's other hints

}  // namespace

void IdleNudge::start() {
    if (greets) scenes::kit::friendCue(runtime(), scenes::kit::FriendCue::Wave);
    scan();
}

void IdleNudge::scan() {
    others_.clear();
    // Hands are left out because waiting() asks for the current one first.
    for (IdleHint* h : world().findObjectsOfType<IdleHint>())
        if (!dynamic_cast<HintHand*>(h)) others_.emplace_back(h);
}

IdleHint* IdleNudge::waiting() const {
    if (HintHand* hand = HintHand::current(world())) return hand;
    for (const rt::Handle<IdleHint>& h : others_)
        if (IdleHint* o = h.get(); o && o->isActiveAndEnabled() && o->ready()) return o;
    return nullptr;
}

void IdleNudge::update() {
    const float dt = time().deltaTime;
    if ((scanIn_ -= dt) <= 0) {
        scanIn_ = kScanEvery;
        scan();
    }
    const rt::Input& input = world().input();
    IdleHint* hint = waiting();
    // A new hint is a new step: the wait for it starts now.
    if (input.pointerHeld() || input.pointerWentDown() || !hint || hint != last_.get()) {
        idle_ = 0;
        last_ = hint;
        return;
    }
    const float before = idle_;
    idle_ += dt;
    // True only in the frame that crosses the mark: 7.99 to 8.01 nudges, 8.01 to 8.03 does not.
    if (before < kHintAfter && idle_ >= kHintAfter) hint->nudge();
    if (idle_ >= kPointAfter && !hint->nudging()) {
        scenes::kit::friendPointAt(runtime(), hint->pointAt());
        ++points_;
        idle_ = 0;
    }
}
