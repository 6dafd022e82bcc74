#pragma once
// What the two kitchen controllers (the stove's and the boiling pots') do alike: show and hide
// the objects they are given, hold the next button while a step runs, fire the effects board's
// burst at the finger, wait out the pause before a step, and light a burner. Every reference
// is named by its field ("MainScript.OnM") so that a missing one is one log line and the part
// of the step that needs it is skipped.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace cooking {

using Object = rt::Handle<rt::GameObject>;

// Seconds (scaled) between a press of next and its step, and between a knob and the smoke.
constexpr float kStepPause = 0.7f;
constexpr float kBurnerWarmUp = 2.0f;

void show(const Object& object, const char* field);
void hide(const Object& object, const char* field);
// The next button's `interactable`; the only button the controllers touch.
void setNextInteractable(const Object& next, bool interactable, const char* field);
// Switches on the 2D box collider (or the drag component) of the referenced object.
void enableCollider(const Object& object, const char* field);
void enableDrag(const Object& object, const char* field);

// Through the board in use (SoundManager_Own::Instance); none is one log line.
void boardBurstAtFinger();  // collision2
void boardStopSound();      // stop_frying

// A step routine: `step` runs after the pause, on `owner`, unless it ends first.
// Logs the step reached, as a returning stove flow does ("5").
void logStep(rt::Component& owner, int step);

void afterStepPause(rt::Component& owner, std::function<void()> step);

// A burner's knob: hides its "off" light, shows its fire and its "on" light, and 2 s later
// shows its smoke and runs `warm` (what the heat makes ready). Each turn starts a routine.
struct Burner {
    const Object& off;
    const char* offField;
    const Object& fire;
    const char* fireField;
    const Object& on;
    const char* onField;
    const Object& smoke;
    const char* smokeField;
};
void lightBurner(rt::Component& owner, const Burner& burner, std::function<void()> warm);

}  // namespace cooking
