// Scene 5, the strawberries: washed, cut and creamed; on to the mango scene.
#include "scenes/effects/EndMoment.h"
#include "scenes/families/FruitProcessingScene.h"

namespace scenes {

void buildStrawberryScene(rt::Runtime& rt) {
    buildFruitProcessingScene(
        rt, {"strawberry", "Strawberry", {80, 80}, {83, 80}, &StrawberryWashing::CreamDone});
    kit::momentBeforeWayOn(
        rt, "CreamDoneButton",
        {.pictures = {{"tools/container_strawberry", {300, 345}}}, .sticker = "StrawberryCream"});
}

}  // namespace scenes
