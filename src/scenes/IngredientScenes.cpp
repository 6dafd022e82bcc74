/*
 * Ties build indices 3 to 7 to their builders; each registered name repeats its index as a prefix.
 */
#include "scenes/IngredientScenes.h"

#include "runtime/Scenes.h"

namespace scenes {

void registerIngredientScenes(rt::SceneRegistry& registry) {
    registry.add(3, "3.FruitDelivery", buildFruitDelivery);
    registry.add(4, "4.MilkDelivery", buildMilkDelivery);
    registry.add(5, "5.Strawberry", buildStrawberryScene);
    registry.add(6, "6.Mango", buildMangoScene);
    registry.add(7, "7.Grape", buildGrapeScene);
}

}  // namespace scenes
