/*
 * Keeps six tappable bubbles drifting down a panel and reuses each one rather than making new
 * ones. addPoppingBubbles builds the layer and links every bubble's tap to the shared
 * PoppingBubbles by index. From then on update moves them, a tap arrives through Pop, and both
 * paths end in comeBackIn, which picks the next lane and speed.
 */
#include "scenes/effects/PoppingBubbles.h"

#include <array>
#include <string>

#include "audio/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "scenes/Kit.h"
#include "scenes/effects/Effects.h"
#include "scenes/friend/Friend.h"

namespace {

constexpr int kBubbles = 6;
constexpr float kSize = 130;  // big enough for a small finger
constexpr std::array<rt::Color, 3> kTints{rt::Color::rgb(0xffffff), rt::Color::rgb(0xffd6ec),
                                          rt::Color::rgb(0xd9f3ff)};

// A tap on one bubble tells its owner.
class BubbleTap : public rt::Component {
public:
    rt::Handle<PoppingBubbles> owner;
    // Position in the owner's `bubbles`, which must keep its order: a tap is matched to a bubble
    // by this number alone.
    std::size_t index = 0;

protected:
    void onPointerDown(const rt::PointerEvent& /*event*/) override {
        if (PoppingBubbles* o = owner.get()) o->Pop(index);
    }
};

}  // namespace

void PoppingBubbles::comeBackIn(Bubble& b, float y) {
    rt::GameObject* o = b.object.get();
    if (!o) return;
    o->transform().setLocalPosition({lanes_.uniform(-kHalfWidth, kHalfWidth), y, 0});
    // Until the first call here a bubble's speed is 0 and it hangs still. At 70 to 120 units a
    // second, the 1200 units from kTop to kBottom take about 17 to 10 seconds.
    b.speed = lanes_.uniform(70, 120);
}

void PoppingBubbles::update() {
    const float dt = time().deltaTime;
    for (Bubble& b : bubbles) {
        rt::GameObject* o = b.object.get();
        if (!o) continue;
        rt::Vec3 at = o->transform().localPosition();
        at.y -= b.speed * dt;
        o->transform().setLocalPosition(at);
        if (at.y < kBottom) comeBackIn(b, kTop);
    }
}

void PoppingBubbles::Pop(std::size_t index) {
    if (index >= bubbles.size()) return;
    Bubble& b = bubbles[index];
    rt::GameObject* o = b.object.get();
    if (!o) return;
    ++popped;
    // The burst is placed before the bubble is moved below, or it would go off at the top instead
    // of where the bubble was tapped.
    if (rt::ParticleSystem* s = sparkle.get()) {
        s->transform().setLocalPosition(o->transform().localPosition());
        s->play();
    }
    const AudioManager* registry = AudioManager::instance.get();
    // Without an AudioManager the sound still plays; only an explicit mute silences it.
    if (!registry || !registry->isSoundMute)
        if (auto* voice = gameObject().getComponent<rt::AudioSource>()) {
            voice->clip = rt::AudioClip{"bubble-pop"};
            voice->play();
        }
    scenes::kit::friendCue(runtime(), scenes::kit::FriendCue::Happy);
    comeBackIn(b, kTop);
}

namespace scenes::kit {

PoppingBubbles& addPoppingBubbles(rt::Runtime& rt, int order) {
    rt::GameObject& layer =
        panel(rt, nullptr, {.name = "Bubbles", .art = "", .layer = "Background", .order = order});
    layer.addComponent<rt::AudioSource>();
    auto& bubbles = layer.addComponent<PoppingBubbles>();
    for (int i = 0; i < kBubbles; ++i) {
        rt::GameObject& b = prop(rt, &layer,
                                 {.name = "Bubble" + std::to_string(i + 1),
                                  .art = "decor/bubble",
                                  .size = {kSize, kSize},
                                  .tint = kTints[static_cast<std::size_t>(i) % kTints.size()],
                                  .collider = {kSize, kSize}});
        auto& tap = b.addComponent<BubbleTap>();
        tap.owner = &bubbles;
        tap.index = static_cast<std::size_t>(i);
        bubbles.bubbles.push_back({&b, 0});
    }
    // Spread over the picture from the start, each in a band of its own.
    const float band = (PoppingBubbles::kTop - PoppingBubbles::kBottom) / kBubbles;
    // The band is 1200 / 6 = 200 high, so the bubbles start at 500, 300, 100, -100, -300 and -500.
    // This call also gives each its first speed.
    for (int i = 0; i < kBubbles; ++i)
        bubbles.comeBackIn(bubbles.bubbles[static_cast<std::size_t>(i)],
                           PoppingBubbles::kTop - band * (static_cast<float>(i) + 0.5f));
    rt::EmitterSettings e = effects::stars(rt::Color::rgb(0xbfe9ff));
    e.count = 24;
    e.speed = 320;
    e.size = 18;
    bubbles.sparkle = &effect(rt, &layer, "BubbleSparkle", {}, e);
    return bubbles;
}

}  // namespace scenes::kit
