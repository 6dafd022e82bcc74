#include "autoplay/Routes.h"

#include "autoplay/Players.h"
#include "shell/SceneIndex.h"

namespace autoplay {
namespace {

// The route of a scene entered by its menu button.
Route menuRoute(const PlayedScene& entered, std::span<const PlayedScene> table) {
    Route r{.name = entered.monkeyRoute, .visits = {}};
    for (const PlayedScene& s : table)
        if (r.name == s.monkeyRoute && s.entry.how != scene::Entered::ByFlow)
            r.visits.push_back(s.index);
    r.visits.push_back(entered.entry.endsIn);
    return r;
}

}  // namespace

std::vector<Route> routesFor(std::span<const PlayedScene> table) {
    std::vector<Route> routes{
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
        // The main menu's rate button twice: a wrong answer at the parental gate, then the
        // right one; it ends in the menu.
        {.name = "gate", .visits = {scene::MainMenu}, .endsInScene = true},
    };
    for (const PlayedScene& s : table)
        if (s.entry.how == scene::Entered::ByMenu) routes.push_back(menuRoute(s, table));
    // The memory match's line again, with the child letting its time run out.
    for (const Route& r : std::vector<Route>(routes))
        if (r.name == "memory") routes.push_back({.name = "memory-timeout", .visits = r.visits});
    return routes;
}

const std::vector<Route>& allRoutes() {
    static const std::vector<Route> table = routesFor(playedScenes());
    return table;
}

int menuSceneOf(std::string_view route, std::span<const PlayedScene> table) {
    const std::string_view line = route.substr(0, route.find('-'));
    for (const PlayedScene& s : table)
        if (s.entry.how == scene::Entered::ByMenu && line == s.monkeyRoute) return s.index;
    return -1;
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
