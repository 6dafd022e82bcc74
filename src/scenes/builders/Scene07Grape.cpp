// Scene 7, the grapes; then through the loading screen to the product selection.
#include "scenes/effects/EndMoment.h"
#include "scenes/families/FruitProcessingScene.h"

namespace scenes {

void buildGrapeScene(rt::Runtime& rt) {
    buildFruitProcessingScene(rt, {"grape",
                                   "Grape",
                                   {72, 90},
                                   {87, 80},
                                   &StrawberryWashing::GrapeDone,
                                   rt::Color::rgb(0xb98ee8)});
    kit::momentBeforeWayOn(
        rt, "CreamDoneButton",
        {.pictures = {{"tools/container_grape", {300, 345}}}, .sticker = "GrapeCream"});
}

}  // namespace scenes
