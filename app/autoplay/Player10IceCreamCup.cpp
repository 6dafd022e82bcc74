// Ice-cream cup: three scoops, the fruit and the wafer, then spoon by spoon; Complete goes
// back to the selection.
#include "autoplay/DessertStepsPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeIceCreamCupPlayer() {
    return std::make_unique<DessertStepsPlayer>(
        std::vector<const char*>{"StrawberryTub", "MangoTub", "GrapeTub", "StrawberryBowl",
                                 "MangoBowl", "GrapeBowl", "WaferButton", "Spoon"},
        "CompleteButton");
}

}  // namespace autoplay
