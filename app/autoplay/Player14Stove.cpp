// The stove kitchen (scenes 14 and 15): every panel's touches with their gestures, then next.
#include "autoplay/KitchenPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeStovePlayer() {
    using G = Gesture;
    return std::make_unique<KitchenPlayer>(std::vector<KitchenPanel>{
        {"DoughMaking",
         {{"Flour", "MixingBowl", G::Pour},
          {"Egg", "MixingBowl", G::Carry},
          {"MixingBowl", nullptr, G::Stir}}},
        {"DoughFlatten", {{"Dough", nullptr, G::Hold}}},
        {"DoughFrying",
         {{"Knob"},
          {"Oil", "Pan", G::Pour},
          {"FlatDough", "Pan", G::Carry},
          {"PanBread", nullptr, G::Flick}}},
        {"DoughShape", {{"Bread1", nullptr, G::Swipe}, {"Bread2", nullptr, G::Swipe}}},
        {"MeetMixer",
         {{"Meat", "MeatBowl", G::Carry},
          {"Tomato", "MeatBowl", G::Carry},
          {"MeatBowl", nullptr, G::Stir}}},
        {"SaladMixer",
         {{"Lettuce", nullptr, G::Swipe},
          {"SaladTomato", nullptr, G::Swipe},
          {"Lime", "SaladBowl", G::Pour}}},
        {"MakerSause",
         {{"SauceJar", "SauceBowl", G::Pour},
          {"SauceCheese", nullptr, G::Swipe},
          {"SauceBowl", nullptr, G::Stir}}},
        {"TacoPreparation",
         {{"TacoMeat", "TacoPlate", G::Carry},
          {"TacoLettuce", "TacoPlate", G::Carry},
          {"TacoCheese"},
          {"TacoCheese"}}},
        {"TabToEat",
         {{"Taco", "FriendMouthSpot", G::Carry},
          {"Taco", "FriendMouthSpot", G::Carry},
          {"Taco", "FriendMouthSpot", G::Carry}}},
    });
}

}  // namespace autoplay
