/*
 * Fits the shared van steps to the fruit load by saying which field plays which role, and leaves
 * the scene by its button.
 */
#include "stages/ingredients/FruitVan.h"

#include "audio/StageSound.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

// The pointers lead into this object's own fields, so the steps see their current values. `.name`
// is matched against the scene object, while the field strings go into log lines: "Magoes" must
// stay as the object spells it, although the field is Mangoes. The goods end side by side at one
// height, at 310, 360 and 430.
DeliveryVan::Layout FruitVan::layout() {
    return {.component = "FruitVan",
            .van = &Fruitvan,
            .vanField = "Fruitvan",
            .hint = &Text,
            .hintField = "Text",
            .burst = &fireworks,
            .burstField = "fireworks",
            .ribbons = &Ribbons,
            .nextbtn = &Nextbtn,
            .counter = &Counter,
            .iconFadeSeconds = 0.1f,
            .loads = {{
                {.name = "Grapes",
                 .group = &Grapes,
                 .groupField = "Grapes",
                 .end = {310, -311, 0},
                 .icon = &Grape,
                 .iconField = "Grape"},
                {.name = "Magoes",
                 .group = &Mangoes,
                 .groupField = "Mangoes",
                 .end = {360, -311, 0},
                 .icon = &Mango,
                 .iconField = "Mango"},
                {.name = "Strawberries",
                 .group = &Strawberries,
                 .groupField = "Strawberries",
                 .end = {430, -311, 0},
                 .icon = &Strawberry,
                 .iconField = "Strawberry"},
            }}};
}

void FruitVan::NextBtn() {
    stage_sound::play("Clicked");
    shell::loadDirect(scene::MilkDelivery);
}
