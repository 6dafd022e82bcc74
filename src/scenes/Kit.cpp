/*
 * Turns definition structs into scene objects with their components. Each builder that takes a
 * definition goes through object(), which places the new object in its parent's local space or, at
 * top level, in canvas units through placeOnScreen(). Components and children are added next, and
 * hiding comes last. Larger builders reuse smaller ones: panels and hints make their pictures with
 * prop(), and a button gets its text from label(). Nothing is remembered here between calls.
 */
#include "scenes/Kit.h"

#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "interaction/HintHand.h"
#include "scenes/SceneWorld.h"
#include "shell/AspectRatio.h"

namespace scenes::kit {
namespace {

// Tied to the shift below: half of 120 x 135 less {38, 58} puts the fingertip 22 units in from the
// left edge and 9.5 below the top. Changing the size alone would move it off the hint's position.
constexpr rt::Vec2 kHandSize{120, 135};
// The hand picture's fingertip sits near its top left: the picture is shifted so that the
// hint object's own position is the fingertip.
constexpr rt::Vec3 kFingertipToCentre{38, -58, 0};
constexpr rt::Vec2 kRippleSize{110, 110};
constexpr rt::Color kRippleTint{1.f, 0.96f, 0.7f, 0.9f};

// Only the top-level branch sets a scale. A parented object leaves its own alone, because the
// canvas scale already reaches it through the parent.
rt::GameObject& object(rt::Runtime& rt, rt::GameObject* parent, const std::string& name,
                       rt::Vec3 at) {
    rt::GameObject& o = worldOf(rt).createObject(name, parent);
    if (parent)
        o.transform().setLocalPosition(at);
    else
        placeOnScreen(o, at);
    return o;
}

// Adds a new Image on each call, so calling it on an object that prop() already gave a picture
// would add a second one.
rt::Image& picture(rt::GameObject& on, const std::string& art, rt::Vec2 size, bool presses) {
    auto& img = on.addComponent<rt::Image>();
    img.sprite = {art};
    img.size = size;
    img.raycastTarget = presses;
    return img;
}

}  // namespace

rt::GameObject& prop(rt::Runtime& rt, rt::GameObject* parent, const PropDef& def) {
    rt::GameObject& o = object(rt, parent, def.name, def.at);
    // Multiplies instead of overwriting: a top-level object already has scale 0.01, so a def.scale
    // of 2 gives 0.02. Setting 2 directly would draw it a hundred times too large.
    if (def.scale != 1) {
        const rt::Vec3 s = o.transform().localScale();
        o.transform().setLocalScale(s * def.scale);
    }
    if (def.turn != 0) o.transform().setLocalEulerAngles({0, 0, def.turn});
    if (def.canvas) {
        auto& c = o.addComponent<rt::Canvas>();
        c.sortingLayerName = "Default";
        c.sortingOrder = def.canvasOrder;
    }
    // A world sprite wins over a UI image and gets its renderer even when art is empty.
    // takesPresses has no effect in this branch, and flipX has none in the other.
    if (def.worldSprite) {
        auto& r = o.addComponent<rt::SpriteRenderer>();
        r.sprite = {def.art};
        r.size = def.size;
        r.color = def.tint;
        r.flipX = def.flipX;
    } else if (!def.art.empty()) {
        picture(o, def.art, def.size, def.takesPresses).color = def.tint;
    }
    // Both sides must be positive, so a collider of {200, 0} adds no box.
    if (def.collider.x > 0 && def.collider.y > 0) {
        auto& c = o.addComponent<rt::BoxCollider2D>();
        c.size = def.collider;
        c.offset = def.colliderOffset;
        c.isTrigger = true;
        c.setEnabled(def.colliderEnabled);
    }
    if (!def.shown) o.setActive(false);
    return o;
}

rt::GameObject& button(rt::Runtime& rt, rt::GameObject* parent, const ButtonDef& def) {
    rt::GameObject& o = object(rt, parent, def.name, def.at);
    picture(o, def.art, def.size, true);
    // The label shares the button's size and centre. Its font is 40% of the height, 72 for the
    // default 180, whatever the length of the text.
    if (!def.text.empty()) {
        label(rt, &o,
              {.name = def.name + "Label",
               .text = def.text,
               .fontSize = def.size.y * 0.4f,
               .size = def.size,
               .color = rt::Color::white()});
    }
    auto& b = o.addComponent<rt::Button>();
    b.interactable = def.interactable;
    if (def.onClick) b.onClick(def.onClick);
    if (!def.shown) o.setActive(false);
    return o;
}

rt::Text& label(rt::Runtime& rt, rt::GameObject* parent, const LabelDef& def) {
    rt::GameObject& o = object(rt, parent, def.name, def.at);
    auto& t = o.addComponent<rt::Text>();
    t.text = def.text;
    t.fontSize = def.fontSize;
    t.size = def.size;
    t.color = def.color;
    if (!def.shown) o.setActive(false);
    return t;
}

rt::GameObject& panel(rt::Runtime& rt, rt::GameObject* parent, const PanelDef& def) {
    rt::GameObject& o = object(rt, parent, def.name, def.at);
    auto& c = o.addComponent<rt::Canvas>();
    c.sortingLayerName = def.layer;
    c.sortingOrder = def.order;
    if (!def.art.empty())
        prop(rt, &o, {.name = def.name + "Background", .art = def.art, .size = def.size});
    if (!def.shown) o.setActive(false);
    return o;
}

rt::GameObject& hint(rt::Runtime& rt, rt::GameObject* parent, const HintDef& def) {
    rt::GameObject& o = object(rt, parent, def.name, def.from);
    // Children are made in drawing order, so the ripple comes first and stays beneath both the
    // ghost and the hand.
    rt::GameObject& ripple = prop(rt, &o,
                                  {.name = def.name + "Ripple",
                                   .art = "ui/ripple",
                                   .size = kRippleSize,
                                   .tint = kRippleTint,
                                   .shown = false});
    // The carried copy draws below the hand's picture.
    rt::GameObject& ghost =
        prop(rt, &o, {.name = def.name + HintHand::kGhostSuffix, .art = "", .shown = false});
    // prop() adds no Image for empty art, so the ghost gets its blank one here, with no size and
    // taking no presses.
    picture(ghost, "", {}, false);
    prop(rt, &o,
         {.name = def.name + "Picture",
          .at = kFingertipToCentre,
          .art = "ui/hand",
          .size = kHandSize});
    auto& hand = o.addComponent<HintHand>();
    hand.from = def.from;
    hand.to = def.to;
    hand.gesture = def.gesture;
    hand.ripple = &ripple;
    hand.ghost = &ghost;
    // A null thing or target is not passed on, which leaves the HintHand's own default in place.
    if (def.thing) hand.thing = def.thing;
    if (def.target) hand.target = def.target;
    hand.carries = def.carries;
    if (!def.shown) o.setActive(false);
    return o;
}

void hintGhost(rt::Runtime& rt, rt::GameObject& hand) {
    // The ghost is a child of the object that carries the hand's picture, so it needs its own
    // canvas to be sorted below it.
    rt::GameObject& ghost = prop(
        rt, &hand, {.name = hand.name() + HintHand::kGhostSuffix, .shown = false, .canvas = true});
    picture(ghost, "", {}, false);
    // A hand at order 5 puts its ghost at order 4 on the same layer. If the hand has no canvas,
    // the ghost stays on "Default" at order 0.
    if (const auto* own = hand.getComponent<rt::Canvas>()) {
        auto* c = ghost.getComponent<rt::Canvas>();
        c->sortingLayerName = own->sortingLayerName;
        c->sortingOrder = own->sortingOrder - 1;
    }
    if (auto* h = hand.getComponent<HintHand>()) h->ghost = &ghost;
}

rt::ParticleSystem& effect(rt::Runtime& rt, rt::GameObject* parent, const std::string& name,
                           rt::Vec3 at, const rt::EmitterSettings& emitter) {
    auto& p = object(rt, parent, name, at).addComponent<rt::ParticleSystem>();
    p.emitter = emitter;
    return p;
}

// ---- the camera, the background, canvases and the dimmer ----

void placeOnScreen(rt::GameObject& obj, rt::Vec3 at) {
    // Replaces any earlier scale and position, so a caller's own scaling has to come afterwards,
    // as in prop(). An `at` of {300, -200, 0} lands at world {3, -2, 0}.
    obj.transform().setLocalScale({kCanvasScale, kCanvasScale, kCanvasScale});
    obj.transform().setLocalPosition(at * kCanvasScale);
}

rt::GameObject& mainCamera(rt::Runtime& rt) {
    auto& cam = worldOf(rt).createObject("Main Camera");
    // The size works out to 5, half of the 10 world units shown. The camera skips placeOnScreen(),
    // so it keeps world units.
    cam.addComponent<rt::Camera>().orthographicSize = kCameraSize;
    cam.addComponent<AspectRatio>();
    return cam;
}

rt::GameObject& background(rt::Runtime& rt, const std::string& sprite) {
    auto& bg = worldOf(rt).createObject("Background");
    placeOnScreen(bg);
    auto& r = bg.addComponent<rt::SpriteRenderer>();
    r.sprite = {sprite};
    r.size = kScreen;
    r.sortingLayerName = "Background";
    return bg;
}

rt::GameObject& canvas(rt::Runtime& rt, const std::string& name, int order,
                       rt::GameObject* parent) {
    auto& obj = worldOf(rt).createObject(name, parent);
    // Scaling again under a parent already at 0.01 would shrink the canvas to 0.0001.
    if (!parent) placeOnScreen(obj);
    auto& c = obj.addComponent<rt::Canvas>();
    c.sortingLayerName = "UI";
    c.sortingOrder = order;
    return obj;
}

rt::Image& dimmer(rt::GameObject& panel) {
    // raycastTarget keeps the Image's default here, while picture() sets it explicitly. Catching
    // the presses aimed below depends on that default.
    auto& img = panel.addComponent<rt::Image>();
    img.sprite = {"ui/dim"};
    img.size = kScreen;
    img.color = {0, 0, 0, 0.55f};
    return img;
}

}  // namespace scenes::kit
