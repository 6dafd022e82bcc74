// Scene 3, the fruit delivery: strawberries, mangoes and grapes onto the fruit van.
#include "runtime/Button.h"
#include "scenes/DeliveryStage.h"
#include "scenes/IngredientScenes.h"
#include "scenes/StageKit.h"
#include "stages/ingredients/FruitVan.h"

namespace scenes {

void buildFruitDelivery(rt::Runtime& rt) {
    // The three goods are listed as strawberries, mangoes, grapes. The indices 0, 1 and 2 into
    // stage.icons and stage.goods below rely on that order, so a reordered row must be matched
    // there.
    const DeliveryArt art{
        "FruitVanBody",
        "delivery/fruit_van",
        "delivery/street",
        "Drag the fruit onto the van!",
        {{{"Strawberries", "delivery/strawberry_crate", "StrawberryIcon",
           "delivery/strawberry_icon"},
          {"Magoes", "delivery/mango_crate", "MangoIcon", "delivery/mango_icon"},
          {"Grapes", "delivery/grape_crate", "GrapeIcon", "delivery/grape_icon"}}}};
    const DeliveryStage stage = buildDeliveryStage(rt, art);
    auto& van = stage.receiver->addComponent<FruitVan>();
    van.Fruitvan = stage.van;
    van.Strawberry = stage.icons[0];
    van.Mango = stage.icons[1];
    van.Grape = stage.icons[2];
    van.Nextbtn = stage.nextbtn;
    van.Text = stage.hint;
    // These members are lists; each gets a single crate here.
    van.Strawberries = {stage.goods[0]};
    van.Mangoes = {stage.goods[1]};
    van.Grapes = {stage.goods[2]};
    van.fireworks = stage.fireworks;
    van.Ribbons = stage.ribbons;
    // The Button is dereferenced without a test, so stage.nextbtn has to carry one.
    stage.nextbtn->getComponent<rt::Button>()->onClick(stage_kit::bind(van, &FruitVan::NextBtn));
}

}  // namespace scenes
