// Scene data: in both kitchens the fire burns under what cooks on it. Each flame of a lit
// burner lies within its pan or pot from side to side (the pan's body, left of its handle) and
// just below its bottom: the flame's middle under the bottom, its tip reaching up to it (tucked
// behind it by no more than half the flame), never beside the pot or down on the floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Image.h"
#include "minigames/KitchenPlay.h"
#include "scenes/Kit.h"
#include "shell/SceneIndex.h"

namespace {

using kitchen_play::Harness;

struct Box {
    float left, right, bottom, top;
};

// Canvas units (the screen is 1500 x 1000 about its middle, y up).
Box canvasBox(const rt::Rect& r) {
    const float k = 1 / scenes::kit::kCanvasScale;
    return {(r.center.x - r.half.x) * k, (r.center.x + r.half.x) * k, (r.center.y - r.half.y) * k,
            (r.center.y + r.half.y) * k};
}

Box pictureOf(Harness& h, const std::string& name) {
    return canvasBox(h.object(name).getComponent<rt::Image>()->bounds());
}

// What is under the fire: the vessel's body from side to side (its collider where it has one:
// a pan's handle is not over the burner), its picture's bottom.
Box vesselOf(Harness& h, const std::string& name) {
    Box b = pictureOf(h, name);
    if (const auto* c = h.object(name).getComponent<rt::BoxCollider2D>()) {
        const Box body = canvasBox(c->worldBounds());
        b.left = body.left;
        b.right = body.right;
    }
    return b;
}

// Why the flames of `fire` are not under `vessel`, or empty when they all are.
std::string flameFaults(Harness& h, const std::string& fire, const std::string& vessel) {
    const Box v = vesselOf(h, vessel);
    std::string faults;
    int flames = 0;
    for (const rt::Transform* t : h.object(fire).transform().children()) {
        const rt::GameObject& f = t->gameObject();
        const auto* img = f.getComponent<rt::Image>();
        if (!img || !f.activeInHierarchy()) continue;
        ++flames;
        const Box b = canvasBox(img->bounds());
        const float middle = (b.bottom + b.top) / 2;
        const float height = b.top - b.bottom;
        if (b.left < v.left || b.right > v.right) faults += "\n  a flame burns beside " + vessel;
        if (middle >= v.bottom) faults += "\n  a flame burns up inside " + vessel;
        if (b.top < v.bottom) faults += "\n  a flame burns away below " + vessel;
        if (b.top > v.bottom + height / 2) faults += "\n  a flame is hidden behind " + vessel;
    }
    if (flames == 0) faults += "\n  " + fire + " has no flame";
    return faults;
}

void skipSteps(Harness& h, int steps) {
    for (int k = 0; k < steps; ++k) {
        h.object("next").setActive(true);
        kitchen_play::pressNext(h);
        h.frames(2);
    }
}

TEST(KitchenFlames, EveryFlameBurnsJustUnderItsPanOrPot) {
    const struct {
        int scene;
        int steps;  // next presses to its panel
        const char* fire;
        const char* vessel;
    } burners[] = {
        {scene::Stove, 2, "Fire", "Pan"},                // frying the bread
        {scene::Boiling, 0, "FirstFire", "FirstPot"},    // boiling the meat
        {scene::Boiling, 2, "SecondFire", "SecondPot"},  // boiling the corn
        {scene::Boiling, 3, "StewFire", "StewPot"},      // the stew, in scene 17
    };
    for (const auto& b : burners) {
        SCOPED_TRACE(b.fire);
        Harness h(true);
        h.load(b.scene);
        h.frames(2);
        skipSteps(h, b.steps);
        rt::GameObject* fire = h.rt().findIncludingInactive(b.fire);
        ASSERT_NE(fire, nullptr);
        fire->setActive(true);  // as the knob's turn does
        h.frames(1);
        ASSERT_NE(h.rt().find(b.vessel), nullptr);
        EXPECT_EQ(flameFaults(h, b.fire, b.vessel), "");
    }
}

// The rule itself, on a pot and a fire moved out from under it.
TEST(KitchenFlames, AFireBesideOrFarBelowItsPotIsFound) {
    Harness h(true);
    h.load(scene::Boiling);
    h.frames(2);
    rt::GameObject& fire = h.object("FirstFire");
    fire.setActive(true);
    h.frames(1);
    ASSERT_EQ(flameFaults(h, "FirstFire", "FirstPot"), "");
    const rt::Vec3 at = fire.transform().localPosition();
    fire.transform().setLocalPosition(at + rt::Vec3{200, 0, 0});
    EXPECT_NE(flameFaults(h, "FirstFire", "FirstPot").find("beside"), std::string::npos);
    fire.transform().setLocalPosition(at + rt::Vec3{0, -120, 0});
    EXPECT_NE(flameFaults(h, "FirstFire", "FirstPot").find("away below"), std::string::npos);
    fire.transform().setLocalPosition(at + rt::Vec3{0, 60, 0});
    EXPECT_NE(flameFaults(h, "FirstFire", "FirstPot").find("inside"), std::string::npos);
}

}  // namespace
