/*
 * Maps sticker names to one integer each in the preferences, and picture names to the codes packed
 * inside it. keep writes the integer through pack, made reads it back through unpack, and earned
 * only asks whether it is above 0. creamOf and toppingOf turn picture names into those codes, and
 * scoopArt goes from a cream back to its picture.
 */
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

// Indexed by Cream code minus one, so the order must match the enum.
constexpr const char* kCreamNames[] = {"strawberry", "mango", "grape"};
constexpr int kCreamBits = 2;
constexpr int kToppingShift = kCreamBits * kScoops;
// Three scoops of 2 bits and 6 toppings make 12 bits. Another scoop would shift the toppings and
// change the meaning of values already stored.
constexpr int kPackedBits = kToppingShift + static_cast<int>(kToppingArt.size());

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
    return prefs.getInt(key(name), 0) > 0;
}

int earnedCount(const rt::Preferences& prefs) {
    return static_cast<int>(std::count_if(std::begin(kStickers), std::end(kStickers),
                                          [&](const Sticker& s) { return earned(prefs, s.name); }));
}

// Mango, strawberry and an empty scoop with a cherry: 2 + (1 << 2) = 6, the cherry adds 1 << 6 =
// 64, and 1 + 2 * 70 = 141.
int pack(const Made& made) {
    int bits = 0;
    for (int i = 0; i < kScoops; ++i)
        bits |= (std::clamp(made.creams[static_cast<std::size_t>(i)], 0, 3) << (kCreamBits * i));
    const unsigned toppings = made.toppings & ((1u << kToppingArt.size()) - 1);
    bits |= static_cast<int>(toppings) << kToppingShift;
    return 1 + 2 * bits;
}

Made unpack(int value) {
    // The largest packed value is 1 + 2 * 4095 = 8191, and the bound is 8193. The 0 of an unearned
    // sticker is turned away here as well.
    if (value < 1 || value % 2 == 0 || value >= 1 + (2 << kPackedBits)) return {};
    const int bits = (value - 1) / 2;
    Made m;
    for (int i = 0; i < kScoops; ++i)
        m.creams[static_cast<std::size_t>(i)] = (bits >> (kCreamBits * i)) & 3;
    m.toppings = static_cast<unsigned>(bits >> kToppingShift);
    return m;
}

Made made(const rt::Preferences& prefs, std::string_view name) {
    return unpack(prefs.getInt(key(name), 0));
}

// The scoops' pictures: "<folder><prefix><cream>", with bitten ones "..._bite<n>".
constexpr std::string_view kScoopFolder = "desserts/";
constexpr std::string_view kScoopPrefix = "scoop_";

int creamOf(std::string_view art) {
    if (!art.starts_with(kScoopFolder)) return kNoCream;
    art.remove_prefix(kScoopFolder.size());
    if (!art.starts_with(kScoopPrefix)) return kNoCream;
    art.remove_prefix(kScoopPrefix.size());
    for (int i = 0; i < 3; ++i) {
        const std::string_view n = kCreamNames[i];
        // The cream must end the name or be followed by '_': "scoop_mango_bite1" matches,
        // "scoop_mangosteen" does not.
        if (art.starts_with(n) && (art.size() == n.size() || art[n.size()] == '_')) return i + 1;
    }
    return kNoCream;
}

int toppingOf(std::string_view art) {
    for (std::size_t i = 0; i < kToppingArt.size(); ++i)
        if (art == kToppingArt[i]) return static_cast<int>(i);
    return -1;
}

std::string scoopArt(int cream) {
    if (cream < 1 || cream > 3) return "";
    return std::string(kScoopFolder) + std::string(kScoopPrefix) + kCreamNames[cream - 1];
}

bool keep(rt::Preferences& prefs, std::string_view name, const Made& made) {
    if (!find(name)) return false;
    // Read before the write below, which makes every kept sticker count as earned.
    const bool fresh = !earned(prefs, name);
    prefs.setInt(key(name), pack(made));
    return fresh;
}

}  // namespace scenes::stickers
