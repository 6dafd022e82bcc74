/*
 * Fits the shared van steps to the milk load and leaves the scene by its button; the flow itself
 * is DeliveryVan's.
 */
#include "stages/ingredients/MilkVan.h"

#include "audio/StageSound.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

// The scene name and the field need not agree: an object named "Milk Packs" shuts off the Cartons
// group and fades in the Carton icon. Rows are told apart by name, so their order does not set the
// order of loading. Icons take 0.2 seconds to fade in, twice as long as in FruitVan.
DeliveryVan::Layout MilkVan::layout() {
    return {.component = "MilkVan",
            .van = &Milkvan,
            .vanField = "Milkvan",
            .hint = &text,
            .hintField = "text",
            .burst = &Fireworks,
            .burstField = "Fireworks",
            .ribbons = &Ribbons,
            .nextbtn = &Nextbtn,
            .counter = &Counter,
            .iconFadeSeconds = 0.2f,
            .loads = {{
                {.name = "Essence",
                 .group = &Essences,
                 .groupField = "Essences",
                 .end = {420, -311, 0},
                 .icon = &Essence,
                 .iconField = "Essence"},
                {.name = "Milk Packs",
                 .group = &Cartons,
                 .groupField = "Cartons",
                 .end = {300, -311, 0},
                 .icon = &Carton,
                 .iconField = "Carton"},
                {.name = "Bottles",
                 .group = &Bottles,
                 .groupField = "Bottles",
                 .end = {330, -311, 0},
                 .icon = &Bottle,
                 .iconField = "Bottle"},
            }}};
}

void MilkVan::NextBtn() {
    stage_sound::play("Clicked");
    shell::routeTo(scene::Strawberry);
}
