// Cone: three scoops, the toppings, then bite it all; Complete goes back to the selection.
#include "autoplay/DessertStepsPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeConePlayer() {
    return std::make_unique<DessertStepsPlayer>(
        std::vector<const char*>{"StrawberryTub", "MangoTub", "GrapeTub", "SauceBottle",
                                 "SprinkleShaker", "CherryButton", "ConeBite"},
        "CompleteButton");
}

}  // namespace autoplay
