// Turned and mirrored pictures made once on the CPU: where each pixel lands, and that the
// kept copies are found again, told apart by angle and texture, and bounded.
#include "platform/sdl/KeptPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rt::sdl::KeptPictures;

constexpr Uint32 kRed = 0xffff0000u, kBlue = 0xff0000ffu;

// A 4 x 2 picture, red on its left half and blue on its right.
std::vector<Uint32> halves() {
    return {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue};
}

Uint32 pixel(const std::vector<Uint32>& p, int w, int x, int y) {
    return p[static_cast<std::size_t>(y * w + x)];
}

TEST(KeptPictures, TurningAndMirroringMovesEveryPixelWhereTheScreenShowsIt) {
    struct Case {
        const char* what;
        int degrees;
        bool flipX, flipY;
        int w, h;  // the turned picture's bounds
        Uint32 topLeft, bottomRight;
    };
    const Case cases[] = {
        {"upright", 0, false, false, 4, 2, kRed, kBlue},
        {"a quarter clockwise: the left half goes to the top", 90, false, false, 2, 4, kRed, kBlue},
        {"a quarter the other way: the left half goes to the bottom", 270, false, false, 2, 4,
         kBlue, kRed},
        {"half a turn", 180, false, false, 4, 2, kBlue, kRed},
        {"mirrored left to right", 0, true, false, 4, 2, kBlue, kRed},
        {"mirrored top to bottom keeps the halves", 0, false, true, 4, 2, kRed, kBlue},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        const std::vector<Uint32> out =
            KeptPictures::turn(halves(), 4, 2, c.degrees, c.flipX, c.flipY, w, h);
        EXPECT_EQ(w, c.w) << c.what;
        EXPECT_EQ(h, c.h) << c.what;
        ASSERT_EQ(out.size(), static_cast<std::size_t>(w * h)) << c.what;
        EXPECT_EQ(pixel(out, w, 0, 0), c.topLeft) << c.what;
        EXPECT_EQ(pixel(out, w, w - 1, h - 1), c.bottomRight) << c.what;
    }
}

TEST(KeptPictures, ATiltedPictureHasRoomForItsCornersAndClearCornersAroundIt) {
    const std::vector<Uint32> square(100, 0xff20a040u);  // 10 x 10, opaque
    int w = 0, h = 0;
    const std::vector<Uint32> out = KeptPictures::turn(square, 10, 10, 45, false, false, w, h);
    EXPECT_EQ(w, 15);  // the diagonal, 14.14, rounded up
    EXPECT_EQ(h, 15);
    EXPECT_EQ(pixel(out, w, 0, 0) >> 24, 0u) << "a corner of the bounds is outside the square";
    EXPECT_EQ(pixel(out, w, 7, 7), 0xff20a040u) << "the middle keeps its colour";
    // A smoothed edge keeps the picture's colour: only its alpha falls.
    const Uint32 edge = pixel(out, w, 7, 0);
    EXPECT_GT(edge >> 24, 0u);
    EXPECT_LT(edge >> 24, 255u);
    EXPECT_EQ(edge & 0xffffff, 0x20a040u);
}

class KeptPicturesOnARenderer : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SDL_Texture* square(Uint32 colour) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8);
        const std::vector<Uint32> pixels(64, colour);
        SDL_UpdateTexture(t, nullptr, pixels.data(), 8 * 4);
        return t;
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

KeptPictures::Ask ask(int w, int h, float degrees, bool flipX = false) {
    KeptPictures::Ask a;
    a.w = w, a.h = h, a.degrees = degrees, a.flipX = flipX, a.atOnce = true;
    return a;
}

