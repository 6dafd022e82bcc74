// The stove kitchen (scenes 14 and 15): every panel's touches, then next.
#include "autoplay/KitchenPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeStovePlayer() {
    return std::make_unique<KitchenPlayer>(std::vector<KitchenPanel>{
        {"DoughMaking", {{"Flour", "MixingBowl"}, {"Egg", "MixingBowl"}, {"Spoon", "MixingBowl"}}},
        {"DoughFlatten", {{"Dough"}, {"Dough"}, {"Dough"}}},
        {"DoughFrying", {{"Knob"}, {"Oil", "Pan"}, {"FlatDough", "Pan"}}},
        {"DoughShape", {{"Bread1", "ShapePlate"}, {"Bread2", "ShapePlate"}}},
        {"MeetMixer", {{"Meat", "MeatBowl"}, {"Tomato", "MeatBowl"}, {"MeatSpoon", "MeatBowl"}}},
        {"SaladMixer",
         {{"Lettuce", "SaladBowl"}, {"SaladTomato", "SaladBowl"}, {"Lime", "SaladBowl"}}},
        {"MakerSause", {{"SauceJar", "SauceBowl"}, {"SauceCheese", "SauceBowl"}}},
        {"TacoPreparation",
         {{"TacoMeat", "TacoPlate"}, {"TacoLettuce", "TacoPlate"}, {"TacoCheese", "TacoPlate"}}},
        {"TabToEat", {{"Taco"}, {"Taco"}, {"Taco"}}},
    });
}

}  // namespace autoplay
