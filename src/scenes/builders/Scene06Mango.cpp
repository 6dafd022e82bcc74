// Scene 6, the mangoes, in the sunny beach hut; on to the grape scene.
#include "scenes/effects/EndMoment.h"
#include "scenes/families/FruitProcessingScene.h"

namespace scenes {

void buildMangoScene(rt::Runtime& rt) {
    buildFruitProcessingScene(
        rt, {.fruit = "mango",
             .pieceName = "Mango",
             .pieceSize = {93, 80},
             .cutSize = {93, 80},
             .creamDone = &StrawberryWashing::MangoDone,
             .cream = rt::Color::rgb(0xffc94d),
             .room = {.background = "bg/beach_hut",
                      .shelfProps = {"decor/tropical_fruit_bowl", "decor/coconut_drink",
                                     "decor/sand_bucket", "decor/seashell"},
                      .netHook = "decor/hook_beach",
                      .cutter = "tools/blender_mango",
                      // The blender's blade spins at the bottom of its jug.
                      .blade = "tools/blender_blade_mango",
                      .bladeSize = {100, 100},
                      .bladeAt = {0, -100, 0},
                      .bladeMotion = rt::Motion::Spin,
                      .bladeSpeed = 2},
             .friendAt = {.at = {-600, -470, 0}, .scale = 0.8f}});
    kit::momentBeforeWayOn(
        rt, "CreamDoneButton",
        {.pictures = {{"tools/container_mango", {300, 345}}}, .sticker = "MangoCream"});
}

}  // namespace scenes
