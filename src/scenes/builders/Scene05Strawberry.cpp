// Scene 5, the strawberries: washed, cut and creamed in the strawberry-patch kitchen; on to
// the mango scene.
#include "scenes/effects/EndMoment.h"
#include "scenes/families/FruitProcessingScene.h"

namespace scenes {

void buildStrawberryScene(rt::Runtime& rt) {
    buildFruitProcessingScene(
        rt, {.fruit = "strawberry",
             .pieceName = "Strawberry",
             .pieceSize = {80, 80},
             .cutSize = {83, 80},
             .creamDone = &StrawberryWashing::CreamDone,
             .room = {.background = "bg/strawberry_kitchen",
                      .shelfProps = {"decor/sprinkle_jar", "decor/teapot_dots",
                                     "decor/strawberry_plant", "decor/cupcake_stand"},
                      .netHook = "decor/hook_strawberry",
                      .cutter = "tools/chopper_strawberry",
                      // The chopper's knife chops down onto the fruit from the top of its window.
                      .blade = "tools/knife_strawberry",
                      .bladeSize = {180, 75},
                      .bladeAt = {0, 0, 0},
                      .bladeMotion = rt::Motion::Bob,
                      .bladeSpeed = 3},
             .friendAt = {.at = {-600, -470, 0}, .scale = 0.8f}});
    kit::momentBeforeWayOn(
        rt, "CreamDoneButton",
        {.pictures = {{"tools/container_strawberry", {300, 345}}}, .sticker = "StrawberryCream"});
}

}  // namespace scenes
