/*
 * Shows the local ad network's state in the window and turns presses into calls back to it.
 * update() copies the shown ad into card_, times it and grants the reward; draw() lays out the
 * rectangles and paints from that copy. pointer() tests presses against the rectangles of the last
 * layout, so a layout must have run before a press can hit anything. While card_ is set it hides
 * the banner and takes all pointer input.
 */
#include "platform/sdl/AdCards.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/sdl/SceneRenderer.h"
#include "services/Translation.h"

namespace rt::sdl {
namespace {

Color colour(Uint32 rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.f, static_cast<float>(rgb & 0xff) / 255.f,
            std::clamp(alpha, 0.f, 1.f)};
}

// Boxes, pictures and labels are drawn as the scene's pictures are (SceneRenderer::drawFlat):
// a card at rest is a few plain copies of pictures made once at their size and colour.
void box(SceneRenderer& scene, const SDL_FRect& at, Uint32 rgb, float alpha = 1) {
    if (SDL_Texture* t = scene.pictures().roundedBox(at.w, at.h))
        scene.drawFlat(t, at, colour(rgb, alpha));
}

void picture(SceneRenderer& scene, const std::string& name, const SDL_FRect& at) {
    if (SDL_Texture* t = scene.pictures().picture(name, at.w, at.h))
        scene.drawFlat(t, at, Color::white());
}

// A label centred on (cx, cy), `px` pixels high, in the player's language.
void text(SceneRenderer& scene, std::string_view s, float cx, float cy, float px, Uint32 rgb,
          float wrap = 0) {
    // Without a wrap width the limit is set so wide that the label stays on one line.
    const TextCache::Label* l = scene.texts().label(translate(s), px, wrap > 0 ? wrap : 100000.f);
    if (!l) return;
    // The cached label may have been made at another size than asked for: at px 30 and pixelSize
    // 32 it is drawn at 0.9375 of its size.
    const float k = px / static_cast<float>(l->pixelSize);
    const SDL_FRect at{cx - static_cast<float>(l->w) * k / 2, cy - static_cast<float>(l->h) * k / 2,
                       static_cast<float>(l->w) * k, static_cast<float>(l->h) * k};
    scene.drawFlat(l->texture, at, colour(rgb));
}

// The reward flag is left out on purpose: were it compared, granting the reward would look like a
// new card and restart the countdown.
bool sameCard(const LocalAdNetwork::ShownAd& a, const LocalAdNetwork::ShownAd& b) {
    return a.kind == b.kind && a.adUnitId == b.adUnitId;
}

}  // namespace

// Seconds the current card must stay up before it can be closed; 0 without a card, so callers
// check card_ themselves.
float AdCards::countdown() const {
    if (!card_) return 0;
    switch (card_->kind) {
        case LocalAdNetwork::ShownKind::Interstitial:
            return kInterstitialCountdown;
        case LocalAdNetwork::ShownKind::Rewarded:
            return kRewardedVideo;
        case LocalAdNetwork::ShownKind::BannerPage:
            return kBannerPageCountdown;
    }
    return 0;
}

bool AdCards::closeReady() const {
    // Sums of frame times fall a hair short of round seconds: the close button must not wait a
    // frame past its time.
    return card_ && shownFor_ + 1e-3f >= countdown();
}

float AdCards::secondsLeft() const {
    return std::max(0.f, countdown() - shownFor_);
}

void AdCards::update(float realSeconds) {
    const std::optional<LocalAdNetwork::ShownAd> shown = ads_.shownAd();
    if (!shown) {
        card_.reset();
        shownFor_ = 0;
    } else if (!card_ || !sameCard(*card_, *shown)) {
        // The frame that first sees a card adds no time to it, so a long frame before it appeared
        // cannot shorten its countdown.
        card_ = shown;
        shownFor_ = 0;
        // A press begun on the previous card's close button must not close this one on release.
        pressedClose_ = false;
    } else {
        shownFor_ += std::max(0.f, realSeconds);
        // The copy in card_ follows the network's flag, which also stops a second grant if the
        // reward was given elsewhere.
        card_->rewardGranted = shown->rewardGranted;
    }
    // Watched to the end: the reward, once.
    if (card_ && card_->kind == LocalAdNetwork::ShownKind::Rewarded && closeReady() &&
        !card_->rewardGranted) {
        ads_.grantReward();
        // Marked here as well, so a draw before the next update already shows the reward.
        card_->rewardGranted = true;
    }
    bannerShown_ = ads_.bannerVisible();
}

void AdCards::layout(const SDL_Rect& window, const SDL_Rect& pic) {
    const float pw = static_cast<float>(pic.w), ph = static_cast<float>(pic.h);
    const float cw = pw * 0.72f, ch = ph * 0.76f;
    // Sizes come from the picture but the centre from the window, so the card stays in the middle
    // even when the picture does not fill it.
    card_rect_ = {static_cast<float>(window.w) / 2 - cw / 2,
                  static_cast<float>(window.h) / 2 - ch / 2, cw, ch};
    const float b = ph * 0.12f;
    // The button overhangs the card's top right corner by a quarter of its size: for a picture 500
    // high, b is 60 and it sticks out 15 to the right and 15 above.
    close_ = {card_rect_.x + cw - b * 0.75f, card_rect_.y - b * 0.25f, b, b};
    const float bw = pw * 0.5f, bh = ph * 0.075f;
    const std::optional<LocalAdNetwork::BannerState> state = ads_.visibleBanner();
    // With no visible banner the strip is placed at the top; draw() and pointer() go by
    // bannerShown_ before using it.
    const bool bottom = state && state->position == AdPosition::Bottom;
    banner_ = {static_cast<float>(window.w) / 2 - bw / 2,
               bottom ? static_cast<float>(pic.y) + ph - bh : static_cast<float>(pic.y), bw, bh};
}

