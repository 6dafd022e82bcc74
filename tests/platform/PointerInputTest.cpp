/*
 * Feeds hand-made SDL mouse, touch, key and window events to PointerInput and checks what the game
 * gets from them. An event passes through handle into the runtime's input, and the next h.frame()
 * delivers it to the component under the pointer, so a test runs a frame before it reads a result.
 * A counting component on a box in the middle of the picture records the presses, drags and
 * releases that reach it. Window points become picture pixels through a letterbox, which the tests
 * work out by hand. The key table is checked on its own, without a runtime.
 */
#include "platform/sdl/PointerInput.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The counts say how many hooks ran; the list of events keeps their order and places for the test
// that compares them one by one.
class PressCounter : public rt::Component {
public:
    int downs = 0, ups = 0, drags = 0;
    std::vector<rt::PointerEvent> events;
    // Answered through takesAFinger. The key test sets it, and Enter then picks the target up and
    // holds it until Space, where the release of Enter changes nothing.
    bool fingerTaking = false;
    bool takesAFinger() const override { return fingerTaking; }

protected:
    void onPointerDown(const rt::PointerEvent& event) override {
        ++downs;
        events.push_back(event);
    }
    void onPointerDrag(const rt::PointerEvent& event) override {
        ++drags;
        events.push_back(event);
    }
    void onPointerUp(const rt::PointerEvent& event) override {
        ++ups;
        events.push_back(event);
    }
};

// A window of 1800 x 1000: the 1500 x 1000 picture sits between two 150-pixel bars.
class PointerTest : public testing::Test {
protected:
    Harness h;
    // Built from the harness's input, so h has to be declared before it.
    rt::sdl::PointerInput pointer{h.rt().input()};
    PressCounter* target = nullptr;

    void SetUp() override {
        // Finger positions are fractions of this size: 0.5 of 1800 is window x 900, and less the
        // 150-pixel bar that is picture x 750.
        pointer.setWindowSize(1800, 1000);
        pointer.setMapping(rt::sdl::Letterbox::fit(1800, 1000), 1);
        auto& go = h.rt().createObject("Target");
        // Centred on the world origin, the box covers picture pixels 650..850 across and 400..600
        // down, which is window x 800..1000.
        go.addComponent<rt::BoxCollider2D>().size = {200, 200};
        target = &go.addComponent<PressCounter>();
    }

    // SDL keeps motion and button data in different members of one union, so the fields filled in
    // must be those that belong to the type.
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // SDL gives touch positions as fractions of the window, not in pixels. Touch device 1 stands
    // for a real screen, as opposed to SDL_MOUSE_TOUCHID.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode k, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
};

TEST_F(PointerTest, AMouseClickInTheWindowLandsThroughTheLetterbox) {
    pointer.handle(mouse(SDL_MOUSEBUTTONDOWN, 900, 500));  // window centre = world origin
    h.frame();
    EXPECT_EQ(target->downs, 1);
    // Window x 900 less the 150-pixel bar.
    EXPECT_FLOAT_EQ(h.rt().input().pointerPosition().x, 750);
    pointer.handle(mouse(SDL_MOUSEBUTTONUP, 900, 500));
    h.frame();
    EXPECT_EQ(target->ups, 1);
    // A click in the bar left of the picture misses the target.
    pointer.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 500));
    h.frame();
    EXPECT_EQ(target->downs, 1);
}

TEST_F(PointerTest, ATouchArrivesOnceThoughSdlAlsoSendsItAsMouse) {
    // SDL sends the finger and, for the same touch, a mouse press from the touch mouse.
    pointer.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    pointer.handle(mouse(SDL_MOUSEBUTTONDOWN, 900, 500, SDL_TOUCH_MOUSEID));
    h.frame();
    // 0.52 x 1800 = 936, the same point as the mouse event that follows, as SDL would send the
    // pair.
    pointer.handle(finger(SDL_FINGERMOTION, 7, 0.52f, 0.5f));
    pointer.handle(mouse(SDL_MOUSEMOTION, 936, 500, SDL_TOUCH_MOUSEID));
    h.frame();
    pointer.handle(finger(SDL_FINGERUP, 7, 0.52f, 0.5f));
    pointer.handle(mouse(SDL_MOUSEBUTTONUP, 936, 500, SDL_TOUCH_MOUSEID));
    h.frame();
    EXPECT_EQ(target->downs, 1);
    EXPECT_EQ(target->ups, 1);
    // And a mouse turned into a touch by SDL is not a second press either.
    SDL_Event fake = finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f);
    fake.tfinger.touchId = SDL_MOUSE_TOUCHID;
    // This real press takes the count from 1 to 2; the fake finger after it must not make it 3.
    pointer.handle(mouse(SDL_MOUSEBUTTONDOWN, 900, 500));
    pointer.handle(fake);
    h.frame();
    EXPECT_EQ(target->downs, 2);
}

