#pragma once
// The kitchens' bowl panel, written once: a mixing bowl on the counter, things beside it that
// go into it one touch each (poured from a bottle held over it, carried in, or cut on a board
// so that the pieces jump in), and then, in most, the bowl stirred round with a wooden spoon
// until what went in turns into one mix. Each such panel is a BowlPanel row; bowlPanel()
// builds it. The touches are those of the panel's row in KitchenTouches.h, in order.
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundManager_Own.h"
#include "scenes/effects/EndMoment.h"
#include "scenes/families/CookingKit.h"
#include "scenes/families/KitchenTouches.h"

namespace scenes::cooking_kit {

// A picture in the bowl, hidden until something shows it (canvas units, local to its parent).
struct BowlPicture {
    const char* name;
    rt::Vec3 at{};
    const char* art = "kitchen/bowl_fill";
    rt::Vec2 size{};
    rt::Color tint = rt::Color::white();
};

// Where what a thing shows once it is in the bowl lies: in the bowl itself, or on the filling
// (which the stir hides, and it with it).
enum class Lies {
    InBowl,          // `at` in the bowl; stays there when the bowl is stirred
    OnFilling,       // `at` on the filling
    InBowlThenMoved  // `at` in the bowl, then moved onto the filling where it is
};

// One touch: a thing put into the bowl.
struct Put {
    kitchen::Gesture how;  // Pour, Carry (dropped in) or Swipe (cut on its board)
    const char* name;
    const char* art;
    rt::Vec2 size;
    float x;                       // where it stands on the counter
    const Stand* stand = nullptr;  // what it stands on there (none: the counter; a cut: a board)
    void (SoundManager_Own::*sound)() = nullptr;
    // What it shows in the bowl: `shows` (none: the filling; a cut: its pieces, named after it,
    // at `piecesAt`).
    std::optional<BowlPicture> shows{};
    Lies lies = Lies::InBowl;
    rt::Vec3 piecesAt{};
    // A pour's stream, from the spout at `spout` (local to the bottle).
    rt::Color stream = rt::Color::white();
    rt::Vec3 spout{};
};

// The stir that ends the panel: the spoon standing in the bowl, and the mix it makes (the
// filling, and what lies on it, goes).
struct BowlStir {
    const char* spoon;
    BowlPicture mix;
};

// In which order a panel lays out its pieces (what is made first is listed first, and draws
// behind what comes after it among its siblings).
enum class Laying {
    BowlFirst,  // the bowl made ready first (what each thing shows in it, the mix, the spoon),
                // then every thing onto the counter, then each touch wired
    MixFirst,   // the mix in the bowl first, then each thing laid and wired in turn, the spoon
    InTurn      // each thing laid and wired in turn, then the mix and the spoon
};

// The filling of the bowl, a layer of colour in it: hidden until something shows it, or there
// from the start.
struct BowlFilling {
    const char* name;
    rt::Color tint;
    bool shown = false;
};

struct BowlPanel {
    const char* panel;   // the step panel's name
    bool shown = false;  // the flow's first panel shows at start
    const char* bowl;
    BowlFilling filling;
    std::vector<Put> puts;
    std::optional<BowlStir> stir{};  // none: the panel ends with the last thing put in
    Laying laying = Laying::InTurn;
    kit::MomentDef moment{};  // none without pictures: next shows as soon as the stir is done
};

// The red sauce both kitchens make, and its jar on the counter's left end, poured into the
// bowl (`name`).
constexpr rt::Color kSauceRed = rt::Color::rgb(0xe0402e);
Put sauceJar(const char* name);

// The mixing bowl standing on the counter in the middle, taking what is carried onto it.
rt::GameObject& mixingBowl(rt::Runtime& rt, rt::GameObject& panel, const std::string& name);
// A wooden spoon standing in a bowl (or a pot) at `at`, its handle up out of it.
rt::GameObject& spoonIn(rt::Runtime& rt, rt::GameObject& bowl, const std::string& name,
                        rt::Vec3 at = {90, 120, 0});

// The step panel of `def`, its play wired; its success sparkles burst on the bowl.
Step bowlPanel(rt::Runtime& rt, const BowlPanel& def, rt::GameObject& next);

}  // namespace scenes::cooking_kit
