// The draw list: back-to-front order by sorting layer, order and hierarchy, canvases lending
// their order to UI, effects above their layer, and the same order deciding pointer hits.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Lines = std::vector<std::string>;

// Turns a draw kind into the suffix that the expected lists use, such as "image" in "label:image".
// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later.
const char* kindName(rt::DrawKind k) {
    switch (k) {
        case rt::DrawKind::Sprite:
            return "sprite";
        case rt::DrawKind::Image:
            return "image";
        case rt::DrawKind::Text:
            return "text";
        case rt::DrawKind::Particles:
            return "particles";
    }
    // Reached only with a value outside the four kinds above; the "?" then shows up in the failed
    // list comparison.
    return "?";
}

// Flattens the draw list to "object:kind" strings, so a test can compare the whole order at once
// and a failure prints readable names. The first entry is drawn first and so lies furthest back.
Lines drawOrder(const rt::Runtime& runtime) {
    std::vector<rt::DrawItem> items;
    rt::collectDrawList(runtime.world(), items);
    Lines out;
    for (const auto& item : items)
        out.push_back(item.component->gameObject().name() + ":" + kindName(item.kind));
    return out;
}

// Makes an object with one sprite and returns the sprite; the caller reaches the object through
// gameObject(). With a null parent the object becomes a root, placed after the roots created
// earlier.
rt::SpriteRenderer& sprite(rt::Runtime& rt, const std::string& name, const std::string& layer,
                           int order, rt::GameObject* parent = nullptr) {
    auto& s = rt.createObject(name, parent).addComponent<rt::SpriteRenderer>();
    s.sortingLayerName = layer;
    s.sortingOrder = order;
    return s;
}

TEST(DrawList, BackToFrontByLayerOrderAndHierarchy) {
    Harness h;
    rt::Runtime& rt = h.rt();
    // The layer outranks the order: -100 on "Overlay" still ends up last, and 10 on "Background"
    // first.
    sprite(rt, "top", "Overlay", -100);
    sprite(rt, "a", "Default", 2);
    rt::GameObject& b = sprite(rt, "b", "Default", 0).gameObject();
    sprite(rt, "b1", "Default", 0, &b);
    sprite(rt, "drag", "Drag", -5);
    // An unknown layer name sorts as "Default", so order 1 puts this sprite between "b1" (0) and
    // "a" (2).
    sprite(rt, "odd", "NoSuchLayer", 1);
    rt::GameObject& canvas = rt.createObject("canvas");
    canvas.addComponent<rt::Canvas>().sortingLayerName = "UI";
    rt::GameObject& label = rt.createObject("label", &canvas);
    label.addComponent<rt::Image>();
    label.addComponent<rt::Text>();
    // With no canvas above it the effect sits 50 orders up in "Default": over "a" at 2, yet below
    // "drag", whose layer is higher although its order is -5.
    rt.createObject("fx").addComponent<rt::ParticleSystem>();
    // An inactive object and a disabled renderer must both be left out of the list, so neither
    // "hidden" nor "off" is expected below.
    sprite(rt, "hidden", "Overlay", 0).gameObject().setActive(false);
    sprite(rt, "off", "Overlay", 0).setEnabled(false);
    sprite(rt, "bg", "Background", 10);
    // An image without a canvas sorts as "Default" with order 0. It ties with "b" and "b1" and
    // follows them because its object comes later in the hierarchy.
    rt.createObject("plainImage").addComponent<rt::Image>();

    EXPECT_EQ(
        (Lines{"bg:sprite", "b:sprite", "b1:sprite", "plainImage:image", "odd:sprite", "a:sprite",
               "fx:particles", "drag:sprite", "label:image", "label:text", "top:sprite"}),
        drawOrder(rt));

    // Hierarchy and activity changes show in the next list.
    b.transform().setAsLastSibling();
    // Switching off the canvas object takes both items of its child "label" out of the list. The
    // move of "b" above carries "b1" along behind "plainImage".
    canvas.setActive(false);
    EXPECT_EQ((Lines{"bg:sprite", "plainImage:image", "b:sprite", "b1:sprite", "odd:sprite",
                     "a:sprite", "fx:particles", "drag:sprite", "top:sprite"}),
              drawOrder(rt));
}

