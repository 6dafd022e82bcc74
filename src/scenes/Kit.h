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
// Every builder takes (runtime, parent, definition). Without a parent the object is a
// top-level object laid out in canvas units (see SceneKit.h: 1500 x 1000 across the screen,
// centred on the origin); with one, `at` is local to the parent. Pictures are asset names
// (assets/<art>.svg). Pictures are decoration unless asked to take presses, so they never hide
// a draggable object or a button from the pointer. Buttons for small fingers are at least
// ~110 canvas units across.
#include <functional>
#include <string>

#include "runtime/BoxCollider2D.h"
#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Math.h"
#include "runtime/ParticleSystem.h"
#include "runtime/Runtime.h"
#include "runtime/Text.h"
#include "scenes/SceneKit.h"

namespace scenes::kit {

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
    bool shown = true;  // active at scene start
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

// A hint hand (HintHand.h) whose fingertip glides from `from` to `to`, local to the parent;
// a tap hint when both are the same point. Hidden at start unless `shown`.
struct HintDef {
    std::string name{};
    rt::Vec3 from{};
    rt::Vec3 to{};
    bool shown = false;
};
rt::GameObject& hint(rt::Runtime& rt, rt::GameObject* parent, const HintDef& def);

// A particle effect; bursts play when their object is shown (see ParticleSystem.h).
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