TEST_F(PointerTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    pointer.setMultiTouch(false);
    pointer.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    h.frame();
    // The second finger comes and goes while the first is down. Neither its press nor its release
    // may reach the game, or the first finger's hold would end.
    pointer.handle(finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
    pointer.handle(finger(SDL_FINGERUP, 2, 0.1f, 0.1f));
    h.frame();
    EXPECT_EQ(target->downs, 1);
    EXPECT_EQ(target->ups, 0);
    EXPECT_TRUE(h.rt().input().pointerHeld());
    pointer.handle(finger(SDL_FINGERMOTION, 1, 0.55f, 0.5f));
    h.frame();
    // 0.55 x 1800 = 990, less 150 is 840: the first finger still steers.
    EXPECT_FLOAT_EQ(h.rt().input().pointerPosition().x, 0.55f * 1800 - 150);
    pointer.handle(finger(SDL_FINGERUP, 1, 0.55f, 0.5f));
    h.frame();
    EXPECT_EQ(target->ups, 1);
}

TEST_F(PointerTest, AHandRestingAlongTheBottomKeepsNoFingerFromPlaying) {
    pointer.setMultiTouch(false);
    pointer.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.97f));  // the wrist, along the bottom
    // The touch has to rest a while first. In the test before, a second finger that came one frame
    // after the first was ignored; here it is let through.
    h.seconds(1.2);
    pointer.handle(finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f));
    h.frame();
    pointer.handle(finger(SDL_FINGERUP, 2, 0.5f, 0.5f));
    h.frame();
    // The resting touch lifts last and must not add a second release.
    pointer.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.97f));
    h.frame();
    EXPECT_EQ(target->downs, 1);
    EXPECT_EQ(target->ups, 1);
    EXPECT_FALSE(pointer.held());
}

TEST_F(PointerTest, WithMultiTouchOnANewFingerTakesThePointerOver) {
    pointer.setMultiTouch(true);
    pointer.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    // Window x 936 is still on the target, so the takeover shows there as a release for the first
    // finger and a second press, all within one frame.
    pointer.handle(finger(SDL_FINGERDOWN, 2, 0.52f, 0.5f));
    h.frame();
    EXPECT_EQ(target->downs, 2);
    EXPECT_EQ(target->ups, 1);
    pointer.handle(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));  // the old finger no longer counts
    h.frame();
    EXPECT_TRUE(h.rt().input().pointerHeld());
}

// The hooks are told each finger's point on the picture (the window less its 150-pixel bar)
// and in the world (no camera: a unit per pixel around the picture's middle); a finger that
// lifts in the bar lets go at the picture's edge.
TEST_F(PointerTest, TheHooksAreToldWhereEachFingerIsOnThePictureAndInTheWorld) {
    using Phase = rt::PointerEvent::Phase;
    pointer.setMultiTouch(true);
    pointer.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));      // window (900, 500)
    pointer.handle(finger(SDL_FINGERDOWN, 2, 0.52f, 0.5f));     // window (936, 500): takes over
    pointer.handle(finger(SDL_FINGERMOTION, 2, 0.53f, 0.45f));  // window (954, 450)
    h.frame();
    // Window x 90 less 150 would be -60, which is held at the picture's edge, 0. In the world that
    // is 0 - 750 = -750.
    pointer.handle(finger(SDL_FINGERUP, 2, 0.05f, 0.45f));  // window (90, 450): in the bar
    h.frame();
    const struct {
        Phase phase;
        rt::Vec2 screen;
        rt::Vec3 world;
    } expected[] = {
        {Phase::Down, {750, 500}, {0, 0, 0}},  {Phase::Up, {750, 500}, {0, 0, 0}},
        {Phase::Down, {786, 500}, {36, 0, 0}}, {Phase::Drag, {804, 450}, {54, 50, 0}},
        {Phase::Up, {0, 450}, {-750, 50, 0}},
    };
    // An assertion, since the loop indexes the recorded events by the length of the expected list.
    ASSERT_EQ(std::size(expected), target->events.size());
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const rt::PointerEvent& e = target->events[i];
        EXPECT_EQ(expected[i].phase, e.phase);
        EXPECT_NEAR(expected[i].screen.x, e.screen.x, 1e-2f);
        EXPECT_NEAR(expected[i].screen.y, e.screen.y, 1e-2f);
        // World x is picture x less 750, and world y is 500 less picture y because the world's y
        // points up: picture (804, 450) is (54, 50).
        EXPECT_NEAR(expected[i].world.x, e.world.x, 1e-2f);
        EXPECT_NEAR(expected[i].world.y, e.world.y, 1e-2f);
    }
}

TEST_F(PointerTest, NothingNeedsHoveringAndLosingFocusReleases) {
    pointer.handle(mouse(SDL_MOUSEMOTION, 400, 400));
    h.frame();
    EXPECT_FLOAT_EQ(h.rt().input().pointerPosition().x, 0);  // a hover moves nothing
    pointer.handle(mouse(SDL_MOUSEBUTTONDOWN, 900, 500));
    h.frame();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No button release is sent: the loss of focus alone has to end the press, or it would stay
    // held.
    pointer.handle(lost);
    h.frame();
    EXPECT_EQ(target->ups, 1);
    EXPECT_FALSE(h.rt().input().pointerHeld());
}

