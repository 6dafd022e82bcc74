#pragma once
// Pieces of the two kitchen scenes: the frame every kitchen scene has (camera, settings panel,
// effects board, the next button, the return to the main menu at the flow's end), the
// lights of a burner, and the plays of a step: things to carry onto a spot and things to tap,
// each touch with its hint hand, counted by the step panel's task.
#include <functional>
#include <string>
#include <vector>

#include "audio/SoundManager_Own.h"
#include "minigames/CookingTask.h"
#include "minigames/DropSpot.h"
#include "minigames/TapSpot.h"
#include "scenes/Kit.h"

namespace scenes::cooking_kit {

struct Frame {
    rt::GameObject* hud;   // the scene's own canvas for its buttons and lights
    rt::GameObject* next;  // the next button ("next"), hidden at start
};
// The next button has no handler yet: the controller binds its own once it exists.
Frame addFrame(rt::Runtime& rt, const std::string& background);

// An operation of the board in use, resolved when it runs.
std::function<void()> board(void (SoundManager_Own::*op)());
// Several handlers, run in order.
std::function<void()> all(std::vector<std::function<void()>> handlers);

// A light of the heads-up display: grey for "off", glowing orange for "on".
rt::GameObject& lamp(rt::Runtime& rt, rt::GameObject& hud, const std::string& name, rt::Vec3 at,
                     bool on, bool shown);

// A step panel (its own canvas) with its task; `next` is shown when the task is done.
struct Step {
    rt::GameObject* panel;
    CookingTask* task;
};
Step step(rt::Runtime& rt, const std::string& name, int order, bool shown, rt::GameObject& next);

// A thing a child carries: a picture with a collider and a drag that glides back when let go
// elsewhere. `ready` false: neither takes a finger until something switches them on.
rt::GameObject& carried(rt::Runtime& rt, rt::GameObject& parent, kit::PropDef def,
                        bool ready = true);

// Touch `touch` of the step's task: `thing` carried onto `spot`; the hand glides from the thing
// to the spot.
struct Drop {
    const rt::GameObject& thing;
    rt::GameObject& spot;
    int touch;
    std::function<void()> sound = nullptr;
    rt::GameObject* reveal = nullptr;
    rt::GameObject* conceal = nullptr;
    rt::GameObject* landing = nullptr;
    bool keepThing = false;
    float hintDelay = 0;
};
DropSpot& drop(rt::Runtime& rt, const Step& step, const Drop& d);

// Touches `firstTouch` on: `thing` tapped `looks.size() - 1` times, showing its looks in turn;
// the hand taps on it.
struct Taps {
    rt::GameObject& thing;
    int firstTouch;
    std::vector<rt::GameObject*> looks;
    std::function<void()> sound = nullptr;
    rt::Vec2 collider{};
};
TapSpot& taps(rt::Runtime& rt, const Step& step, const Taps& t);

// A touch done by a button (a knob): the hand taps on it. Its handler is the caller's.
void buttonTouch(rt::Runtime& rt, const Step& step, rt::GameObject& button, int touch,
                 float hintDelay = 0);

// A picture that shows up once something is done (hidden at start).
rt::GameObject& later(rt::Runtime& rt, rt::GameObject& parent, kit::PropDef def);

}  // namespace scenes::cooking_kit
