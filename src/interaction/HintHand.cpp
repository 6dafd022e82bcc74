#include "interaction/HintHand.h"

#include <algorithm>

#include "runtime/Easing.h"
#include "runtime/GameObject.h"
#include "runtime/Runtime.h"

std::unique_ptr<rt::Component> HintHand::clone() const {
    auto copy = std::make_unique<HintHand>();
    copy->from = from;
    copy->to = to;
    copy->glideSeconds = glideSeconds;
    copy->restSeconds = restSeconds;
    return copy;
}

void HintHand::onEnable() {
    cycleTime_ = 0;
    transform().setLocalPosition(from);
}

void HintHand::update() {
    const float cycle = std::max(0.05f, glideSeconds + restSeconds);
    cycleTime_ += runtime().time().deltaTime;
    while (cycleTime_ >= cycle) cycleTime_ -= cycle;
    const float t = std::clamp(cycleTime_ / std::max(0.01f, glideSeconds), 0.f, 1.f);
    rt::Vec3 at = rt::lerp(from, to, rt::ease(rt::Ease::InOutSine, t));
    if (from == to) at.y += 18 * (1 - t) * t * 4;  // a tap in place: a small press and lift
    transform().setLocalPosition(at);
}
