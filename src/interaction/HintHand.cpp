#include "interaction/HintHand.h"

#include <algorithm>
#include <cmath>

#include "runtime/Easing.h"
#include "runtime/GameObject.h"
#include "runtime/Image.h"
#include "runtime/Runtime.h"

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

HintGesture HintHand::shownGesture() const {
    if (gesture != HintGesture::Auto) return gesture;
    return from == to ? HintGesture::Tap : HintGesture::Drag;
}

std::unique_ptr<rt::Component> HintHand::clone() const {
    auto copy = std::make_unique<HintHand>();
    copy->from = from;
    copy->to = to;
    copy->gesture = gesture;
    copy->glideSeconds = glideSeconds;
    copy->restSeconds = restSeconds;
    // A copy's ripple is its own child of that name, found when it is enabled.
    return copy;
}

void HintHand::onEnable() {
    if (!ripple)
        for (rt::Transform* child : transform().children())
            if (child->gameObject().name().ends_with(kRippleSuffix)) ripple = &child->gameObject();
    cycleTime_ = 0;
    transform().setLocalPosition(from);
    transform().setLocalScale({1, 1, 1});
    if (rt::GameObject* r = ripple.get()) r->setActive(false);
}

void HintHand::update() {
    const float cycle = std::max(0.05f, glideSeconds + restSeconds);
    cycleTime_ += runtime().time().deltaTime;
    while (cycleTime_ >= cycle) cycleTime_ -= cycle;
    const float t = std::clamp(cycleTime_ / std::max(0.01f, glideSeconds), 0.f, 1.f);
    if (shownGesture() == HintGesture::Tap)
        showTap(t);
    else
        showDrag(t);
}

void HintHand::showDrag(float t) {
    transform().setLocalPosition(rt::lerp(from, to, rt::ease(rt::Ease::InOutSine, t)));
    transform().setLocalScale({1, 1, 1});
    if (rt::GameObject* r = ripple.get()) r->setActive(false);
}

// The press goes down and up in the first part of the cycle; the ripple starts at the lowest
// point and rings out over the rest of it.
void HintHand::showTap(float t) {
    transform().setLocalPosition(from);
    const float press = std::clamp(t / kPressFraction, 0.f, 1.f);
    const float hand = 1 - kPressDepth * std::sin(kPi * press);
    transform().setLocalScale({hand, hand, 1});
    rt::GameObject* r = ripple.get();
    if (!r) return;
    const float ring = (t - kPressFraction / 2) / (1 - kPressFraction / 2);
    const bool ringing = ring > 0 && ring < 1;
    r->setActive(ringing);
    if (!ringing) return;
    // The ripple is a child of the hand: undo the hand's own press so the ring only grows.
    const float size = (0.4f + (kRippleGrowth - 0.4f) * ring) / hand;
    r->transform().setLocalScale({size, size, 1});
    if (auto* img = r->getComponent<rt::Image>()) img->color.a = 0.9f * (1 - ring);
}