void AdCards::draw(SDL_Renderer* r, SceneRenderer& scene, const SDL_Rect& window,
                   const SDL_Rect& pic) {
    layout(window, pic);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    const float ph = static_cast<float>(pic.h);
    if (bannerShown_ && !card_) {
        box(scene, banner_, 0x3a2a5c, 0.92f);
        const SDL_FRect tag{banner_.x + banner_.h * 0.2f, banner_.y + banner_.h * 0.2f,
                            banner_.h * 1.6f, banner_.h * 0.6f};
        box(scene, tag, 0xffd23f);
        text(scene, N_("Test ad"), tag.x + tag.w / 2, tag.y + tag.h / 2, banner_.h * 0.3f,
             0x3a2a5c);
        text(scene, N_("a banner from our local ad stand-in"), banner_.x + banner_.w * 0.58f,
             banner_.y + banner_.h / 2, banner_.h * 0.34f, 0xffffff);
    }
    if (!card_) return;

    // Dims the whole window, including what lies outside the picture, since the card blocks
    // presses there too.
    SDL_SetRenderDrawColor(r, 20, 10, 40, 190);
    const SDL_Rect all{0, 0, window.w, window.h};
    SDL_RenderFillRect(r, &all);
    const SDL_FRect& c = card_rect_;
    box(scene, c, 0xfff8ee);
    const bool rewarded = card_->kind == LocalAdNetwork::ShownKind::Rewarded;
    const Uint32 band = rewarded                                                 ? 0xffa62b
                        : card_->kind == LocalAdNetwork::ShownKind::Interstitial ? 0x3e8ef7
                                                                                 : 0xa874e8;
    box(scene, {c.x, c.y, c.w, c.h * 0.24f}, band);
    text(scene, N_("Test ad"), c.x + c.w / 2, c.y + c.h * 0.12f, ph * 0.085f, 0xffffff);
    // The strings are only marked here; text() translates them when it draws.
    const char* what = rewarded ? N_("Rewarded video: watch it to the end for your reward")
                       : card_->kind == LocalAdNetwork::ShownKind::Interstitial
                           ? N_("An ad between scenes, from our local ad stand-in")
                           : N_("The page behind the test banner");
    text(scene, what, c.x + c.w / 2, c.y + c.h * 0.33f, ph * 0.038f, 0x3a2a5c, c.w * 0.9f);
    const float art = c.h * 0.42f;
    picture(scene, "ui/logo", {c.x + c.w / 2 - art * 0.42f, c.y + c.h * 0.4f, art * 0.84f, art});

    if (rewarded) {
        const SDL_FRect track{c.x + c.w * 0.1f, c.y + c.h * 0.87f, c.w * 0.8f, c.h * 0.06f};
        box(scene, track, 0x5a3478);
        const float done = std::clamp(shownFor_ / kRewardedVideo, 0.f, 1.f);
        // Below 2% (0.09 s of 4.5) the bar would be too narrow for a rounded box, so it is left
        // out.
        if (done > 0.02f) box(scene, {track.x, track.y, track.w * done, track.h}, 0x7bd389);
        if (card_->rewardGranted)
            text(scene, N_("Reward earned!"), c.x + c.w / 2, track.y - c.h * 0.05f, ph * 0.04f,
                 0x2e8a3a);
    }
    if (closeReady()) {
        picture(scene, "ui/close", close_);
    } else {
        box(scene, close_, 0x3a2a5c, 0.85f);
        // Rounded up, so 2.1 s left reads 3, and the number never shows 0 while the button is
        // still waiting.
        text(scene, std::to_string(static_cast<int>(std::ceil(secondsLeft()))),
             close_.x + close_.w / 2, close_.y + close_.h / 2, close_.h * 0.55f, 0xffffff);
    }
}

// Returns true when the event was used here and the game should not get it. Any type other than
// the two presses is handled as a release.
bool AdCards::pointer(SDL_EventType type, SDL_FPoint at) {
    const bool down = type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN;
    if (card_) {
        // The card covers the game: every press is its own.
        if (down) {
            // Closing needs both press and release on a ready button; a press made during the
            // countdown does not count, even if the button is ready by the release.
            pressedClose_ = closeReady() && inside(close_, at);
        } else if (pressedClose_ && closeReady() && inside(close_, at)) {
            pressedClose_ = false;
            ads_.closeShownAd();
            // Dropped at once rather than at the next update, so another ad of the same kind and
            // unit starts its own countdown instead of passing for this card.
            card_.reset();
            shownFor_ = 0;
        }
        return true;
    }
    if (!bannerShown_) return false;
    if (down) {
        // A press off the banner goes to the game, and so does its release, because pressedBanner_
        // stays false.
        pressedBanner_ = inside(banner_, at);
        return pressedBanner_;
    }
    if (pressedBanner_) {
        pressedBanner_ = false;
        // Sliding off the banner before letting go cancels the click, yet the release is still
        // used up here, as its press was.
        if (inside(banner_, at)) ads_.clickBanner();
        return true;
    }
    return false;
}

// A number that changes with what is shown. Seconds are rounded up, so a countdown changes it once
// a second; the finer movement of the reward bar is covered by animating().
unsigned long long AdCards::signature() const {
    unsigned long long s = bannerShown_ ? 1 : 0;
    if (card_) {
        s = s * 31 + static_cast<unsigned long long>(card_->kind) + 2;
        s = s * 31 + static_cast<unsigned long long>(std::ceil(secondsLeft()));
        s = s * 31 + (card_->rewardGranted ? 1 : 0);
    }
    return s;
}

}  // namespace rt::sdl
