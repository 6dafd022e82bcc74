#pragma once
// Small building blocks for scene builders: objects with a picture, labels, buttons bound to a
// component's handler, colliders, canvases and particle effects. Pictures are asset names
// (assets/<name>.svg). Images are decoration unless asked to take presses, so they never
// hide a draggable object or a button from the pointer.
#include <functional>
#include <string>

#include "runtime/BoxCollider2D.h"
#include "runtime/Button.h"
#include "runtime/Canvas.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "runtime/Image.h"
#include "runtime/ParticleSystem.h"
#include "runtime/Runtime.h"
#include "runtime/SpriteRenderer.h"
#include "runtime/Text.h"

namespace scenes::stage_kit {

// Without a parent the object is placed on screen in canvas units (kit::placeOnScreen).
rt::GameObject& object(rt::Runtime& rt, const std::string& name, rt::GameObject* parent = nullptr,
                       rt::Vec3 local = {});
// A UI image on `on`.
rt::Image& image(rt::GameObject& on, const std::string& sprite, rt::Vec2 size,
                 bool takesPresses = false);
// A new object carrying a UI image.
rt::GameObject& picture(rt::Runtime& rt, const std::string& name, rt::GameObject* parent,
                        rt::Vec3 local, const std::string& sprite, rt::Vec2 size);
rt::SpriteRenderer& sprite(rt::GameObject& on, const std::string& sprite, rt::Vec2 size,
                           const char* layer = "Default", int order = 0);
rt::Canvas& canvas(rt::GameObject& on, const char* layer, int order);
rt::Text& label(rt::Runtime& rt, const std::string& name, rt::GameObject* parent, rt::Vec3 local,
                const std::string& text, float fontSize, rt::Vec2 size);
rt::BoxCollider2D& collider(rt::GameObject& on, rt::Vec2 size, rt::Vec2 offset = {},
                            bool enabled = true);
// A button with a picture and a label, running `onClick` when clicked.
rt::GameObject& button(rt::Runtime& rt, const std::string& name, rt::GameObject* parent,
                       rt::Vec3 local, const std::string& sprite, const std::string& text,
                       rt::Vec2 size, std::function<void()> onClick);
rt::ParticleSystem& particles(rt::Runtime& rt, const std::string& name, rt::GameObject* parent,
                              rt::Vec3 local, const rt::EmitterSettings& emitter);

// A handler of a component, for a button: runs only while the component exists.
template <class T>
std::function<void()> bind(T& component, void (T::*handler)()) {
    rt::Handle<T> target(&component);
    return [target, handler] {
        if (T* t = target.get()) (t->*handler)();
    };
}

// Effects.
rt::EmitterSettings fireworks();
rt::EmitterSettings ribbons();
rt::EmitterSettings pour(rt::Color color);

}  // namespace scenes::stage_kit
