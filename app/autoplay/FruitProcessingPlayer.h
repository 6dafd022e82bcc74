#pragma once
// The player of the three fruit-processing scenes: it does whatever the scene offers next.
// The net goes onto the trolley, then (once the tub takes it) into the tub; the basket onto
// the cutter; the milk and then the essence into the bowl; each done button when it shows.
#include <memory>
#include <string>

#include "autoplay/ScenePlayer.h"

namespace autoplay {

class FruitProcessingPlayer : public ScenePlayer {
public:
    void play(Actions& act) override {
        for (const char* button : {"CreamDoneButton", "CuttingDoneButton", "WashDoneButton"})
            if (act.canPress(button)) {
                step = std::string("press ") + button;
                act.tap(button);
                act.wait(0.5f);
                return;
            }
        if (carry(act, "Essence", "Container") || carry(act, "Milk", "Container") ||
            carry(act, "basket", "Wash Container") || carry(act, "net", "container") ||
            carry(act, "net", "Trolley"))
            return;
        step = "watch";
        act.wait(0.2f);
    }

private:
    // Carries `what` onto `onto` when both are ready for it.
    bool carry(Actions& act, const char* what, const char* onto) {
        if (!act.canPress(what) || !act.canPress(onto)) return false;
        step = std::string(what) + " onto " + onto;
        act.drag(what, act.aimAt(*act.shown(onto)));
        act.wait(0.3f);
        return true;
    }
};

}  // namespace autoplay
