// The parental gate as the window and the off-screen pictures draw it: over the game, with its
// keys where the gate's layout (and so the pointer) has them.
#include "platform/sdl/GateCard.h"

#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/OffscreenPictures.h"
#include "platform/sdl/ParticleSim.h"
#include "services/Device.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Key = rt::ParentalGate::Key;

struct Rgb {
    int r, g, b;
};

// Reads one pixel out as plain numbers, so a later render cannot change a colour already taken.
// The surface must have 32-bit pixels and p must lie inside it, since nothing here checks the
// bounds. Fractions of a coordinate are cut off.
Rgb at(SDL_Surface* s, rt::Vec2 p) {
    SDL_LockSurface(s);
    // The pitch is a row's length in bytes, so the row is found on a byte pointer before the cast
    // to pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<int>(p.y) * s->pitch);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(row[static_cast<int>(p.x)], s->format, &r, &g, &b);
    SDL_UnlockSurface(s);
    return {r, g, b};
}

TEST(GateCard, DrawnOverTheGameWithItsKeysWhereThePointerFindsThem) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::MainMenu);
    h.frame();
    rt::sdl::OffscreenPictures pictures(h.rt().log(), SCOOP_ASSET_DIR);
    ASSERT_TRUE(pictures.ok());
    rt::sdl::ParticleWorld particles;
    // Near the bottom left of the picture. The same point is read before the gate, under it and
    // after it. No game frame runs between the three renders, so the sums can be compared exactly
    // at the end.
    const rt::Vec2 corner{20, 980};
    const Rgb before = at(pictures.render(h.rt(), particles), corner);

    h.rt().device().openUrl("https://example.org/listing");
    h.rt().parentalGate().press(Key::D4);
    SDL_Surface* s = pictures.render(h.rt(), particles);
    const Rgb dimmed = at(s, corner);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, before.r + before.g + before.b) << "game dimmed";
    // The layout is in the picture's own units here (1500 x 1000 pixels).
    for (Key key : {Key::D1, Key::D5, Key::D9, Key::D0}) {
        const rt::ParentalGate::Box b = rt::ParentalGate::box(key);
        const Rgb c = at(s, {b.x + 8, b.y + b.h / 2});  // beside the digit, inside the key
        // A margin between two channels, not an exact colour: grey, white or dimmed game pixels
        // have no such lead of blue over red.
        EXPECT_GT(c.b, c.r + 60) << "a blue key at " << rt::ParentalGate::label(key);
    }
    const rt::ParentalGate::Box enter = rt::ParentalGate::box(Key::Enter);
    const Rgb ok = at(s, {enter.x + 8, enter.y + enter.h / 2});
    EXPECT_GT(ok.g, ok.r + 60) << "a green OK key";
    EXPECT_TRUE(pictures.savePng(testing::TempDir() + "parental-gate.png"));

    h.rt().parentalGate().back();
    const Rgb after = at(pictures.render(h.rt(), particles), corner);
    EXPECT_EQ(after.r + after.g + after.b, before.r + before.g + before.b) << "gone again";
}

TEST(GateCard, BoxesFollowTheLetterbox) {
    // Half the gate's 1500 x 1000 layout, moved by (100, 50): x is 100 + 300 / 2 = 250, y is 50 +
    // 200 / 2 = 150, and the sizes halve.
    const SDL_Rect picture{100, 50, 750, 500};
    const SDL_FRect b = rt::sdl::gateBoxOnScreen({300, 200, 150, 100}, picture);
    EXPECT_FLOAT_EQ(b.x, 250);
    EXPECT_FLOAT_EQ(b.y, 150);
    EXPECT_FLOAT_EQ(b.w, 75);
    EXPECT_FLOAT_EQ(b.h, 50);
}

// A phone held sideways, 844 x 390 pixels: the keys are still big enough for a finger
// (48 pixels high), and so is the close button (44 pixels).
TEST(GateCard, KeysAreBigEnoughForAFingerOnASmallPhoneHeldSideways) {
    // The height limits the fit, so one gate unit is 0.39 pixels: a key needs about 123 units to
    // reach 48 pixels, and the close button about 113 to reach 44.
    const rt::sdl::Letterbox fitted = rt::sdl::Letterbox::fit(844, 390);
    const SDL_Rect picture{static_cast<int>(fitted.x), static_cast<int>(fitted.y),
                           static_cast<int>(fitted.w), static_cast<int>(fitted.h)};
    ASSERT_EQ(picture.h, 390);
    for (int k = 0; k < rt::ParentalGate::kKeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        const SDL_FRect b = rt::sdl::gateBoxOnScreen(rt::ParentalGate::box(key), picture);
        const float least = key == Key::Close ? 44.f : 48.f;
        EXPECT_GE(b.h, least) << rt::ParentalGate::label(key) << " is " << b.h << " px high";
        EXPECT_GE(b.w, least) << rt::ParentalGate::label(key) << " is " << b.w << " px wide";
    }
}

TEST(GateCard, ItsSignatureChangesWithWhatItShows) {
    rt::ParentalGate gate;
    rt::sdl::GateCard card(gate);
    // Zero stands for a gate that is down, so a gate that is up must give something else.
    EXPECT_EQ(card.signature(), 0u);
    EXPECT_FALSE(card.pointerToGame());
    gate.ask("https://example.org");
    EXPECT_TRUE(card.pointerToGame()) << "the banner under the gate must not take a tap";
    const auto up = card.signature();
    EXPECT_NE(up, 0u);
    gate.press(Key::D3);
    // A typed digit changes the picture without opening or closing the gate, so it has to show in
    // the signature too.
    EXPECT_NE(card.signature(), up);
}

}  // namespace