TEST_F(PointerTest, EscapeAndTheAndroidBackKeyAreTheBackKeyOncePerPress) {
    const struct {
        SDL_Keycode key;
        bool repeat;
        bool back;
    } cases[] = {{SDLK_ESCAPE, false, true},
                 {SDLK_AC_BACK, false, true},
                 {SDLK_ESCAPE, true, false},
                 {SDLK_SPACE, false, false}};
    for (const auto& c : cases) {
        // A repeat of a held Escape must not count, or one long press would go back several times.
        pointer.handle(key(c.key, c.repeat));
        h.frame();
        EXPECT_EQ(h.rt().input().backKeyDown(), c.back)
            << SDL_GetKeyName(c.key) << " repeat " << c.repeat;
        // A second frame without an event shows that the flag lasts for one frame only.
        h.frame();
        EXPECT_FALSE(h.rt().input().backKeyDown());
    }
}

// The keypad's digits and Enter give the same game keys as the main ones, and Shift turns Tab into
// BackTab. A key the game has no use for gives nullopt.
TEST(GameKeys, TheKeyboardsKeysAreTheGamesOwn) {
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
        std::optional<rt::GameKey> key;
    } cases[] = {
        {SDLK_TAB, 0, rt::GameKey::Tab},
        {SDLK_TAB, KMOD_LSHIFT, rt::GameKey::BackTab},
        {SDLK_LEFT, 0, rt::GameKey::Left},
        {SDLK_DOWN, 0, rt::GameKey::Down},
        {SDLK_RETURN, 0, rt::GameKey::Enter},
        {SDLK_KP_ENTER, 0, rt::GameKey::Enter},
        {SDLK_SPACE, 0, rt::GameKey::Space},
        {SDLK_BACKSPACE, 0, rt::GameKey::Backspace},
        {SDLK_0, 0, rt::GameKey::Digit0},
        {SDLK_7, 0, rt::GameKey::Digit7},
        {SDLK_KP_0, 0, rt::GameKey::Digit0},
        {SDLK_KP_9, 0, rt::GameKey::Digit9},
        {SDLK_a, 0, std::nullopt},
        {SDLK_F11, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SDL_Keysym k{};
        k.sym = c.sym;
        k.mod = c.mod;
        EXPECT_EQ(rt::sdl::gameKey(k), c.key) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
    }
}

TEST_F(PointerTest, KeysComeDownAndUpAndOnlyAHeldArrowRepeats) {
    target->fingerTaking = true;
    // One full stroke with a frame after each half, so that press and release are not handled
    // together.
    const auto both = [&](SDL_Keycode k, bool repeat = false) {
        SDL_Event e = key(k, repeat);
        pointer.handle(e);
        h.frame();
        e.type = SDL_KEYUP;
        e.key.repeat = 0;
        pointer.handle(e);
        h.frame();
    };
    both(SDLK_TAB);  // the ring shows on the target
    SDL_Event enter = key(SDLK_RETURN);
    pointer.handle(enter);
    h.frame();
    EXPECT_EQ(target->downs, 1);
    pointer.handle(key(SDLK_RETURN, true));  // held: no second press, no release
    h.frame();
    SDL_Event up = enter;
    up.type = SDL_KEYUP;
    pointer.handle(up);
    h.frame();
    EXPECT_EQ(target->downs, 1);
    EXPECT_EQ(target->ups, 0) << "picked up";
    // Remembered because only the distance moved matters, not where the ring put the pointer.
    const float x = h.rt().input().pointerPosition().x;
    pointer.handle(key(SDLK_RIGHT));
    pointer.handle(key(SDLK_RIGHT, true));  // a held arrow carries on
    h.frame();
    // The press and one repeat each move by 40, so both count although they fall in one frame.
    EXPECT_FLOAT_EQ(h.rt().input().pointerPosition().x, x + 2 * 40);
    // The second stroke on a held target drops it, which is the first release the target sees.
    both(SDLK_SPACE);
    EXPECT_EQ(target->ups, 1) << "let go";
}

TEST_F(PointerTest, AHighDensityScreenScalesWindowPointsToPicturePixels) {
    // The window reports 900 x 500 points; the renderer draws 1800 x 1000 pixels.
    pointer.setWindowSize(900, 500);
    // The fit is worked out in window points and the 2 turns them into pixels: 450 x 2 = 900, less
    // the 150-pixel bar is 750, and 250 x 2 = 500.
    pointer.setMapping(rt::sdl::Letterbox::fit(900, 500), 2);
    h.rt().setScreenSize({1500, 1000});
    pointer.handle(mouse(SDL_MOUSEBUTTONDOWN, 450, 250));
    h.frame();
    EXPECT_EQ(target->downs, 1);
    EXPECT_FLOAT_EQ(h.rt().input().pointerPosition().x, 750);
    EXPECT_FLOAT_EQ(h.rt().input().pointerPosition().y, 500);
}

}  // namespace
