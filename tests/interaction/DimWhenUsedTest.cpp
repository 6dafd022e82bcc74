// A thing the child has used keeps its colours, a little dimmer; one still waiting for its
// turn (locked, never yet pressable) keeps them whole.
#include "interaction/DimWhenUsed.h"

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Thing {
    rt::Button* button;
    rt::Image* picture;
    rt::Image* sign;  // a picture on the picture
};

Thing makeThing(Harness& h, rt::Color color) {
    rt::GameObject& o = h.rt().createObject("Stamp");
    auto& b = o.addComponent<rt::Button>();
    b.interactable = false;
    rt::GameObject& picture = h.rt().createObject("StampPicture", &o);
    auto& image = picture.addComponent<rt::Image>();
    image.color = color;
    auto& sign = h.rt().createObject("StampSign", &picture).addComponent<rt::Image>();
    o.addComponent<DimWhenUsed>().picture = &picture;
    return {&b, &image, &sign};
}

TEST(DimWhenUsed, AUsedThingDimsOnceAndOnlyALittleAWaitingOneKeepsItsColours) {
    Harness h;
    const rt::Color orange{1, 0.6f, 0.2f, 1};
    Thing t = makeThing(h, orange);
    h.frames(30);
    EXPECT_EQ(t.picture->color.r, orange.r) << "locked while it waits: no dimming";

    t.button->interactable = true;
    h.frames(5);
    EXPECT_EQ(t.picture->color.g, orange.g);
    t.button->interactable = false;  // pressed: its step is done
    h.frames(30);
    EXPECT_NEAR(t.picture->color.r, orange.r * 0.85f, 1e-5f);
    EXPECT_NEAR(t.picture->color.g, orange.g * 0.85f, 1e-5f);
    EXPECT_EQ(t.picture->color.a, 1.f) << "never faded";
    EXPECT_NEAR(t.sign->color.r, 0.85f, 1e-5f) << "what is drawn on it dims with it";
    t.button->interactable = true;
    t.button->interactable = false;
    h.frames(5);
    EXPECT_NEAR(t.picture->color.r, orange.r * 0.85f, 1e-5f) << "once, not again and again";
}

}  // namespace
