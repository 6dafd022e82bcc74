/*
 * Holds the touch rows of both kitchens as fixed tables and compares them with the scene as built.
 * A caller takes a table from stove() or boiling() and hands it to checkBuilt, which looks up the
 * named panels, things and spots in the world, then sets each row's touch count beside the hints
 * of that panel's CookingTask. Differences end as log lines; nothing is repaired or stopped.
 */
#include "scenes/families/KitchenTouches.h"

#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "minigames/CookingTask.h"
#include "scenes/SceneWorld.h"

namespace scenes::kitchen {
namespace {

using G = Gesture;

// A touch made again is listed again: TacoPreparation taps TacoCheese in two rows and TabToEat
// carries Taco in three. DoughFlatten has a single Hold with counts 3 instead, because one long
// press makes three of the task's touches. The order inside a panel is the order of play.
const std::vector<Panel> kStove{
    {.name = "DoughMaking",
     .scene = scene::Stove,
     .touches = {{.thing = "Flour", .onto = "MixingBowl", .gesture = G::Pour},
                 {.thing = "Egg", .onto = "MixingBowl", .gesture = G::Carry},
                 {.thing = "MixingBowl", .gesture = G::Stir}}},
    {.name = "DoughFlatten",
     .scene = scene::Stove,
     .touches = {{.thing = "Dough", .gesture = G::Hold, .counts = 3}}},
    {.name = "DoughFrying",
     .scene = scene::Stove,
     .touches = {{.thing = "Knob"},
                 {.thing = "Oil", .onto = "Pan", .gesture = G::Pour},
                 {.thing = "FlatDough", .onto = "Pan", .gesture = G::Carry},
                 {.thing = "PanBread", .gesture = G::Flick}}},
    {.name = "DoughShape",
     .scene = scene::Stove,
     .touches = {{.thing = "Bread1", .gesture = G::Swipe},
                 {.thing = "Bread2", .gesture = G::Swipe}}},
    {.name = "MeetMixer",
     .scene = scene::Stove,
     .touches = {{.thing = "Meat", .onto = "MeatBowl", .gesture = G::Carry},
                 {.thing = "Tomato", .onto = "MeatBowl", .gesture = G::Carry},
                 {.thing = "MeatBowl", .gesture = G::Stir}}},
    {.name = "SaladMixer",
     .scene = scene::Stove2,
     .touches = {{.thing = "Lettuce", .gesture = G::Swipe},
                 {.thing = "SaladTomato", .gesture = G::Swipe},
                 {.thing = "Lime", .onto = "SaladBowl", .gesture = G::Pour}}},
    {.name = "MakerSause",
     .scene = scene::Stove2,
     .touches = {{.thing = "SauceJar", .onto = "SauceBowl", .gesture = G::Pour},
                 {.thing = "SauceCheese", .gesture = G::Swipe},
                 {.thing = "SauceBowl", .gesture = G::Stir}}},
    {.name = "TacoPreparation",
     .scene = scene::Stove2,
     .touches = {{.thing = "TacoMeat", .onto = "TacoPlate", .gesture = G::Carry},
                 {.thing = "TacoLettuce", .onto = "TacoPlate", .gesture = G::Carry},
                 {.thing = "TacoCheese"},
                 {.thing = "TacoCheese"}}},
    {.name = "TabToEat",
     .scene = scene::Stove2,
     .touches = {{.thing = "Taco", .onto = "FriendMouthSpot", .gesture = G::Carry},
                 {.thing = "Taco", .onto = "FriendMouthSpot", .gesture = G::Carry},
                 {.thing = "Taco", .onto = "FriendMouthSpot", .gesture = G::Carry}}},
};

// The names are lookup keys for the built objects, so respelling one here alone makes checkBuilt
// report it as absent. SelectionOfbowl asks for five touches: two taps on BowlBlue, then three
// carries of StewSpoon to the mouth.
const std::vector<Panel> kBoiling{
    {.name = "BoilMeet",
     .scene = scene::Boiling,
     .touches = {{.thing = "FirstKnob"},
                 {.thing = "BoilMeat", .onto = "FirstWater", .gesture = G::Carry}}},
    {.name = "SauseMixture",
     .scene = scene::Boiling,
     .touches = {{.thing = "ChiliJar", .onto = "SauseBowl", .gesture = G::Pour},
                 {.thing = "SauseTomato", .gesture = G::Swipe},
                 {.thing = "SauseBowl", .gesture = G::Stir}}},
    {.name = "BoilHarminary",
     .scene = scene::Boiling,
     .touches = {{.thing = "SecondKnob"},
                 {.thing = "BoilCorn", .onto = "SecondWater", .gesture = G::Carry}}},
    {.name = "MakePozole",
     .scene = scene::Boiling2,
     .touches = {{.thing = "StewSauce", .onto = "StewPot", .gesture = G::Pour},
                 {.thing = "StewMeat", .onto = "StewPot", .gesture = G::Carry},
                 {.thing = "StewCorn", .onto = "StewPot", .gesture = G::Carry},
                 {.thing = "StewPot", .gesture = G::Stir}}},
    {.name = "Decorate",
     .scene = scene::Boiling2,
     .touches = {{.thing = "TopLettuce", .gesture = G::Swipe},
                 {.thing = "TopLime", .gesture = G::Hold},
                 {.thing = "TopTomato", .gesture = G::Swipe}}},
    // Any of the three bowls will do; this row chooses the one in the middle.
    {.name = "SelectionOfbowl",
     .scene = scene::Boiling2,
     .touches = {{.thing = "BowlBlue"},
                 {.thing = "BowlBlue"},
                 {.thing = "StewSpoon", .onto = "FriendMouthSpot", .gesture = G::Carry},
                 {.thing = "StewSpoon", .onto = "FriendMouthSpot", .gesture = G::Carry},
                 {.thing = "StewSpoon", .onto = "FriendMouthSpot", .gesture = G::Carry}}},
};

}  // namespace

// The span views the static table, so callers need not copy the rows. The table is filled during
// static initialisation and must not be read from another file's static initialiser.
std::span<const Panel> stove() {
    return kStove;
}
std::span<const Panel> boiling() {
    return kBoiling;
}

// The scene field of a panel is not looked at here, so pass the panels that belong to the world
// just built; others would be logged as lacking.
void checkBuilt(rt::Runtime& rt, std::span<const Panel> panels) {
    auto missing = [&rt](const Panel& p, const char* what, const char* name) {
        worldOf(rt).log().info(std::string("kitchen: ") + p.name + " has no " + what + " \"" +
                               name + "\"");
    };
    for (const Panel& p : panels) {
        const rt::GameObject* panel = worldOf(rt).find(p.name, true);
        if (!panel) {
            missing(p, "panel", p.name);
            // Without the panel there is no task to count, and panel is dereferenced below, so the
            // rest of its row is skipped.
            continue;
        }
        for (const Touch& t : p.touches) {
            // The search covers the whole world, not the panel's children, so an object of the
            // same name elsewhere satisfies it too.
            if (!worldOf(rt).find(t.thing, true)) missing(p, "thing", t.thing);
            if (t.onto && !worldOf(rt).find(t.onto, true)) missing(p, "spot", t.onto);
        }
        // Sums counts rather than rows: DoughFlatten has one row but gives 3, DoughMaking has
        // three rows of 1 and also gives 3.
        std::size_t counted = 0;
        for (const Touch& t : p.touches) counted += static_cast<std::size_t>(t.counts);
        const auto* task = panel->getComponent<CookingTask>();
        // A panel without a CookingTask counts as 0 built touches, so it is logged as a difference
        // instead of crashing.
        const std::size_t built = task ? task->hints.size() : 0;
        if (built != counted)
            worldOf(rt).log().info(std::string("kitchen: ") + p.name + " counts " +
                                   std::to_string(built) + " touches, its row " +
                                   std::to_string(counted));
    }
}

}  // namespace scenes::kitchen
