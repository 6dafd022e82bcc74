#include "autoplay/Routes.h"

#include "shell/SceneIndex.h"

namespace autoplay {

// One row per route.
const std::vector<Route>& allRoutes() {
    static const std::vector<Route> table{
        // The main line goes 2, 8, 2, 11 on its way; it ends as soon as scene 12 opens.
        {.name = "main", .visits = {scene::Finale}},
        {.name = "cone", .visits = {scene::Selection, scene::Cone, scene::Selection}},
        // The cone's line from the menu to its end, played by keyboard only.
        {.name = "keys",
         .visits = {scene::Selection, scene::Cone, scene::Selection},
         .plays = "cone",
         .byKeys = true},
        {.name = "cup", .visits = {scene::Selection, scene::IceCreamCup, scene::Selection}},
        {.name = "box",
         .visits = {scene::Selection, scene::IceCreamBox, scene::Finale, scene::Selection}},
        {.name = "memory", .visits = {scene::MemoryMatch, scene::Selection}},
        {.name = "memory-timeout", .visits = {scene::MemoryMatch, scene::Selection}},
        // The main menu's rate button twice: a wrong answer at the parental gate, then the
        // right one; it ends in the menu.
        {.name = "gate", .visits = {scene::MainMenu}, .endsInScene = true},
        {.name = "stove", .visits = {scene::Stove, scene::Stove2, scene::Loading, scene::MainMenu}},
        {.name = "boiling",
         .visits = {scene::Boiling, scene::Boiling2, scene::Loading, scene::MainMenu}},
    };
    return table;
}

const Route& mainRoute() {
    return allRoutes().front();
}

const Route* findRoute(std::string_view name) {
    for (const Route& r : allRoutes())
        if (r.name == name) return &r;
    return nullptr;
}

std::string routeNames() {
    std::string names;
    for (const Route& r : allRoutes()) names += (names.empty() ? "" : ", ") + r.name;
    return names;
}

}  // namespace autoplay
