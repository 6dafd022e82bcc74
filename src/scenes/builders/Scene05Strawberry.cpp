// Scene 5, the strawberries: washed, cut and creamed; on to the mango scene.
#include "scenes/families/FruitProcessingScene.h"

namespace scenes {

void buildStrawberryScene(rt::Runtime& rt) {
    buildFruitProcessingScene(
        rt, {"strawberry", "Strawberry", {80, 80}, {83, 80}, &StrawberryWashing::CreamDone});
}

}  // namespace scenes
