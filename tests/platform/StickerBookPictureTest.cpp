// The sticker book as a child sees it, drawn off-screen: the stars of the count are golden for
// the stickers earned and grey for the rest, and a dessert drawn from what went into it shows
// its scoops' colours on its blank sticker. The picture is kept (sticker-book.png in the test
// folder) for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "engine/Transform.h"
#include "platform/sdl/OffscreenPictures.h"
#include "platform/sdl/ParticleSim.h"
#include "scenes/effects/Stickers.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

namespace st = scenes::stickers;
using testing_support::Harness;

struct Rgb {
    int r, g, b;
};

// The colour at a world point.
Rgb at(Harness& h, SDL_Surface* s, rt::Vec3 world) {
    const rt::Vec2 p = h.rt().worldToScreen(world);
    SDL_LockSurface(s);
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<int>(p.y) * s->pitch);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(row[static_cast<int>(p.x)], s->format, &r, &g, &b);
    SDL_UnlockSurface(s);
    return {r, g, b};
}

TEST(StickerBookPicture, TheStarsCountInGoldAndADessertShowsItsCreams) {
    Harness h(true);
    h.rt().prefs().setInt("StartPolicy", 100);
    for (const char* s : {"StrawberryCream", "MangoCream", "GrapeCream", "ChocolateCone", "Memory",
                          "StoveDish", "BoilingDish"})
        st::keep(h.rt().prefs(), s);
    st::keep(h.rt().prefs(), "Cone",
             {.creams = {st::kGrape, st::kGrape, st::kGrape}, .toppings = 0b000011});
    st::keep(h.rt().prefs(), "Cup",
             {.creams = {st::kStrawberry, st::kMango, st::kStrawberry}, .toppings = 0b100000});
    h.load(scene::MainMenu);
    h.frame();
    h.click("StickerBookButton");
    h.seconds(0.8);
    rt::sdl::OffscreenPictures pictures(h.rt().log(), SCOOP_ASSET_DIR);
    ASSERT_TRUE(pictures.ok());
    rt::sdl::ParticleWorld particles;
    SDL_Surface* s = pictures.render(h.rt(), particles);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(pictures.savePng(testing::TempDir() + "sticker-book.png"));

    const Rgb gold = at(h, s, h.object("StickerStar9").transform().position());
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.r, gold.b + 80) << "the ninth star is golden: nine stickers earned";
    const Rgb grey = at(h, s, h.object("StickerStar10").transform().position());
    EXPECT_LT(std::abs(grey.r - grey.b), 40) << "the tenth is grey: the box is still to make";
    // The cone's three grape scoops: purple where its middle scoop sits.
    const Rgb grape = at(h, s, h.object("ConeScoop2").transform().position());
    EXPECT_GT(grape.b, grape.g + 30) << "grape purple, not the sticker's own cream";
}

}  // namespace
