#pragma once
// Pieces of the two kitchen scenes: the frame every kitchen scene has (camera, settings panel,
// effects board, the next button, the return to the main menu at the flow's end), a burner's
// lights, fire, steam and knob, and the plays of a step: things to carry onto a spot and things to
// tap, each touch with its hint hand, counted by the step panel's task.
#include <functional>
#include <string>
#include <vector>

#include "audio/SoundManager_Own.h"
#include "minigames/CookingTask.h"
#include "minigames/DropSpot.h"
#include "minigames/FeedSpot.h"
#include "minigames/FlickSpot.h"
#include "minigames/HoldSpot.h"
#include "minigames/PourSpot.h"
#include "minigames/StirSpot.h"
#include "minigames/SwipeSpot.h"
#include "minigames/TapSpot.h"
#include "scenes/Kit.h"

namespace scenes::cooking_kit {

// The kitchen counter (canvas units): everything at rest stands on its top, the line below,
// or in something that stands there. A picture `height` tall stands on it at `x`.
constexpr float kCounterTop = -205;
constexpr rt::Vec3 onCounter(float x, float height) {
    return {x, kCounterTop + height / 2, 0};
}

// Something standing on the counter on its own board, dish or plate: the stand stays when the
// thing is picked up.
struct Stand {
    const char* art;
    rt::Vec2 size;
    float top;  // how high above the counter the stand holds things
};
constexpr Stand kBoard{.art = "kitchen/board", .size = {300, 66}, .top = 34};
constexpr Stand kDish{.art = "kitchen/egg_cup", .size = {150, 88}, .top = 40};
constexpr Stand kPlate{.art = "kitchen/plate", .size = {260, 80}, .top = 40};
// Puts `stand` on the counter at `x` (named `name` + "Stand") and answers where a thing
// `thingHeight` tall stands on it.
rt::Vec3 standOn(rt::Runtime& rt, rt::GameObject& panel, const Stand& stand, float x,
                 float thingHeight, const std::string& name);

struct Frame {
    rt::GameObject* hud;   // the scene's own canvas for its buttons and lights
    rt::GameObject* next;  // the next button ("next"), hidden at start
};
// The next button has no handler yet: the controller binds its own once it exists.
Frame addFrame(rt::Runtime& rt, const std::string& background);

// An operation of the board in use, resolved when it runs.
std::function<void()> board(void (SoundManager_Own::*op)());
// An effect of the board in use moved onto `at` (the middle of its picture or collider), then
// played by `op`: a burst on the food instead of the board's own place.
std::function<void()> burstOn(void (SoundManager_Own::*op)(),
                              SoundManager_Own::Effect SoundManager_Own::*effect,
                              rt::GameObject& at);
// Several handlers, run in order.
std::function<void()> all(std::vector<std::function<void()>> handlers);

// A light of the heads-up display: grey for "off", glowing orange for "on".
rt::GameObject& lamp(rt::Runtime& rt, rt::GameObject& hud, const std::string& name, rt::Vec3 at,
                     bool on, bool shown);
// A burner's fire (`name` + "Fire"): three flames (`name` + "Flame") side by side, `apart`
// apart, the middle one at `at`; shown or not.
rt::GameObject& fire(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                     float apart, bool shown);
// Steam `size` wide and high rising out of a pan or pot at `at`, gently going up and down.
rt::GameObject& steam(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                      float size, bool shown);
// A burner's knob on the oven's front: a button with no handler yet.
rt::GameObject& knob(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at);

// A step panel (its own canvas) with its task; `next` is shown when the task is done.
struct Step {
    rt::GameObject* panel;
    CookingTask* task;
};
Step step(rt::Runtime& rt, const std::string& name, int order, bool shown, rt::GameObject& next);
// The hint hands of a step panel draw above everything else in it, also above a thing the
// child has picked up and let go (which then draws last in its panel).
void handsOnTop(rt::GameObject& panel);
// The same in every step panel of the kitchen flow `flow` controls, in the flow's order.
template <class Flow>
void handsOnTop(const Flow& flow) {
    for (const auto& field : Flow::flowTable().panels)
        if (rt::GameObject* panel = (flow.*field.member).get()) handsOnTop(*panel);
}
// The step's success sparkles burst on `food` (what the step made).
void sparklesOn(const Step& step, rt::GameObject& food);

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

// Touch `touch`: the bowl stirred by circling a finger in it; the hand circles in the bowl.
struct Stir {
    rt::GameObject& bowl;  // with its collider
    int touch;
    rt::GameObject* spoon = nullptr;  // a child of the bowl, standing in it
    rt::GameObject* mix = nullptr;    // what the stirring makes
    rt::GameObject* conceal = nullptr;
    std::function<void()> sound = nullptr;
    float turns = 2;
};
StirSpot& stir(rt::Runtime& rt, const Step& step, const Stir& s);

// Touches `firstTouch` on: `thing` pressed flat by holding a finger on it, one touch per
// look after the first; the hand presses on it.
struct Hold {
    rt::GameObject& thing;
    int firstTouch;
    std::vector<rt::GameObject*> looks;
    rt::Vec3 spread{1, 1, 1};
    float seconds = 1.2f;
    std::function<void()> sound = nullptr;
    rt::Vec2 collider{};
};
HoldSpot& hold(rt::Runtime& rt, const Step& step, const Hold& h);

// Touches `firstTouch` on: `thing` cut by strokes across it, one touch per look after the
// first; the hand strokes across it.
struct Swipe {
    rt::GameObject& thing;
    int firstTouch;
    std::vector<rt::GameObject*> looks;
    std::function<void()> sound = nullptr;
    rt::Vec2 collider{};
    rt::GameObject* reveal = nullptr;
    rt::GameObject* conceal = nullptr;
};
SwipeSpot& swipe(rt::Runtime& rt, const Step& step, const Swipe& s);

// Touch `touch`: `thing` flipped over by a flick upwards; the hand flicks up from it.
struct Flick {
    rt::GameObject& thing;
    int touch;
    rt::GameObject* reveal = nullptr;
    rt::GameObject* conceal = nullptr;
    std::function<void()> sound = nullptr;
    rt::Vec2 collider{};
};
FlickSpot& flick(rt::Runtime& rt, const Step& step, const Flick& f);

// Touch `touch`: `bottle` (carried) held over `into` until it is poured; the hand carries it
// there and stays.
struct Pour {
    rt::GameObject& bottle;
    rt::GameObject& into;  // with its collider
    int touch;
    rt::GameObject* fill = nullptr;    // grows in `into`
    rt::GameObject* stream = nullptr;  // shown while pouring
    std::function<void()> sound = nullptr;
    float seconds = 1.0f;
    float hintDelay = 0;
};
PourSpot& pour(rt::Runtime& rt, const Step& step, const Pour& p);

// A stream of something poured from a bottle's spout at `at` (local to it): hidden.
rt::GameObject& stream(rt::Runtime& rt, rt::GameObject& bottle, rt::Color colour, rt::Vec3 at);

// Touches `firstTouch` on: the friend fed `dish` (carried), a bite at a time; the hand carries
// it to the friend's mouth. The mouth is a spot made here, where the friend's mouth is.
struct Feed {
    rt::GameObject& dish;
    int firstTouch;
    std::vector<rt::GameObject*> looks;  // looks[k] after k bites, or none (`sound` shows it)
    std::function<void()> sound = nullptr;
    int bites = 3;
};
FeedSpot& feed(rt::Runtime& rt, const Step& step, const Feed& f);

// Touch `touch`: one of `choices` tapped; the hand presses on each of them in turn.
void tourHint(rt::Runtime& rt, const Step& step, int touch,
              const std::vector<rt::GameObject*>& choices);

// The step's dish is eaten: once its last bite is taken the kitchen celebrates (and keeps the
// dish's sticker, "StoveDish" or "BoilingDish"), and next shows when that is over.
void celebrateWhenEaten(rt::Runtime& rt, const Step& step, const std::string& sticker);
// The friend opens its mouth (something to eat is coming) or chews it.
void friendOpensMouth(rt::Runtime& rt);
void friendChews(rt::Runtime& rt);

// Touch `touch`: something on a board (`name`, picture `art`) cut by a stroke across it; its
// halves jump into `into` and show there as pieces at `inside` (local to it).
void cutInto(rt::Runtime& rt, const Step& step, rt::GameObject& into, const std::string& name,
             const char* art, rt::Vec2 size, float x, rt::Vec3 inside, int touch,
             std::function<void()> sound);

// Keeps `thing` gently going up and down by `height` (canvas units) and back, every
// `seconds`, for ever: bubbles in boiling water, steam rising.
void bob(rt::GameObject& thing, float height, float seconds);

// A picture that shows up once something is done (hidden at start).
rt::GameObject& later(rt::Runtime& rt, rt::GameObject& parent, kit::PropDef def);

}  // namespace scenes::cooking_kit
