#pragma once
// The stickers a child collects: one per dessert and per kitchen dish, each kept in the
// preference store under "Sticker.<name>" (1 once earned), so the book survives a relaunch.
#include <span>
#include <string>
#include <string_view>

#include "runtime/Preferences.h"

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
// Keeps the sticker; true when it is new. Unknown names are not kept.
bool keep(rt::Preferences& prefs, std::string_view name);
int earnedCount(const rt::Preferences& prefs);

}  // namespace scenes::stickers
