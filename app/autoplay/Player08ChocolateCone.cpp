// The chocolate cone: each cream button as its tray offers it, then each decoration, the next
// button, bites of the cone (its three bands in turn) until Complete shows, and Complete.
#include <string>

#include "autoplay/Players.h"

namespace autoplay {
namespace {

class ChocolateConePlayer : public ScenePlayer {
public:
    void play(Actions& act) override {
        // Complete shows at the tenth bite; the player lets the friend finish the cone and
        // the celebration play out first, as a child would watch them (a few seconds at most).
        if (act.shown("Celebration")) celebrated_ = true;
        if (act.shown("EatingCones") && !act.shown("EatenWaffle") && eatenAt_ < 0)
            eatenAt_ = act.gameTime();
        const bool watched = eatenAt_ >= 0 && ((celebrated_ && !act.shown("Celebration")) ||
                                               act.gameTime() - eatenAt_ > kLongestWatch);
        if (act.canPress("CompleteButton") && watched) {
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
        // Once Complete shows the cone is eaten: no more bites while the friend finishes.
        if (conesArrived(act) && act.shown("EatenWaffle") && !act.canPress("CompleteButton")) {
            // A bite of the cone, each band of it in turn, while the friend eats the last one;
            // each tap is a step, so biting counts as progress.
            const std::string band = "Cone" + std::to_string(bites_ % 3 + 1);
            ++bites_;
            step = "bite " + std::to_string(bites_);
            act.tap(band);
            act.wait(1.4f);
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
    static constexpr double kLongestWatch = 6;  // seconds
    int bites_ = 0;
    bool celebrated_ = false;
    double eatenAt_ = -1;
};

}  // namespace

std::unique_ptr<ScenePlayer> makeChocolateConePlayer() {
    return std::make_unique<ChocolateConePlayer>();
}

}  // namespace autoplay
