// Scene 5, the strawberries: washed, cut and creamed; on to the mango scene.
#include "scenes/FruitProcessingScene.h"
#include "scenes/IngredientScenes.h"

namespace scenes {

void buildStrawberryScene(rt::Runtime& rt) {
    buildFruitProcessingScene(rt, {"strawberry", "Strawberry", &StrawberryWashing::CreamDone});
}

}  // namespace scenes
