#pragma once
// Small helpers for scene builders: the fitted main camera, backgrounds, UI canvases, images,
// labels and buttons.
//
// Two kinds of units: the main camera shows 15 x 10 world units centred on the origin, and
// everything on screen is laid out in canvas units, 1500 x 1000 across the screen. Every
// top-level object a scene shows is scaled by kCanvasScale, so local positions and sizes
// below it are canvas units while moves along world axes are world units. Buttons for small
// fingers are at least ~110 canvas units across.
#include <functional>
#include <string>
#include <utility>

#include "runtime/Button.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Math.h"
#include "runtime/Runtime.h"
#include "runtime/Text.h"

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
rt::Image& image(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                 const std::string& sprite, rt::Vec3 at, rt::Vec2 size);
// A full-screen dimming image that also takes every press aimed at what lies below it.
rt::Image& dimmer(rt::GameObject& panel);
rt::Text& label(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                const std::string& text, rt::Vec3 at, float fontSize, rt::Vec2 size = {900, 120});
// An image that clicks: the handlers run in order.
rt::Button& button(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                   const std::string& sprite, rt::Vec3 at, rt::Vec2 size,
                   std::function<void()> onClick);

// A click handler that runs `op` on `component` while it exists: a member function pointer or
// any callable taking T&.
template <class T, class Op>
std::function<void()> on(T& component, Op op) {
    return [target = rt::Handle<T>(&component), op] {
        if (T* c = target.get()) std::invoke(op, *c);
    };
}

}  // namespace scenes::kit
