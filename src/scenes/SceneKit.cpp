/*
 * Makes the basic objects a scene is put together from: camera, background, canvases, and the
 * images, labels and buttons on them. Callers work in canvas units. A root object is scaled once
 * by placeOnScreen, and whatever is hung below it sets only a local position and inherits that
 * scale. Each maker returns the new object or component, so the caller can adjust it further.
 */
#include "scenes/SceneKit.h"

#include "runtime/Camera.h"
#include "runtime/Canvas.h"
#include "runtime/SpriteRenderer.h"
#include "shell/AspectRatio.h"

namespace scenes::kit {

// The position is multiplied as well because an object's own scale does not affect its own local
// position.
void placeOnScreen(rt::GameObject& obj, rt::Vec3 at) {
    obj.transform().setLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
    obj.transform().setLocalPosition(at * kCanvasScale);
}

rt::GameObject& mainCamera(rt::Runtime& rt) {
    auto& cam = rt.createObject("Main Camera");
    cam.addComponent<rt::Camera>().orthographicSize = kCameraSize;
    cam.addComponent<AspectRatio>();
    return cam;
}

rt::GameObject& background(rt::Runtime& rt, const std::string& sprite) {
    auto& bg = rt.createObject("Background");
    placeOnScreen(bg);
    auto& r = bg.addComponent<rt::SpriteRenderer>();
    r.sprite = {sprite};
    r.size = kScreen;
    r.sortingLayerName = "Background";
    return bg;
}

rt::GameObject& canvas(rt::Runtime& rt, const std::string& name, int order,
                       rt::GameObject* parent) {
    auto& obj = rt.createObject(name, parent);
    // A nested canvas already inherits the scale from its parent; placing it again would apply the
    // factor twice.
    if (!parent) placeOnScreen(obj);
    auto& c = obj.addComponent<rt::Canvas>();
    c.sortingLayerName = "UI";
    c.sortingOrder = order;
    return obj;
}

rt::Image& image(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                 const std::string& sprite, rt::Vec3 at, rt::Vec2 size) {
    auto& obj = rt.createObject(name, &parent);
    obj.transform().setLocalPosition(at);
    auto& img = obj.addComponent<rt::Image>();
    img.sprite = {sprite};
    img.size = size;
    return img;
}

// Adds the image to the panel itself, not to a child: black at 55 percent opacity over the whole
// screen size.
rt::Image& dimmer(rt::GameObject& panel) {
    auto& img = panel.addComponent<rt::Image>();
    img.sprite = {"ui/dim"};
    img.size = kScreen;
    img.color = {0, 0, 0, 0.55f};
    return img;
}

rt::Text& label(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                const std::string& text, rt::Vec3 at, float fontSize, rt::Vec2 size) {
    auto& obj = rt.createObject(name, &parent);
    obj.transform().setLocalPosition(at);
    auto& t = obj.addComponent<rt::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.size = size;
    return t;
}

rt::Button& button(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                   const std::string& sprite, rt::Vec3 at, rt::Vec2 size,
                   std::function<void()> onClick) {
    auto& img = image(rt, parent, name, sprite, at, size);
    auto& b = img.gameObject().addComponent<rt::Button>();
    // With an empty function the button is made without a handler, and the caller can attach one
    // later.
    if (onClick) b.onClick(std::move(onClick));
    return b;
}

}  // namespace scenes::kit
