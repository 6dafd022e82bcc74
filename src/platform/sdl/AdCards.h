#pragma once
// The local ad network drawn in the window: its banner as a strip at the top (or bottom) of the
// picture, and a shown interstitial, rewarded ad or banner page as a full-window card clearly
// marked "Test ad". The card takes every press while it is up. Its close button appears after
// a short countdown; a rewarded card counts down the whole video and grants the reward when it
// has been watched to the end. A tap on the banner opens its page as a card.
#include <optional>
#include <string>

#include "platform/sdl/WindowLayer.h"
#include "services/LocalAdNetwork.h"

namespace rt::sdl {

class AdCards : public WindowLayer {
public:
    static constexpr float kInterstitialCountdown = 3;  // seconds before the close button
    static constexpr float kRewardedVideo = 4.5f;       // seconds to watch for the reward
    static constexpr float kBannerPageCountdown = 1;
    // Every card can be closed within this many seconds of showing (a child is never trapped).
    static constexpr float kLongestWaitToClose =
        static_cast<float>(LocalAdNetwork::kLongestWaitToClose);
    static_assert(kInterstitialCountdown <= kLongestWaitToClose &&
                  kRewardedVideo <= kLongestWaitToClose &&
                  kBannerPageCountdown <= kLongestWaitToClose);

    explicit AdCards(LocalAdNetwork& ads) : ads_(ads) {}

    void update(float realSeconds) override;
    void draw(SDL_Renderer* renderer, SceneRenderer& scene, const SDL_Rect& window,
              const SDL_Rect& picture) override;
    bool pointer(SDL_EventType type, SDL_FPoint at) override;
    bool animating() const override { return card_.has_value() && !closeReady(); }
    unsigned long long signature() const override;

    // What the player sees, for tests (output pixels of the last layout).
    bool cardUp() const { return card_.has_value(); }
    bool closeReady() const;
    float secondsLeft() const;
    SDL_FRect closeButton() const { return close_; }
    SDL_FRect banner() const { return banner_; }
    // Lays the card and the banner out for a window (draw() does this too).
    void layout(const SDL_Rect& window, const SDL_Rect& picture);

private:
    float countdown() const;
    static bool inside(const SDL_FRect& r, SDL_FPoint p) {
        return p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h;
    }

    LocalAdNetwork& ads_;
    std::optional<LocalAdNetwork::ShownAd> card_;
    float shownFor_ = 0;
    SDL_FRect card_rect_{}, close_{}, banner_{};
    bool bannerShown_ = false;
    bool pressedClose_ = false, pressedBanner_ = false;
};

}  // namespace rt::sdl
