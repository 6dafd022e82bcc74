/*
 * Assembles scene objects from runtime components: object() creates and places a game object, and
 * the other helpers put one configured component on it or on an object the caller already has.
 * picture(), label(), button() and particles() all go through object(), so the placing rule for
 * parentless objects holds for them too. The helpers return references to what the runtime
 * created, which lets a builder adjust fields afterwards. The three effect functions create
 * nothing; they only fill in emitter settings that a caller can pass to particles().
 */
#include "scenes/StageKit.h"

#include "scenes/SceneKit.h"

namespace scenes::stage_kit {

// `local` changes meaning with the parent: an offset from the parent when there is one, a place on
// the screen when there is none. Passing null by mistake therefore moves the object instead of
// failing.
rt::GameObject& object(rt::Runtime& rt, const std::string& name, rt::GameObject* parent,
                       rt::Vec3 local) {
    rt::GameObject& o = rt.createObject(name, parent);
    if (parent)
        o.transform().setLocalPosition(local);
    else
        kit::placeOnScreen(o, local);
    return o;
}

rt::Image& image(rt::GameObject& on, const std::string& sprite, rt::Vec2 size, bool takesPresses) {
    auto& img = on.addComponent<rt::Image>();
    img.sprite = {sprite};
    img.size = size;
    img.raycastTarget = takesPresses;
    return img;
}

// Returns the object, not its Image; a caller that wants to change the picture later has to fetch
// the component.
rt::GameObject& picture(rt::Runtime& rt, const std::string& name, rt::GameObject* parent,
                        rt::Vec3 local, const std::string& sprite, rt::Vec2 size) {
    rt::GameObject& o = object(rt, name, parent, local);
    image(o, sprite, size);
    return o;
}

rt::SpriteRenderer& sprite(rt::GameObject& on, const std::string& sprite, rt::Vec2 size,
                           const char* layer, int order) {
    auto& r = on.addComponent<rt::SpriteRenderer>();
    r.sprite = {sprite};
    r.size = size;
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
}

rt::Canvas& canvas(rt::GameObject& on, const char* layer, int order) {
    auto& c = on.addComponent<rt::Canvas>();
    c.sortingLayerName = layer;
    c.sortingOrder = order;
    return c;
}

rt::Text& label(rt::Runtime& rt, const std::string& name, rt::GameObject* parent, rt::Vec3 local,
                const std::string& text, float fontSize, rt::Vec2 size) {
    auto& t = object(rt, name, parent, local).addComponent<rt::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.size = size;
    return t;
}

// The collider is a trigger in every case. Pass `enabled` as false for an area that should exist
// from the start but be switched on later.
rt::BoxCollider2D& collider(rt::GameObject& on, rt::Vec2 size, rt::Vec2 offset, bool enabled) {
    auto& c = on.addComponent<rt::BoxCollider2D>();
    c.size = size;
    c.offset = offset;
    c.isTrigger = true;
    c.setEnabled(enabled);
    return c;
}

rt::GameObject& button(rt::Runtime& rt, const std::string& name, rt::GameObject* parent,
                       rt::Vec3 local, const std::string& sprite, const std::string& text,
                       rt::Vec2 size, std::function<void()> onClick) {
    rt::GameObject& o = object(rt, name, parent, local);
    image(o, sprite, size);
    if (!text.empty()) {
        // The label is a child at the button's centre and as large as the button, with its font
        // tied to the height: a button 100 high gets size 40. An empty text creates no label
        // object at all.
        auto& t = label(rt, name + "Label", &o, {}, text, size.y * 0.4f, size);
        t.color = rt::Color::white();
    }
    o.addComponent<rt::Button>().onClick(std::move(onClick));
    return o;
}

// Only stores the settings and does not call play(), so starting the effect is up to the caller.
rt::ParticleSystem& particles(rt::Runtime& rt, const std::string& name, rt::GameObject* parent,
                              rt::Vec3 local, const rt::EmitterSettings& emitter) {
    auto& p = object(rt, name, parent, local).addComponent<rt::ParticleSystem>();
    p.emitter = emitter;
    return p;
}

// A spread of 360 throws the stars all around, which is why no direction is set. The duration of
// 1.4 outlasts the 1.1 lifetime of a star.
rt::EmitterSettings fireworks() {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Burst;
    e.shape = rt::ParticleShape::Star;
    e.count = 60;
    e.lifetime = 1.1f;
    e.speed = 520;
    e.spread = 360;
    e.gravity = -500;
    e.size = 22;
    e.duration = 1.4f;
    return e;
}

// Slower and longer lived than the fireworks: ribbons leave in a wide fan around straight down,
// and the duration of 3 again exceeds their lifetime of 2.6.
rt::EmitterSettings ribbons() {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Burst;
    e.shape = rt::ParticleShape::Ribbon;
    e.count = 90;
    e.lifetime = 2.6f;
    e.speed = 260;
    e.direction = -90;
    e.spread = 120;
    e.gravity = -180;
    e.size = 26;
    e.duration = 3;
    return e;
}

// A steady narrow stream straight down, unlike the two bursts. The given colour is the only one in
// the list, so the drops all match what is poured.
rt::EmitterSettings pour(rt::Color color) {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Flow;
    e.shape = rt::ParticleShape::Drop;
    e.count = 70;
    e.lifetime = 0.7f;
    e.speed = 160;
    e.direction = -90;
    e.spread = 12;
    e.gravity = -700;
    e.size = 16;
    e.colors = {color};
    return e;
}

}  // namespace scenes::stage_kit