TEST_F(KeptPicturesOnARenderer, AKeptCopyIsFoundAgainAndToldApartByAngleAndTexture) {
    SDL_Texture* green = square(0xff00ff00u);
    SDL_Texture* red = square(0xffff0000u);
    {
        KeptPictures kept(renderer_);
        const KeptPictures::Turned a = kept.get(green, ask(16, 16, 30.2f));
        ASSERT_NE(a.texture, nullptr);
        EXPECT_EQ(kept.get(green, ask(16, 16, 29.8f)).texture, a.texture)
            << "within a degree: the same copy";
        EXPECT_NE(kept.get(green, ask(16, 16, 45)).texture, a.texture);
        EXPECT_NE(kept.get(red, ask(16, 16, 30)).texture, a.texture);
        EXPECT_NE(kept.get(green, ask(16, 16, 30, true)).texture, a.texture);
        EXPECT_EQ(kept.size(), 4u);

        // The kept copy is the texture at the size asked, turned: drawn, it shows the colour.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect dst{0, 0, a.w, a.h};
        SDL_RenderCopy(renderer_, a.texture, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        const auto* px = static_cast<const Uint32*>(surface_->pixels);
        EXPECT_EQ(px[(a.h / 2) * (surface_->pitch / 4) + a.w / 2] & 0xffffff, 0x00ff00u);
        EXPECT_EQ(px[0] & 0xffffff, 0u) << "the bounds' corner stays clear";
    }
    SDL_DestroyTexture(green);
    SDL_DestroyTexture(red);
}

TEST_F(KeptPicturesOnARenderer, WhatChangesEveryFrameIsNotMadeAndASteadyTintIsMadeIn) {
    SDL_Texture* white = square(0xffffffffu);
    {
        KeptPictures kept(renderer_);
        KeptPictures::Ask scaled;
        scaled.w = 20, scaled.h = 12;
        scaled.tint = {255, 0, 0, 128};
        // A picture growing in: a new size every frame, never made.
        for (int frame = 0; frame < 5; ++frame) {
            KeptPictures::Ask growing = scaled;
            growing.w += frame;
            EXPECT_EQ(kept.get(white, growing).texture, nullptr) << "frame " << frame;
            kept.endFrame();
        }
        // Shown at one size and tint: made in its second frame, kept after.
        EXPECT_EQ(kept.get(white, scaled).texture, nullptr);
        kept.endFrame();
        const KeptPictures::Turned made = kept.get(white, scaled);
        ASSERT_NE(made.texture, nullptr);
        EXPECT_EQ(made.w, 20);
        EXPECT_EQ(made.h, 12);
        kept.endFrame();
        EXPECT_EQ(kept.get(white, scaled).texture, made.texture);
        EXPECT_EQ(kept.size(), 1u);

        // The tint is in its pixels: drawn over black without any colour of its own, it is
        // half red.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        const SDL_Rect dst{0, 0, made.w, made.h};
        SDL_RenderCopy(renderer_, made.texture, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        const Uint32 p =
            static_cast<const Uint32*>(surface_->pixels)[5 * (surface_->pitch / 4) + 5];
        EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), 128, 2);
        EXPECT_EQ(p & 0xffff, 0u);
    }
    SDL_DestroyTexture(white);
}

TEST_F(KeptPicturesOnARenderer, AFrameMakesAboutAMillionPixelsOfCopiesAndTheRestComeAfter) {
    SDL_Texture* white = square(0xffffffffu);
    {
        KeptPictures kept(renderer_);
        // Six copies of 400 x 400 (960,000 pixels) and a turned one: more than one frame's
        // share, which is about a million pixels, a turned pixel counting three times.
        auto askFor = [&](int n) {
            KeptPictures::Ask a = ask(400, 400, 0);
            a.w += n;  // another size, another copy
            if (n == 6) a.degrees = 30;
            return a;
        };
        int made = 0;
        for (int n = 0; n < 7; ++n) made += kept.get(white, askFor(n)).texture ? 1 : 0;
        EXPECT_GE(made, 1) << "a frame always makes one";
        EXPECT_LE(made, 6) << "not every copy in one frame";
        kept.endFrame();
        int frames = 1;
        while (kept.size() < 7 && frames < 10) {
            for (int n = 0; n < 7; ++n) kept.get(white, askFor(n));
            kept.endFrame();
            ++frames;
        }
        EXPECT_EQ(kept.size(), 7u) << "all made in the frames after";
        EXPECT_LE(frames, 4);
        // Those not made yet were asked for in every frame: the ones made are all found again.
        for (int n = 0; n < 7; ++n) EXPECT_NE(kept.get(white, askFor(n)).texture, nullptr);
    }
    SDL_DestroyTexture(white);
}

TEST_F(KeptPicturesOnARenderer, ACopyNotDrawnForFiveSecondsIsLetGo) {
    SDL_Texture* white = square(0xffffffffu);
    {
        KeptPictures kept(renderer_);
        const KeptPictures::Turned shown = kept.get(white, ask(16, 16, 10));
        ASSERT_NE(kept.get(white, ask(16, 16, 20)).texture, nullptr);
        const std::size_t both = kept.bytes();
        // Four seconds: both stay.
        for (int frame = 0; frame < 240; ++frame) {
            EXPECT_EQ(kept.get(white, ask(16, 16, 10)).texture, shown.texture);
            kept.endFrame();
        }
        EXPECT_EQ(kept.size(), 2u);
        // Six more: the one not drawn since goes, the one drawn in every frame stays.
        for (int frame = 0; frame < 360; ++frame) {
            EXPECT_EQ(kept.get(white, ask(16, 16, 10)).texture, shown.texture);
            kept.endFrame();
        }
        EXPECT_EQ(kept.size(), 1u);
        EXPECT_LT(kept.bytes(), both);
        EXPECT_GT(kept.bytes(), 0u);
    }
    SDL_DestroyTexture(white);
}

}  // namespace
