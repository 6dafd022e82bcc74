#pragma once
// The player of the desserts made press by press (the cone, the cup, serving the box): only
// the step that comes next can be pressed, so it presses whichever of the scene's buttons is
// ready, the way out last of all.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/ScenePlayer.h"

namespace autoplay {

class DessertStepsPlayer : public ScenePlayer {
public:
    // `buttons`: the step buttons of the scene; `wayOut`: the finishing button to press.
    DessertStepsPlayer(std::vector<const char*> buttons, const char* wayOut)
        : buttons_(std::move(buttons)), wayOut_(wayOut) {}

    void play(Actions& act) override {
        if (act.canPress(wayOut_)) {
            step = std::string("press ") + wayOut_;
            act.tap(wayOut_);
            act.wait(0.5f);
            return;
        }
        for (const char* b : buttons_)
            if (act.canPress(b)) {
                // Each press is a step of its own, also when a button is pressed again.
                step = std::string("press ") + b + " (" + std::to_string(++presses_) + ")";
                act.tap(b);
                act.wait(0.3f);
                return;
            }
        step = "watch the dessert";
        act.wait(0.2f);
    }

private:
    std::vector<const char*> buttons_;
    const char* wayOut_;
    int presses_ = 0;
};

}  // namespace autoplay
