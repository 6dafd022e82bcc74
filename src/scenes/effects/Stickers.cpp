#include "scenes/effects/Stickers.h"

#include <algorithm>

namespace scenes::stickers {
namespace {

constexpr Sticker kStickers[] = {
    {.name = "StrawberryCream", .art = "stickers/strawberry_cream"},
    {.name = "MangoCream", .art = "stickers/mango_cream"},
    {.name = "GrapeCream", .art = "stickers/grape_cream"},
    {.name = "ChocolateCone", .art = "stickers/chocolate_cone"},
    {.name = "Cone", .art = "stickers/cone"},
    {.name = "Cup", .art = "stickers/cup"},
    {.name = "Box", .art = "stickers/box"},
    {.name = "Memory", .art = "stickers/memory"},
    {.name = "StoveDish", .art = "stickers/stove_dish"},
    {.name = "BoilingDish", .art = "stickers/boiling_dish"},
};

}  // namespace

std::span<const Sticker> all() {
    return kStickers;
}

const Sticker* find(std::string_view name) {
    for (const Sticker& s : kStickers)
        if (name == s.name) return &s;
    return nullptr;
}

std::string key(std::string_view name) {
    return "Sticker." + std::string(name);
}

bool earned(const rt::Preferences& prefs, std::string_view name) {
    return prefs.getInt(key(name), 0) == 1;
}

bool keep(rt::Preferences& prefs, std::string_view name) {
    if (!find(name) || earned(prefs, name)) return false;
    prefs.setInt(key(name), 1);
    return true;
}

int earnedCount(const rt::Preferences& prefs) {
    return static_cast<int>(std::count_if(std::begin(kStickers), std::end(kStickers),
                                          [&](const Sticker& s) { return earned(prefs, s.name); }));
}

}  // namespace scenes::stickers
