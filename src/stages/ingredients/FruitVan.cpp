#include "stages/ingredients/FruitVan.h"

#include "audio/StageSound.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

DeliveryVan::Layout FruitVan::layout() {
    return {"FruitVan",
            &Fruitvan,
            "Fruitvan",
            &Text,
            "Text",
            &fireworks,
            "fireworks",
            &Ribbons,
            &Nextbtn,
            &Counter,
            0.1f,
            {{{"Grapes", &Grapes, "Grapes", {310, -311, 0}, &Grape, "Grape"},
              {"Magoes", &Mangoes, "Mangoes", {360, -311, 0}, &Mango, "Mango"},
              {"Strawberries",
               &Strawberries,
               "Strawberries",
               {430, -311, 0},
               &Strawberry,
               "Strawberry"}}}};
}

void FruitVan::NextBtn() {
    stage_sound::play("Clicked");
    shell::loadDirect(scene::MilkDelivery);
}
