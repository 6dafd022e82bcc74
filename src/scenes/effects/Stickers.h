#pragma once
// The stickers a child collects: one per fruit cream, dessert, kitchen dish and memory win,
// each kept in the preference store under "Sticker.<name>", so the book survives a relaunch.
//
// A sticker's value says it was earned (any value above 0) and, for a dessert, what went into
// it the last time it was made: the value is a small packed integer (pack, unpack), always
// odd. The value 1 is a sticker with nothing recorded (every value an older preference file
// holds): it shows the sticker's own picture.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "services/Preferences.h"

namespace scenes::stickers {

struct Sticker {
    const char* name;  // "ChocolateCone", ...
    const char* art;   // its picture
};

// Every sticker, in the book's order.
std::span<const Sticker> all();
// The sticker of that name, or null.
const Sticker* find(std::string_view name);
std::string key(std::string_view name);  // "Sticker.<name>"
bool earned(const rt::Preferences& prefs, std::string_view name);
int earnedCount(const rt::Preferences& prefs);

// The creams a dessert can hold, by code; 0 is none recorded.
enum Cream : int { kNoCream = 0, kStrawberry = 1, kMango = 2, kGrape = 3 };
constexpr int kScoops = 3;
// The toppings a dessert can carry, one bit each, in this order.
constexpr std::array<const char*, 6> kToppingArt{
    "desserts/cherry",     "desserts/sprinkles",  "desserts/candy_heart",
    "desserts/candy_star", "desserts/choco_chip", "desserts/wafer",
};

// What the child chose for a dessert: the cream of each scoop (or flavour column), bottom to
// top, and the kinds of topping put on it.
struct Made {
    std::array<int, kScoops> creams{};  // Cream codes
    unsigned toppings = 0;              // bit i: kToppingArt[i]
    bool operator==(const Made&) const = default;
};
// 1 + 2 x (the creams, two bits each, then the toppings, a bit each): 1 for nothing recorded.
int pack(const Made& made);
// The inverse of pack; a value it cannot have made (even, negative, too big) reads as nothing.
Made unpack(int value);
// What the preference store says went into the sticker `name` (nothing for one not earned).
Made made(const rt::Preferences& prefs, std::string_view name);
// The cream of a picture name ("desserts/scoop_mango_bite1" is kMango), or kNoCream.
int creamOf(std::string_view art);
// The topping bit of a picture name, or -1.
int toppingOf(std::string_view art);
// The scoop picture of a cream ("desserts/scoop_<cream>"), or "" for none.
std::string scoopArt(int cream);

// Keeps the sticker with what went into it (the newest making replaces an older one's); true
// when the sticker is new. Unknown names are not kept.
bool keep(rt::Preferences& prefs, std::string_view name, const Made& made = {});

}  // namespace scenes::stickers
