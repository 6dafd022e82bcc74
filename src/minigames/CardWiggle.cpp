/*
 * Swings one card about its z axis while `left_` counts down from kSeconds. nudge() fixes the
 * card, the time and where the next search begins; update() plays the swing, and stop() ends it
 * and straightens the card. ready(), nudge() and pointAt() share candidate(), so before the first
 * nudge they agree on the card.
 */
#include "minigames/CardWiggle.h"

#include <cmath>
#include <numbers>

#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "minigames/Check.h"

namespace {

constexpr std::size_t kStride = 5;  // from one nudge's card to the next: across the board

// A card the child could turn now: face down, and taking presses.
bool turnable(const rt::GameObject& card) {
    if (!card.activeInHierarchy()) return false;
    const auto* back = card.getComponent<rt::SpriteRenderer>();
    const auto* c = card.getComponent<rt::BoxCollider2D>();
    // A card in the middle of a turn has a narrower x scale, so the scale test leaves it out even
    // when its back is already in front.
    return back && c && c->enabled() && back->sortingOrder == Check::kFaceDown &&
           std::fabs(card.transform().localScale().x) > 0.99f;
}

}  // namespace

rt::GameObject* CardWiggle::candidate() const {
    // Starts at `turn_` and wraps round, looking at each entry once at most. An empty list never
    // reaches the modulo.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (rt::GameObject* c = cards[(turn_ + i) % cards.size()].get(); c && turnable(*c))
            return c;
    return nullptr;
}

bool CardWiggle::ready() const {
    for (const auto& cover : covers)
        if (const rt::GameObject* p = cover.get(); p && p->activeInHierarchy()) return false;
    return candidate() != nullptr;
}

void CardWiggle::nudge() {
    // Straightens a card still in mid-swing before `card_` moves on to another.
    stop();
    rt::GameObject* c = candidate();
    if (!c) return;
    card_ = c;
    left_ = kSeconds;
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i].get() == c) turn_ = i + kStride;
}

rt::Vec3 CardWiggle::pointAt() const {
    // stop() keeps `card_`, so after a wiggle this still gives the card that wiggled last.
    if (const rt::GameObject* c = card_.get()) return c->transform().position();
    if (const rt::GameObject* c = candidate()) return c->transform().position();
    return transform().position();
}

void CardWiggle::stop() {
    if (rt::GameObject* c = card_.get()) c->transform().setLocalEulerAngles({0, 0, 0});
    left_ = 0;
}

void CardWiggle::update() {
    rt::GameObject* c = card_.get();
    if (left_ <= 0 || !c) return;
    const rt::Input& input = world().input();
    left_ -= time().deltaTime;
    // The card is tested again each frame, since it may stop being turnable during the wiggle.
    if (left_ <= 0 || input.pointerHeld() || input.pointerWentDown() || !turnable(*c)) {
        stop();
        return;
    }
    const float t = 1 - left_ / kSeconds;  // 0..1
    // The first sine swings the card kTurns times; the second is 0 at both ends and 1 half-way, so
    // the swing grows from rest and dies away without a jump.
    const float swing = std::sin(2 * std::numbers::pi_v<float> * kTurns * t) *
                        std::sin(std::numbers::pi_v<float> * t);
    c->transform().setLocalEulerAngles({0, 0, kDegrees * swing});
}
