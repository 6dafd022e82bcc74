// Scene 4, the milk delivery: essence, milk packs and bottles onto the milk van.
#include "engine/Button.h"
#include "scenes/Kit.h"
#include "scenes/effects/EndMoment.h"
#include "scenes/families/DeliveryStage.h"
#include "stages/ingredients/DeliveryVans.h"

namespace scenes {

// Takes the same steps as the fruit delivery, but with a MilkVan as the component that receives
// the stage's pieces.
void buildMilkDelivery(rt::Runtime& rt) {
    // Packs come first, bottles second and essence third; the indices below rely on this order.
    const DeliveryArt art{.vanName = "MilkVanBody",
                          .vanSprite = "vehicles/van_milk",
                          .background = "bg/street",
                          .goods = {{
                              {.name = "Milk Packs",
                               .sprite = "goods/milk_carton",
                               .size = {132, 220},
                               .iconName = "CartonIcon"},
                              {.name = "Bottles",
                               .sprite = "goods/milk_bottle",
                               .size = {110, 220},
                               .iconName = "BottleIcon"},
                              {.name = "Essence",
                               .sprite = "goods/essence_bottle",
                               .size = {106, 200},
                               .iconName = "EssenceIcon"},
                          }},
                          .friendAt = {.at = {-670, -95, 0}, .scale = 0.55f}};
    const DeliveryStage stage = buildDeliveryStage(rt, art);
    auto& van = stage.receiver->addComponent<MilkVan>();
    van.Milkvan = stage.van;
    // The fields are filled in a different order from the list: essence takes index 2, bottle 1
    // and carton 0. The goods below use the same numbers, so an icon and its goods stay paired.
    van.Essence = stage.icons[2];
    van.Bottle = stage.icons[1];
    van.Carton = stage.icons[0];
    van.Nextbtn = stage.nextbtn;
    // MilkVan spells this field and Fireworks with different capitals from FruitVan, so the wiring
    // can't be copied across unchanged.
    van.text = stage.hint;
    van.Bottles = {stage.goods[1]};
    van.Essences = {stage.goods[2]};
    van.Cartons = {stage.goods[0]};
    van.Fireworks = stage.fireworks;
    van.Ribbons = stage.ribbons;
    stage.nextbtn->getComponent<rt::Button>()->onClick(kit::bind(van, &MilkVan::NextBtn));
    // Each picture is scaled to a height of 300 with its proportions kept: the carton goes from
    // 132 by 220 to 180 by 300, the essence from 106 by 200 to 159 by 300.
    kit::momentBeforeWayOn(*stage.nextbtn, {.pictures = {{"goods/milk_carton", {180, 300}},
                                                         {"goods/milk_bottle", {150, 300}},
                                                         {"goods/essence_bottle", {159, 300}}}});
}

}  // namespace scenes
