// Scene 7, the grapes; then through the loading screen to the product selection.
#include "scenes/families/FruitProcessingScene.h"

namespace scenes {

void buildGrapeScene(rt::Runtime& rt) {
    buildFruitProcessingScene(rt, {"grape",
                                   "Grape",
                                   {72, 90},
                                   {87, 80},
                                   &StrawberryWashing::GrapeDone,
                                   rt::Color::rgb(0xb98ee8)});
}

}  // namespace scenes
