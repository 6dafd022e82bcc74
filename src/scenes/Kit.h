#pragma once
// The scene-building kit: a scene is a few tables of definitions and a loop.
//
//   const kit::PropDef shelf[] = {
//       {.name = "basket", .at = {-420, -180, 0}, .art = "tools/basket", .size = {260, 200},
//        .collider = {200, 160}},
//       {.name = "tub", .at = {380, -160, 0}, .art = "tools/wash_container", .size = {300, 220}},
//   };
//   for (const auto& def : shelf) kit::prop(rt, &panel, def);
//
// Two kinds of units: the main camera shows 15 x 10 world units centred on the origin, and
// everything on screen is laid out in canvas units, 1500 x 1000 across the screen. Every
// top-level object a scene shows is scaled by kCanvasScale, so local positions and sizes
// below it are canvas units while moves along world axes are world units.
//
// Every builder takes (runtime, parent, definition). Without a parent the object is a
// top-level object laid out in canvas units; with one, `at` is local to the parent. Pictures are
// asset names (assets/<art>.svg). Pictures are decoration unless asked to take presses, so they
// never hide a draggable object or a button from the pointer. Buttons for small fingers are at
// least ~110 canvas units across.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "interaction/HintHand.h"

namespace rt {
class Image;
class ParticleSystem;
class Runtime;
class Text;
struct EmitterSettings;
}  // namespace rt

namespace scenes::kit {

constexpr rt::Vec2 kScreen{1500, 1000};                      // canvas units
constexpr float kCanvasScale = 0.01f;                        // world units per canvas unit
constexpr float kCameraSize = kScreen.y * kCanvasScale / 2;  // half the height shown

// Makes `obj` a top-level object laid out in canvas units, with its origin at `at` (canvas
// units from the centre of the screen).
void placeOnScreen(rt::GameObject& obj, rt::Vec3 at = {});

// "Main Camera": the main camera, fitted to aspect 1.5 on scene start.
rt::GameObject& mainCamera(rt::Runtime& rt);
// A full-screen sprite at the back of everything.
rt::GameObject& background(rt::Runtime& rt, const std::string& sprite);
// A UI canvas on the "UI" sorting layer; higher orders draw (and take presses) above lower.
// Without a parent it is placed on screen in canvas units.
rt::GameObject& canvas(rt::Runtime& rt, const std::string& name, int order,
                       rt::GameObject* parent = nullptr);
// A full-screen dimming image that also takes every press aimed at what lies below it.
rt::Image& dimmer(rt::GameObject& panel);

struct PropDef {
    std::string name{};
    rt::Vec3 at{};
    std::string art{};  // empty: an object without a picture
    rt::Vec2 size{100, 100};
    rt::Color tint = rt::Color::white();
    float scale = 1;
    float turn = 0;             // degrees about z
    bool takesPresses = false;  // the picture catches presses aimed at what lies below it
    rt::Vec2 collider{};        // a trigger box of this size when not zero
    rt::Vec2 colliderOffset{};
    bool colliderEnabled = true;
    bool shown = true;    // active at scene start
    bool canvas = false;  // the prop gets its own canvas on the "Default" layer, at this order
    int canvasOrder = 0;
    bool worldSprite = false;  // a sprite renderer (world picture) instead of a UI image
    bool flipX = false;        // of a world sprite
};
rt::GameObject& prop(rt::Runtime& rt, rt::GameObject* parent, const PropDef& def);

struct ButtonDef {
    std::string name{};
    rt::Vec3 at{};
    std::string art = "ui/wide_green";
    std::string text{};  // drawn on the picture; most buttons need none
    rt::Vec2 size{180, 180};
    std::function<void()> onClick{};
    bool shown = true;
    bool interactable = true;
};
rt::GameObject& button(rt::Runtime& rt, rt::GameObject* parent, const ButtonDef& def);

// The ink of the menu's and the panels' texts, a shade darker than the play scenes' labels.
constexpr rt::Color kPanelInk = rt::Color::rgb(0x3a2a5c);

struct LabelDef {
    std::string name{};
    rt::Vec3 at{};
    std::string text{};
    float fontSize = 48;
    rt::Vec2 size{900, 120};
    rt::Color color{0.2f, 0.16f, 0.3f, 1};
    bool shown = true;
};
rt::Text& label(rt::Runtime& rt, rt::GameObject* parent, const LabelDef& def);

// A panel: an object with its own canvas and, when `art` is set, a picture filling `size`.
struct PanelDef {
    std::string name{};
    rt::Vec3 at{};
    std::string art{};
    rt::Vec2 size = kScreen;
    const char* layer = "Default";
    int order = 0;
    bool shown = true;
};
rt::GameObject& panel(rt::Runtime& rt, rt::GameObject* parent, const PanelDef& def);

// A hint hand (HintHand.h), local to the parent. A drag hint's fingertip glides from `from` (the
// thing) to `to` (where it goes) carrying a faded copy of the thing; a tap hint presses on `from`
// with a ripple. `Auto` is a tap when both points are the same. Hidden at start unless `shown`.
struct HintDef {
    std::string name{};
    rt::Vec3 from{};
    rt::Vec3 to{};
    bool shown = false;
    HintGesture gesture = HintGesture::Auto;
    rt::GameObject* thing = nullptr;   // what a drag carries; null: the draggable under `from`
    rt::GameObject* target = nullptr;  // the hand waits until it is shown and stands still
    bool carries = true;               // false: a stroke that carries nothing
};
rt::GameObject& hint(rt::Runtime& rt, rt::GameObject* parent, const HintDef& def);
// Gives a hand made of one picture (a HintHand on an object with its own canvas) the faded
// copy of what it carries, drawn just below the hand.
void hintGhost(rt::Runtime& rt, rt::GameObject& hand);

// A particle effect. It plays when a step calls play() on it; add BurstOnShow to its object
// (interaction/BurstOnShow.h) for a burst each time the object is shown.
rt::ParticleSystem& effect(rt::Runtime& rt, rt::GameObject* parent, const std::string& name,
                           rt::Vec3 at, const rt::EmitterSettings& emitter);

// A handler of a component, for a button or a step: runs `op` on `component` while it exists
// (a member function pointer or any callable taking T&).
template <class T, class Op>
std::function<void()> bind(T& component, Op op) {
    return [target = rt::Handle<T>(&component), op] {
        if (T* c = target.get()) std::invoke(op, *c);
    };
}

}  // namespace scenes::kit
