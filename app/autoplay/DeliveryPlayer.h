#pragma once
// The player of the two delivery scenes: once the van has pulled up, carry each kind of goods
// onto it (the drop target "van" rides on the van), then press the next button when the van
// has gone.
#include <array>
#include <memory>
#include <string>

#include "autoplay/ScenePlayer.h"

namespace autoplay {

class DeliveryPlayer : public ScenePlayer {
public:
    explicit DeliveryPlayer(std::array<const char*, 3> goods) : goods_(goods) {}

    void play(Actions& act) override {
        if (!looked_) {
            step = "watch the van pull up";
            looked_ = true;
            act.wait(1.8f);
            return;
        }
        if (act.canPress("NextButton")) {
            step = "press next";
            act.tap("NextButton");
            act.wait(0.5f);
            return;
        }
        const rt::GameObject* van = act.shown("van");
        for (const char* good : goods_) {
            if (!van || !act.canPress(good)) continue;
            step = std::string("load ") + good;
            act.drag(good, act.aimAt(*van));
            act.wait(0.3f);
            return;
        }
        step = "watch the loads go in and the van leave";
        act.wait(0.2f);
    }

private:
    std::array<const char*, 3> goods_;
    bool looked_ = false;
};

}  // namespace autoplay
