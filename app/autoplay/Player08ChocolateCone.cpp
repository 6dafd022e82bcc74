// The chocolate cone: each cream button as its tray offers it, then each decoration, the next
// button, a bite of the cones in turn until Complete shows, and Complete.
#include <string>

#include "autoplay/Players.h"

namespace autoplay {
namespace {

class ChocolateConePlayer : public ScenePlayer {
public:
    void play(Actions& act) override {
        if (act.canPress("CompleteButton")) {
            step = "press Complete";
            act.tap("CompleteButton");
            act.wait(0.5f);
            return;
        }
        for (const char* button :
             {"StrawberryCreamButton", "MangoCreamButton", "GrapeCreamButton", "SprinklesButton",
              "ChocoChipsButton", "CandyButton", "NextButton"})
            if (act.canPress(button)) {
                step = std::string("press ") + button;
                act.tap(button);
                act.wait(0.4f);
                return;
            }
        if (conesArrived(act)) {
            // A bite of each cone in turn, at one of its toppings; each tap is a step, so
            // biting counts as progress.
            static constexpr const char* kSpots[] = {"Cherry", "Heart", "Chip", "Star"};
            const std::string spot =
                "Cone" + std::to_string(bites_ % 3 + 1) + kSpots[bites_ / 3 % 4];
            ++bites_;
            step = "bite " + std::to_string(bites_);
            act.tap(spot);
            act.wait(0.3f);
            return;
        }
        step = "watch";
        act.wait(0.2f);
    }

private:
    static bool conesArrived(const Actions& act) {
        const rt::GameObject* cones = act.shown("EatingCones");
        return cones && cones->transform().position().x < 0.01f &&
               cones->transform().position().x > -0.01f;
    }
    int bites_ = 0;
};

}  // namespace

std::unique_ptr<ScenePlayer> makeChocolateConePlayer() {
    return std::make_unique<ChocolateConePlayer>();
}

}  // namespace autoplay