TEST(DrawList, CanvasOrderLiftsItsWholeSubtree) {
    Harness h;
    rt::Runtime& rt = h.rt();
    rt::GameObject& front = rt.createObject("front");
    front.addComponent<rt::Canvas>().sortingOrder = 5;
    rt::GameObject& back = rt.createObject("back");
    back.addComponent<rt::Canvas>().sortingOrder = 1;
    // Two levels below the canvas, with a plain object between: the order 5 has to come from the
    // nearest canvas further up, not just from the direct parent.
    rt::GameObject& deep = rt.createObject("deep", &rt.createObject("mid", &front));
    deep.addComponent<rt::Text>();
    rt.createObject("backImage", &back).addComponent<rt::Image>();
    rt::GameObject& effect = rt.createObject("effect", &back);
    effect.addComponent<rt::ParticleSystem>();
    // Items of one object share their key and keep the order of the components.
    rt::GameObject& caption = rt.createObject("caption", &front);
    caption.addComponent<rt::Text>();
    caption.addComponent<rt::Image>();
    // The keys are 1 for "backImage", 5 for "deep" and "caption", and 1 + 50 = 51 for "effect",
    // which therefore passes the front canvas although its own canvas lies behind.
    EXPECT_EQ((Lines{"backImage:image", "deep:text", "caption:text", "caption:image",
                     "effect:particles"}),
              drawOrder(rt))
        << "an effect draws 50 orders above its canvas";
}

TEST(DrawList, ListIsRebuiltNotAppended) {
    Harness h;
    sprite(h.rt(), "s", "Default", 0);
    std::vector<rt::DrawItem> items;
    rt::collectDrawList(h.rt().world(), items);
    // The second call gets the vector still filled by the first; two items would mean that old
    // entries were kept.
    rt::collectDrawList(h.rt().world(), items);
    EXPECT_EQ(1u, items.size());
}

// The pointer takes the object drawn on top: for random stacks of sprites with colliders at
// one point, the press goes to the object of the last draw item.
TEST(DrawList, PointerHitsWhatIsDrawnOnTop) {
    // "Other" is not a known layer, so the random stacks also cover the fallback to "Default".
    const char* layers[] = {"Background", "Default", "Drag", "UI", "Overlay", "Other"};
    for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        Harness h;
        std::vector<rt::GameObject*> made;
        for (int i = 0; i < 8; ++i) {
            // The first object is a root, since there is nothing to hang it under; each later one
            // has an even chance of being a root or a child of an earlier object.
            rt::GameObject* parent =
                made.empty() || random() % 2 ? nullptr : made[random() % made.size()];
            auto& s = sprite(h.rt(), "o" + std::to_string(i), layers[random() % 6],
                             static_cast<int>(random() % 3), parent);
            s.gameObject().addComponent<rt::BoxCollider2D>();
            made.push_back(&s.gameObject());
        }
        // In about half of the stacks one object moves to the front of its siblings, so that
        // hierarchy order and creation order differ.
        if (random() % 2) made[random() % made.size()]->transform().setAsFirstSibling();
        h.frame();
        const Lines order = drawOrder(h.rt());
        ASSERT_FALSE(order.empty());
        h.pressAt({0, 0, 0});
        // Read while the pointer is still down, before the release ends the press.
        rt::GameObject* hit = h.rt().input().capturedObject();
        ASSERT_NE(nullptr, hit);
        EXPECT_EQ(order.back(), hit->name() + ":sprite");
        h.release();
    }
}

}  // namespace
