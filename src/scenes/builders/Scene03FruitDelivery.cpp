// Scene 3, the fruit delivery: strawberries, mangoes and grapes onto the fruit van.
#include "engine/Button.h"
#include "scenes/Kit.h"
#include "scenes/effects/EndMoment.h"
#include "scenes/families/DeliveryStage.h"
#include "stages/ingredients/DeliveryVans.h"

namespace scenes {

// Describes the goods as data, has the shared delivery stage built from them, then adds a FruitVan
// to the stage's receiver and hands it the stage's pieces.
void buildFruitDelivery(rt::Runtime& rt) {
    // The order of the goods matters: their positions here are the indices used for the icons and
    // goods below.
    const DeliveryArt art{.vanName = "FruitVanBody",
                          .vanSprite = "vehicles/van_fruit",
                          .background = "bg/street",
                          .goods = {{
                              {.name = "Strawberries",
                               .sprite = "goods/crate_strawberry",
                               .size = {240, 180},
                               .iconName = "StrawberryIcon"},
                              {.name = "Magoes",
                               .sprite = "goods/crate_mango",
                               .size = {240, 180},
                               .iconName = "MangoIcon"},
                              {.name = "Grapes",
                               .sprite = "goods/crate_grape",
                               .size = {240, 180},
                               .iconName = "GrapeIcon"},
                          }},
                          .friendAt = {.at = {-670, -95, 0}, .scale = 0.55f}};
    const DeliveryStage stage = buildDeliveryStage(rt, art);
    auto& van = stage.receiver->addComponent<FruitVan>();
    van.Fruitvan = stage.van;
    // Strawberry is 0, mango 1 and grape 2, for icons and goods alike. Reordering the list above
    // without these indices would pair a fruit's field with another fruit's objects.
    van.Strawberry = stage.icons[0];
    van.Mango = stage.icons[1];
    van.Grape = stage.icons[2];
    van.Nextbtn = stage.nextbtn;
    van.Text = stage.hint;
    van.Strawberries = {stage.goods[0]};
    van.Mangoes = {stage.goods[1]};
    van.Grapes = {stage.goods[2]};
    van.fireworks = stage.fireworks;
    van.Ribbons = stage.ribbons;
    stage.nextbtn->getComponent<rt::Button>()->onClick(kit::bind(van, &FruitVan::NextBtn));
    // The pictures repeat the crates at 1.25 times their stage size, 240 by 180 becoming 300 by
    // 225, which keeps their proportions.
    kit::momentBeforeWayOn(*stage.nextbtn, {.pictures = {{"goods/crate_strawberry", {300, 225}},
                                                         {"goods/crate_mango", {300, 225}},
                                                         {"goods/crate_grape", {300, 225}}}});
}

}  // namespace scenes
