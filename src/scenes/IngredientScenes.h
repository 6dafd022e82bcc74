#pragma once
// Builders of the ingredient scenes: the two deliveries and the three fruit-processing scenes.
namespace rt {
class Runtime;
}

namespace scenes {

void buildFruitDelivery(rt::Runtime& rt);    // 3
void buildMilkDelivery(rt::Runtime& rt);     // 4
void buildStrawberryScene(rt::Runtime& rt);  // 5
void buildMangoScene(rt::Runtime& rt);       // 6
void buildGrapeScene(rt::Runtime& rt);       // 7

}  // namespace scenes
