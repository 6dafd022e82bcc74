/*
 * Supplies the two data rows that drive the shared DeliveryVan steps; the sequence itself runs in
 * the base class. Each layout() hands out pointers to the fields of the van it is called on, so a
 * row is valid only while that van stays where it is in memory. LOAD also turns the field names
 * into text, which keeps log names in step with renamed fields.
 */
#include "stages/ingredients/DeliveryVans.h"

#include "shell/SceneIndex.h"

// A load row: the dragged object's name, its group and icon fields, where its second leg ends.
#define LOAD(van, label, groupName, iconName, x)                                               \
    DeliveryVan::Load {                                                                        \
        .name = label, .group = &van.groupName, .groupField = #groupName, .end = {x, -311, 0}, \
        .icon = &van.iconName, .iconField = #iconName                                          \
    }

// The labels are separate text: "Magoes" goes with the field Mangoes, and renaming the field
// leaves the label as it is. Grapes end their second leg at local (310, -311, 0).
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
            .loads = {{LOAD((*this), "Grapes", Grapes, Grape, 310),
                       LOAD((*this), "Magoes", Mangoes, Mango, 360),
                       LOAD((*this), "Strawberries", Strawberries, Strawberry, 430)}},
            .onward = scene::MilkDelivery,
            .throughLoading = false};
}

// Labels and fields differ here too: "Milk Packs" selects the Cartons group and the Carton icon.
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
            .loads = {{LOAD((*this), "Essence", Essences, Essence, 420),
                       LOAD((*this), "Milk Packs", Cartons, Carton, 300),
                       LOAD((*this), "Bottles", Bottles, Bottle, 330)}},
            .onward = scene::Strawberry,
            .throughLoading = true};
}

#undef LOAD
