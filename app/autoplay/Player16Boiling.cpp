// The boiling kitchen (scenes 16 and 17): every panel's touches, then next.
#include "autoplay/KitchenPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeBoilingPlayer() {
    return std::make_unique<KitchenPlayer>(std::vector<KitchenPanel>{
        {"BoilMeet", {{"FirstKnob"}, {"BoilMeat", "FirstWater"}}},
        {"SauseMixture",
         {{"ChiliJar", "SauseBowl"}, {"SauseTomato", "SauseBowl"}, {"SauseSpoon", "SauseBowl"}}},
        {"BoilHarminary", {{"SecondKnob"}, {"BoilCorn", "SecondWater"}}},
        {"MakePozole",
         {{"StewSauce", "StewPot"}, {"StewMeat", "StewPot"}, {"StewCorn", "StewPot"}}},
        {"Decorate",
         {{"TopLettuce", "StewBowl"}, {"TopLime", "StewBowl"}, {"TopTomato", "StewBowl"}}},
        {"SelectionOfbowl", {{"BowlBlue"}, {"BowlBlue"}}},
    });
}

}  // namespace autoplay
