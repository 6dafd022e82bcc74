#include "scenes/families/LoadsInBed.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

int LoadsInBed::aboard() const {
    int n = 0;
    for (const Load& l : loads)
        if (const rt::GameObject* c = l.cargo.get(); c && c->activeSelf()) ++n;
    return n;
}

void LoadsInBed::update() {
    lastSeen_.resize(loads.size());
    seen_.resize(loads.size(), false);
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const Load& l = loads[i];
        rt::GameObject* cargo = l.cargo.get();
        if (!cargo || cargo->activeSelf()) continue;
        if (rt::GameObject* good = l.good.get()) {
            lastSeen_[i] = good->transform().position();
            seen_[i] = true;
            continue;
        }
        if (!seen_[i]) continue;  // a good missing from the start is no load
        // The good has just been taken: its copy starts where it was and settles in its place.
        cargo->transform().setPosition(lastSeen_[i]);
        cargo->setActive(true);
        rt::tween::localMove(*cargo, l.slot, settleSeconds);
        rt::tween::scale(*cargo, settledScale, settleSeconds);
    }
    if (!honked_ && !loads.empty() && aboard() == static_cast<int>(loads.size())) {
        honked_ = true;
        if (rt::AudioSource* h = horn.get()) h->play();
    }
}
