#include "autoplay/Routes.h"

#include "shell/SceneIndex.h"

namespace autoplay {
namespace {

// One row per route.
const std::vector<Route>& routes() {
    static const std::vector<Route> table{
        {.name = "main", .visits = {scene::Finale}},
        {.name = "memory", .visits = {scene::MemoryMatch, scene::Selection}},
        {.name = "memory-timeout", .visits = {scene::MemoryMatch, scene::Selection}},
        // The main menu's rate button twice: a wrong answer at the parental gate, then the
        // right one; it ends in the menu.
        {.name = "gate", .visits = {scene::MainMenu}, .endsInScene = true},
    };
    return table;
}

}  // namespace

const Route& mainRoute() {
    return routes().front();
}

const Route* findRoute(std::string_view name) {
    for (const Route& r : routes())
        if (r.name == name) return &r;
    return nullptr;
}

std::string routeNames() {
    std::string names;
    for (const Route& r : routes()) names += (names.empty() ? "" : ", ") + r.name;
    return names;
}

}  // namespace autoplay
