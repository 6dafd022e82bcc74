/*
 * Carries out the small actions from which kitchen steps are built. Each helper looks its object
 * up at the moment it runs and skips the action when the object or component is missing. Work that
 * must wait runs as a routine on the component passed as owner, after the call has returned.
 */
#include "minigames/CookingSteps.h"

#include <string>

#include "audio/SoundManager_Own.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "interaction/Drag.h"

namespace cooking {
namespace {

// An object that lacks the component is logged here with its field and kind; a missing object is
// left to the lookup above it.
template <class T>
T* part(const Object& object, const char* field, const char* kind) {
    rt::GameObject* o = rt::need(object, field);
    if (!o) return nullptr;
    T* c = o->getComponent<T>();
    if (!c) o->world().log().info(std::string("missing reference: ") + field + " " + kind);
    return c;
}

SoundManager_Own* board() {
    return rt::need(SoundManager_Own::Instance, "SoundManager_Own.Instance");
}

}  // namespace

void show(const Object& object, const char* field) {
    if (rt::GameObject* o = rt::need(object, field)) o->setActive(true);
}

void hide(const Object& object, const char* field) {
    if (rt::GameObject* o = rt::need(object, field)) o->setActive(false);
}

void setNextInteractable(const Object& next, bool interactable, const char* field) {
    if (auto* b = part<rt::Button>(next, field, "button")) b->interactable = interactable;
}

void enableCollider(const Object& object, const char* field) {
    if (auto* c = part<rt::BoxCollider2D>(object, field, "box collider")) c->setEnabled(true);
}

void enableDrag(const Object& object, const char* field) {
    if (auto* d = part<Drag>(object, field, "drag")) d->setEnabled(true);
}

void boardBurstAtFinger() {
    if (SoundManager_Own* b = board()) b->collision2();
}

void boardStopSound() {
    if (SoundManager_Own* b = board()) b->stop_frying();
}

void logStep(rt::Component& owner, int step) {
    owner.log().info(std::to_string(step));
}

void afterStepPause(rt::Component& owner, std::function<void()> step) {
    owner.startRoutine(kStepPause, rt::TimeKind::Scaled, std::move(step));
}

// The lights and the fire change at once, the smoke and `warm` after the wait. The smoke's field
// name is captured as a bare pointer, so its text must outlive the wait, as a string literal does.
void lightBurner(rt::Component& owner, const Burner& burner, std::function<void()> warm) {
    hide(burner.off, burner.offField);
    show(burner.fire, burner.fireField);
    show(burner.on, burner.onField);
    // The routine holds handles, not the caller's fields: it may outlive this call's frame.
    owner.startRoutine(kBurnerWarmUp, rt::TimeKind::Scaled,
                       [smoke = burner.smoke, field = burner.smokeField, warm = std::move(warm)] {
                           show(smoke, field);
                           // Calling an empty std::function throws, so a burner with nothing to
                           // warm needs this test.
                           if (warm) warm();
                       });
}

}  // namespace cooking
