/*
 * Plays the reward in two layers: confetti, sound and the friend's dance start at once, while a
 * sequence on the temporary canvas moves the sticker picture into the book. The sticker is stored
 * before any of this begins, so the animation only displays a result already kept. Both branches
 * end in layerGoesLast, which removes the canvas and hands control back to the caller.
 */
#include "scenes/effects/Celebration.h"

#include "audio/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "scenes/effects/MadeRecorder.h"
#include "scenes/effects/Stickers.h"
#include "scenes/friend/Friend.h"

namespace scenes::kit {
namespace {

constexpr int kOrder = 30;  // above the scene and its heads-up display, below the settings

rt::EmitterSettings confetti(float direction) {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Burst;
    e.shape = rt::ParticleShape::Ribbon;
    e.count = 130;
    e.lifetime = 2.8f;
    e.speed = 1550;
    e.spread = 34;
    e.direction = direction;
    e.gravity = -520;
    e.size = 22;
    e.duration = 2.4f;
    e.colors = {rt::Color::rgb(0xff5c8a), rt::Color::rgb(0xffd23f), rt::Color::rgb(0x3ec1d3),
                rt::Color::rgb(0x7bd389), rt::Color::rgb(0xa874e8), rt::Color::rgb(0xff8c42)};
    return e;
}

}  // namespace

void playRewardSound(rt::GameObject& owner, const char* clip) {
    const AudioManager* registry = AudioManager::instance.get();
    // Without an AudioManager the sound still plays; only an existing one with its mute set stops
    // it.
    if (registry && registry->isSoundMute) return;
    auto& sound = owner.addComponent<rt::AudioSource>();
    sound.clip = rt::AudioClip{clip};
    sound.play();
}

rt::GameObject& bookInCorner(rt::Runtime& rt, rt::GameObject& layer, const std::string& name) {
    rt::GameObject& book = prop(
        rt, &layer,
        {.name = name, .at = kStickerBookCorner, .art = "ui/sticker_book", .size = {150, 150}});
    // The caller has to scale the book up, or it stays unseen.
    book.transform().setLocalScale({0, 0, 0});
    return book;
}

void celebrate(rt::Runtime& rt, const std::string& sticker, std::function<void()> then) {
    // A null result is tested again below, where it selects the plain wait instead of the
    // sticker's flight.
    const stickers::Sticker* s = stickers::find(sticker);
    if (s)
        stickers::keep(rt.prefs(), sticker, stickers::madeHere(rt, sticker));
    else
        rt.log().info("unknown sticker: " + sticker);

    rt::GameObject& layer = canvas(rt, "Celebration", kOrder);
    effect(rt, &layer, "ConfettiLeft", {-780, -420, 0}, confetti(66)).play();
    // The directions mirror each other, 66 + 114 = 180, as do the x positions.
    effect(rt, &layer, "ConfettiRight", {780, -420, 0}, confetti(114)).play();
    playRewardSound(layer, "fanfare");
    friendCue(rt, FriendCue::Dance);

    rt::Sequence steps(layer);
    if (s) {
        rt::GameObject& book = bookInCorner(rt, layer, "CelebrationBook");
        rt::GameObject& picture = prop(
            rt, &layer,
            {.name = "CelebrationSticker", .at = {0, 60, 0}, .art = s->art, .size = {300, 300}});
        picture.transform().setLocalScale({0, 0, 0});
        // The steps must add up to kCelebrationSeconds, since with() runs tweens side by side: 0.5
        // + 1.1 + 0.7 + 0.15 + 0.35 = 2.8. The picture shrinks to 300 * 0.4 = 120 units, smaller
        // than the 150 unit book it lands on.
        steps.scale(picture, 1, 0.5f, rt::Ease::OutBack)
            .with()
            .scale(book, 1, 0.5f, rt::Ease::OutBack)
            .wait(1.1f)
            .localMove(picture, kStickerBookCorner, 0.7f, rt::Ease::InOutQuad)
            .with()
            .scale(picture, 0.4f, 0.7f, rt::Ease::InOutQuad)
            .scale(book, 1.2f, 0.15f)
            .scale(book, 1, 0.35f);
    } else {
        // Keeps the canvas, and the confetti on it, for as long as a celebration with a sticker.
        steps.wait(kCelebrationSeconds);
    }
    layerGoesLast(rt, steps, layer, std::move(then));
}

void layerGoesLast(rt::Runtime& rt, rt::Sequence& steps, rt::GameObject& layer,
                   std::function<void()> then) {
    // A handle, because the layer may be destroyed before the last step runs.
    rt::Handle<rt::GameObject> owner(&layer);
    steps
        .call([&rt, owner, then = std::move(then)] {
            if (rt::GameObject* o = owner.get()) rt.destroy(*o);
            if (then) then();
        })
        .start();
}

}  // namespace scenes::kit
