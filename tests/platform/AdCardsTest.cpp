/*
 * Runs ad cards against the local ad network on simulated time. An ad is created, loaded and shown
 * on the network, then the network's dispatch and the cards' update are stepped in turn, so that a
 * card comes up, counts down and takes presses. The tests read the outcome from the cards, from
 * the network and from counters raised by the ads' event handlers. The last test draws a card over
 * a rendered menu and compares one pixel before and after.
 */
#include "platform/sdl/AdCards.h"

#include <gtest/gtest.h>

#include "engine/PlayerCause.h"
#include "platform/sdl/OffscreenPictures.h"
#include "platform/sdl/ParticleSim.h"
#include "platform/sdl/SceneRenderer.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Shown = rt::LocalAdNetwork::ShownKind;

// The local network with one ad of a kind loaded and shown.
struct AdRun {
    // Members are initialised in the order they are declared, so the network has to stand before
    // the cards that are built from it.
    rt::LocalAdNetwork ads;
    rt::sdl::AdCards cards{ads};
    const SDL_Rect window{0, 0, 1500, 1000};
    std::shared_ptr<rt::InterstitialAd> interstitial;
    std::shared_ptr<rt::RewardedAd> rewarded;
    std::shared_ptr<rt::BannerView> bannerView;
    int closed = 0, rewards = 0;

    // Time is rounded to whole frames of 1/60 s: 1.5 s is 90 frames and 0.05 s is 3. The network
    // goes first in each frame, so what it changes is there for the cards' update in the same
    // frame.
    void pass(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            ads.dispatch(1.0 / 60);
            cards.update(1.f / 60);
        }
    }
    void showInterstitial() {
        interstitial = ads.createInterstitialAd("inter");
        // The handler keeps this object's address, so an AdRun must not be copied or moved once an
        // ad is shown.
        interstitial->onAdClosed.subscribe(1, [this](auto&, auto&) { ++closed; });
        interstitial->loadAd({});
        pass(1.5);
        // A failed ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(interstitial->isLoaded());
        interstitial->show();
        pass(0.1);
    }
    void showRewarded() {
        rewarded = ads.createRewardedAd("reward");
        rewarded->onUserEarnedReward.subscribe(1, [this](auto&, auto&) { ++rewards; });
        rewarded->onAdClosed.subscribe(1, [this](auto&, auto&) { ++closed; });
        rewarded->loadAd({});
        pass(1.5);
        ASSERT_TRUE(rewarded->isLoaded());
        // The scope lasts to the end of the method, so it covers both show() and the six frames
        // that follow.
        const rt::player_cause::Scope pressed(true);  // the player's button
        rewarded->show();
        pass(0.1);
    }
    SDL_FPoint closeCentre() {
        // The button's place depends on the layout, so the layout is made for the window before
        // the rectangle is read.
        cards.layout(window, window);
        const SDL_FRect c = cards.closeButton();
        return {c.x + c.w / 2, c.y + c.h / 2};
    }
    // Press and release land on the same point, and three frames follow so that the cards can act
    // on the tap.
    void tap(SDL_FPoint at) {
        cards.pointer(SDL_MOUSEBUTTONDOWN, at);
        cards.pointer(SDL_MOUSEBUTTONUP, at);
        pass(0.05);
    }
};

TEST(AdCards, AnInterstitialClosesOnlyAfterItsCountdown) {
    AdRun r;
    r.showInterstitial();
    ASSERT_TRUE(r.cards.cardUp());
    EXPECT_TRUE(r.cards.pointer(SDL_MOUSEBUTTONDOWN, {10, 10})) << "the card let a press through";
    // The release ends the swallowed press, so the tap that follows starts with no button held.
    r.cards.pointer(SDL_MOUSEBUTTONUP, {10, 10});
    r.tap(r.closeCentre());
    EXPECT_TRUE(r.cards.cardUp()) << "closed before the countdown ran out";
    // With the 0.1 s of the show and the 0.05 s of the early tap, the card has now been up about
    // 3.15 s.
    r.pass(3);  // the close button comes after a 3 s countdown
    EXPECT_TRUE(r.cards.closeReady());
    r.tap(r.closeCentre());
    EXPECT_FALSE(r.cards.cardUp());
    EXPECT_FALSE(r.ads.shownAd().has_value());
    r.pass(0.1);
    EXPECT_EQ(r.closed, 1);
}

