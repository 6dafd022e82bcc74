// Scene 7, the grapes, in the vineyard cellar; then through the loading screen to the product
// selection.
#include "scenes/effects/EndMoment.h"
#include "scenes/families/FruitProcessingScene.h"

namespace scenes {

void buildGrapeScene(rt::Runtime& rt) {
    buildFruitProcessingScene(
        rt, {.fruit = "grape",
             .pieceName = "Grape",
             .pieceSize = {72, 90},
             .cutSize = {87, 80},
             .creamDone = &StrawberryWashing::GrapeDone,
             .cream = rt::Color::rgb(0xb98ee8),
             .room = {.background = "bg/vineyard_cellar",
                      .shelfProps = {"decor/grape_basket", "decor/juice_barrel",
                                     "decor/cellar_lantern", "decor/watering_can"},
                      .netHook = "decor/hook_cellar",
                      .cutter = "tools/mill_grape",
                      // The mill's toothed cutter turns in its round window.
                      .blade = "tools/mill_cutter_grape",
                      .bladeSize = {150, 150},
                      .bladeMotion = rt::Motion::Spin,
                      .bladeSpeed = 1.5f},
             .friendAt = {.at = {-600, -470, 0}, .scale = 0.8f}});
    kit::momentBeforeWayOn(
        rt, "CreamDoneButton",
        {.pictures = {{"tools/container_grape", {300, 345}}}, .sticker = "GrapeCream"});
}

}  // namespace scenes
