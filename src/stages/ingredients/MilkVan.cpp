#include "stages/ingredients/MilkVan.h"

#include "audio/StageSound.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

DeliveryVan::Layout MilkVan::layout() {
    return {"MilkVan",
            &Milkvan,
            "Milkvan",
            &text,
            "text",
            &Fireworks,
            "Fireworks",
            &Ribbons,
            &Nextbtn,
            &Counter,
            0.2f,
            {{{"Essence", &Essences, "Essences", {420, -311, 0}, &Essence, "Essence"},
              {"Milk Packs", &Cartons, "Cartons", {300, -311, 0}, &Carton, "Carton"},
              {"Bottles", &Bottles, "Bottles", {330, -311, 0}, &Bottle, "Bottle"}}}};
}

void MilkVan::NextBtn() {
    stage_sound::play("Clicked");
    shell::routeTo(scene::Strawberry);
}