TEST(AdCards, ARewardedCardGrantsTheRewardWhenWatchedToTheEnd) {
    AdRun r;
    r.showRewarded();
    // The 0.1 s inside showRewarded() counts too: the card is at 3.6 s here, at 4.8 s after the
    // next 1.2 s, which is past the end of the video, and at 7.8 s when the reward is checked for
    // a repeat.
    r.pass(4.5 - 1);  // the video runs 4.5 s
    EXPECT_EQ(r.rewards, 0);
    EXPECT_FALSE(r.cards.closeReady());
    r.pass(1.2);
    EXPECT_EQ(r.rewards, 1);
    r.pass(3);
    EXPECT_EQ(r.rewards, 1) << "the reward came twice";
    r.tap(r.closeCentre());
    r.pass(0.1);
    EXPECT_EQ(r.closed, 1);
}

// No card traps a child: whatever the frame rate, each kind can be closed within 5 s of
// coming up, and its close button then takes the tap.
TEST(AdCards, EveryCardCanBeClosedWithinFiveSeconds) {
    for (const float frame : {1.f / 144, 1.f / 60, 1.f / 30, 0.1f}) {
        for (const Shown kind : {Shown::Interstitial, Shown::Rewarded, Shown::BannerPage}) {
            SCOPED_TRACE(std::to_string(frame) + " s frames, kind " +
                         std::to_string(static_cast<int>(kind)));
            AdRun r;
            if (kind == Shown::Interstitial) r.showInterstitial();
            if (kind == Shown::Rewarded) r.showRewarded();
            if (kind == Shown::BannerPage) {
                r.bannerView =
                    r.ads.createBannerView("banner", rt::AdSize::SmartBanner, rt::AdPosition::Top);
                r.bannerView->loadAd({});
                r.pass(1.5);
                r.ads.clickBanner();
                // An update of zero seconds lets the cards take up the page just opened without
                // using any of its time.
                r.cards.update(0);
            }
            ASSERT_TRUE(r.cards.cardUp());
            float up = 0;
            // The limit of 10 s ends the loop for a card that never becomes ready, and the check
            // below then fails. The small tolerance there allows for rounding in the summed float
            // frames.
            while (!r.cards.closeReady() && up < 10) {
                r.ads.dispatch(frame);
                r.cards.update(frame);
                up += frame;
            }
            EXPECT_LE(up, 5 + 1e-3f);
            r.tap(r.closeCentre());
            EXPECT_FALSE(r.cards.cardUp());
        }
    }
}

TEST(AdCards, TheBannerShowsAtTheTopAndATapOpensItsPage) {
    AdRun r;
    r.bannerView = r.ads.createBannerView("banner", rt::AdSize::SmartBanner, rt::AdPosition::Top);
    r.bannerView->loadAd({});
    r.pass(1.5);
    ASSERT_TRUE(r.ads.bannerVisible());
    r.cards.layout(r.window, r.window);
    const SDL_FRect b = r.cards.banner();
    EXPECT_EQ(b.y, 0);
    // False means that the cards did not take the press, so it is left for the game.
    EXPECT_FALSE(r.cards.pointer(SDL_MOUSEBUTTONDOWN, {750, 900})) << "a press below the banner";
    r.cards.pointer(SDL_MOUSEBUTTONUP, {750, 900});
    r.tap({b.x + b.w / 2, b.y + b.h / 2});
    ASSERT_TRUE(r.ads.shownAd().has_value());
    EXPECT_EQ(r.ads.shownAd()->kind, Shown::BannerPage);
}

TEST(AdCards, TheCardIsDrawnOverTheGameMarkedAsATestAd) {
    Harness h(true);
    // The preference has to be in place before the menu is loaded, so that the scene is built with
    // it.
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::MainMenu);
    h.frame();
    rt::sdl::OffscreenPictures pictures(h.rt().log(), SCOOP_ASSET_DIR);
    rt::sdl::ParticleWorld particles;
    SDL_Surface* s = pictures.render(h.rt(), particles);
    ASSERT_NE(s, nullptr);
    // The pixel in column 750 of row 100, halfway across the 1500 wide window. The index counts in
    // pixels, so it needs four bytes a pixel and rows without padding.
    const Uint32 before = static_cast<const Uint32*>(s->pixels)[100 * s->w + 750];
    AdRun r;
    r.showInterstitial();
    // Draw the card into the same off-screen picture.
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(s);
    ASSERT_NE(soft, nullptr);
    {
        // The inner block destroys the scene renderer while the SDL renderer it was given still
        // exists.
        rt::sdl::SceneRenderer scene(soft, SCOOP_ASSET_DIR, h.rt().log());
        r.cards.draw(soft, scene, r.window, r.window);
        SDL_RenderPresent(soft);
    }
    SDL_DestroyRenderer(soft);
    const Uint32 after = static_cast<const Uint32*>(s->pixels)[100 * s->w + 750];
    EXPECT_NE(before, after) << "no card over the menu";
    EXPECT_TRUE(pictures.savePng(testing::TempDir() + "ad-card.png"));
}

}  // namespace
