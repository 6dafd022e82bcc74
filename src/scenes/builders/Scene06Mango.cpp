// Scene 6, the mangoes; on to the grape scene.
#include "scenes/effects/EndMoment.h"
#include "scenes/families/FruitProcessingScene.h"

namespace scenes {

void buildMangoScene(rt::Runtime& rt) {
    buildFruitProcessingScene(rt, {"mango",
                                   "Mango",
                                   {93, 80},
                                   {93, 80},
                                   &StrawberryWashing::MangoDone,
                                   rt::Color::rgb(0xffc94d)});
    kit::momentBeforeWayOn(
        rt, "CreamDoneButton",
        {.pictures = {{"tools/container_mango", {300, 345}}}, .sticker = "MangoCream"});
}

}  // namespace scenes
