/*
 * Keeps the particle recipes in one constant table and hands out copies through small functions.
 * Settings are returned by value, so a caller may alter what it gets without changing the table.
 * Recipes that take a caller's colour pass through one helper, which sets the colours on the copy;
 * the others come out just as their row has them.
 */
#include "scenes/effects/Effects.h"

namespace scenes::effects {
namespace {

using rt::EmitterKind;
using rt::ParticleShape;

// The recipes, one row each. A recipe that takes a colour has its colours set by its function.
struct Recipes {
    // Designated initialisers have to follow the order of declaration, so a new recipe goes in the
    // same place here and in kRecipes. Fields that a row leaves out keep the defaults of
    // EmitterSettings.
    rt::EmitterSettings fireworks, ribbons, ribbonsOverThePicture, pour, splash, stars;
};
// clang-format off
const Recipes kRecipes{
    .fireworks = {.kind = EmitterKind::Burst, .shape = ParticleShape::Star,
                  .count = 60, .lifetime = 1.1f, .speed = 520, .spread = 360,
                  .gravity = -500, .size = 22, .duration = 1.4f},
    .ribbons = {.kind = EmitterKind::Burst, .shape = ParticleShape::Ribbon,
                .count = 90, .lifetime = 2.6f, .speed = 260, .spread = 120, .direction = -90,
                .gravity = -180, .size = 26, .duration = 3},
    // The ribbons thrown hard and wide, more of them, living longer.
    .ribbonsOverThePicture = {.kind = EmitterKind::Burst, .shape = ParticleShape::Ribbon,
                              .count = 160, .lifetime = 3.4f, .speed = 1400, .spread = 160,
                              .direction = -90, .gravity = -540, .size = 26, .duration = 3},
    .pour = {.kind = EmitterKind::Flow, .shape = ParticleShape::Drop,
             .count = 70, .lifetime = 0.7f, .speed = 160, .spread = 12, .direction = -90,
             .gravity = -700, .size = 16},
    .splash = {.kind = EmitterKind::Burst, .shape = ParticleShape::Drop,
               .count = 40, .lifetime = 0.8f, .speed = 420, .spread = 100, .direction = 90,
               .gravity = -900, .size = 18, .duration = 0.8f,
               .colors = {rt::Color::rgb(0x8fd8ff), rt::Color::rgb(0xe8f9ff),
                          rt::Color::rgb(0x4aa8f0)}},
    .stars = {.kind = EmitterKind::Burst, .shape = ParticleShape::Star,
              .count = 40, .lifetime = 1, .speed = 420, .spread = 360, .direction = 90,
              .gravity = -500, .size = 20, .duration = 1.2f},
};
// clang-format on

rt::EmitterSettings coloured(rt::EmitterSettings recipe, std::vector<rt::Color> colors) {
    // The recipe is already a copy, so this replaces its colours and leaves kRecipes as it was.
    recipe.colors = std::move(colors);
    return recipe;
}

}  // namespace

// The row names no colours, so the settings carry the default ones, as the ribbons do.
rt::EmitterSettings fireworks() {
    return kRecipes.fireworks;
}
rt::EmitterSettings ribbons() {
    return kRecipes.ribbons;
}
rt::EmitterSettings ribbonsOverThePicture() {
    return kRecipes.ribbonsOverThePicture;
}
// The row sets no duration, unlike the bursts, and keeps the default.
rt::EmitterSettings pour(rt::Color color) {
    return coloured(kRecipes.pour, {color});
}
rt::EmitterSettings splash() {
    return kRecipes.splash;
}
rt::EmitterSettings stars(rt::Color color) {
    return coloured(kRecipes.stars, {color, rt::Color::rgb(0xffd23f), rt::Color::white()});
}

}  // namespace scenes::effects
