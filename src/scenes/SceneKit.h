#pragma once
// Small helpers for scene builders: the fitted main camera, backgrounds, UI canvases, images,
// labels and buttons. Positions and sizes are in scene units (the camera shows 1500 x 1000
// centred on the origin); buttons for small fingers are at least ~110 units across.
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

constexpr rt::Vec2 kScreen{1500, 1000};

// "Main Camera": the main camera, fitted to aspect 1.5 on scene start.
rt::GameObject& mainCamera(rt::Runtime& rt);
// A full-screen sprite at the back of everything.
rt::GameObject& background(rt::Runtime& rt, const std::string& sprite);
// A UI canvas on the "UI" sorting layer; higher orders draw (and take presses) above lower.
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
