// Copies of components (an object copied with instantiate): a copy takes how a component is
// set up, starts afresh what the original is doing, and its handles name the original's
// targets.
#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "interaction/HintHand.h"
#include "interaction/UnlockOnArrival.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The copy is made in the middle of the effect. The duration, a setting, must come along; the play
// count, the time and the playing state must start from nothing.
TEST(Copyable, APlayingEffectsCopyHasItsSettingsAndHasNotPlayed) {
    Harness h;
    auto& fx = h.rt().createObject("fx").addComponent<rt::ParticleSystem>();
    fx.emitter.duration = 3;
    fx.play();
    h.frames(10);
    ASSERT_TRUE(fx.isPlaying());
    const auto* copy = h.rt().instantiate(fx.gameObject()).getComponent<rt::ParticleSystem>();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(3.f, copy->emitter.duration);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(0, copy->playCount());
    EXPECT_EQ(0.f, copy->time());
    EXPECT_TRUE(fx.isPlaying()) << "the original plays on";
}

// An exception to the copying of settings: the size is taken over but isMain is not, so the
// original remains the main camera.
TEST(Copyable, ACopiedCameraIsNeverTheMainOne) {
    Harness h;
    auto& cam = h.rt().createObject("cam").addComponent<rt::Camera>();
    cam.orthographicSize = 320;
    const auto* copy = h.rt().instantiate(cam.gameObject()).getComponent<rt::Camera>();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(320.f, copy->orthographicSize);
    EXPECT_FALSE(copy->isMain);
    EXPECT_TRUE(cam.isMain);
}

// Copies a label that has a call pending. Address, owner and reference must be the copy's own,
// while the text and the enabled state are taken over.
TEST(Copyable, ACopyIsItsOwnComponentOnItsOwnObjectWithNoneOfTheOriginalsCalls) {
    Harness h;
    auto& text = h.rt().createObject("label").addComponent<rt::Text>();
    text.text = "hello";
    int calls = 0;
    text.registerOperation("later", [&] { ++calls; });
    text.invoke("later", 1);
    // Disabled before copying, so that the copy's state can be told from that of a newly added
    // component.
    text.setEnabled(false);
    rt::GameObject& copyObject = h.rt().instantiate(text.gameObject());
    auto* copy = copyObject.getComponent<rt::Text>();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(&text, copy);
    EXPECT_EQ(&copyObject, &copy->gameObject());
    EXPECT_EQ("hello", copy->text);
    EXPECT_FALSE(copy->enabled()) << "a copy is enabled as its original was";
    EXPECT_TRUE(copy->alive());
    EXPECT_NE(text.ref(), copy->ref());
    EXPECT_FALSE(copy->isInvoking("later"));
    text.setEnabled(true);
    // Runs past the one-second delay. Had the copy inherited the pending call, the shared counter
    // would show 2.
    h.seconds(1.5);
    EXPECT_EQ(1, calls) << "the original's call ran once, and only for the original";
}

// The copied click handler still counts into the same variable, and the copied handle names the
// same watched object, not a copy of it.
TEST(Copyable, HandlesAreCopiedAsHandlesAndHandlersGoAlong) {
    Harness h;
    rt::GameObject& watched = h.rt().createObject("watched");
    rt::GameObject& host = h.rt().createObject("host");
    auto& button = host.addComponent<rt::Button>();
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    host.addComponent<UnlockOnArrival>().watched = &watched;
    rt::GameObject& copy = h.rt().instantiate(host);
    ASSERT_NE(nullptr, copy.getComponent<UnlockOnArrival>());
    EXPECT_EQ(&watched, copy.getComponent<UnlockOnArrival>()->watched.get());
    copy.getComponent<rt::Button>()->click();
    EXPECT_EQ(1, clicks);
    // Once the target is destroyed the copy's handle reads as null, so it follows the object's
    // life and does not keep an old address.
    h.rt().destroyImmediate(watched);
    EXPECT_EQ(nullptr, copy.getComponent<UnlockOnArrival>()->watched.get());
}

// Unlike the watched object above, the ripple is a child of the copied hand, so it is copied too.
// The copy must end up with its own ripple, or both hands would drive the same one.
TEST(Copyable, ACopiedHintHandFindsItsOwnRippleAndKeepsItsGesture) {
    Harness h;
    rt::GameObject& hand = h.rt().createObject("hand");
    rt::GameObject& ripple = h.rt().createObject("handRipple", &hand);
    auto& hint = hand.addComponent<HintHand>();
    hint.from = hint.to = {10, 20, 0};
    hint.gesture = HintGesture::Tap;
    hint.ripple = &ripple;
    h.frames(2);
    rt::GameObject& copy = h.rt().instantiate(hand);
    // Gives the copy frames of its own before its ripple is looked at.
    h.frames(2);
    const auto* copied = copy.getComponent<HintHand>();
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(HintGesture::Tap, copied->gesture);
    EXPECT_EQ(10.f, copied->from.x);
    EXPECT_NE(&ripple, copied->ripple.get()) << "the copy's ripple is its own child";
    // Compares addresses through the ripple's parent, which proves that it hangs under the copied
    // hand and not merely that it differs from the original.
    EXPECT_EQ(&copy, &copied->ripple.get()->transform().parent()->gameObject());
}

}  // namespace
