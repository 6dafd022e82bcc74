// The boiling kitchen (scenes 16 and 17): every panel's touches with their gestures, then next.
#include "autoplay/KitchenPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeBoilingPlayer() {
    using G = Gesture;
    return std::make_unique<KitchenPlayer>(std::vector<KitchenPanel>{
        {"BoilMeet", {{"FirstKnob"}, {"BoilMeat", "FirstWater", G::Carry}}},
        {"SauseMixture",
         {{"ChiliJar", "SauseBowl", G::Pour},
          {"SauseTomato", nullptr, G::Swipe},
          {"SauseBowl", nullptr, G::Stir}}},
        {"BoilHarminary", {{"SecondKnob"}, {"BoilCorn", "SecondWater", G::Carry}}},
        {"MakePozole",
         {{"StewSauce", "StewPot", G::Pour},
          {"StewMeat", "StewPot", G::Carry},
          {"StewCorn", "StewPot", G::Carry},
          {"StewPot", nullptr, G::Stir}}},
        {"Decorate",
         {{"TopLettuce", nullptr, G::Swipe},
          {"TopLime", nullptr, G::Hold},
          {"TopTomato", nullptr, G::Swipe}}},
        {"SelectionOfbowl",
         {{"BowlBlue"},
          {"BowlBlue"},
          {"StewSpoon", "FriendMouthSpot", G::Carry},
          {"StewSpoon", "FriendMouthSpot", G::Carry},
          {"StewSpoon", "FriendMouthSpot", G::Carry}}},
    });
}

}  // namespace autoplay
