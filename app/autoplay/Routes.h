#pragma once
// The lines the autoplay can play (--route NAME). A route is the scenes it must enter, in
// order (other scenes may come between them); it is complete when it enters the last one, or
// when a player declares it done (Actions::finishRoute()) for a route that ends inside a scene.
// The players see the route's name (Actions::route()) and choose their moves by it, for
// example which button of the main menu to press.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

struct Route {
    std::string name;
    std::vector<int> visits;   // build indices, in the order they must be entered
    bool endsInScene = false;  // complete only when a player declares it done
    // The line whose moves the players make (Actions::route()); empty: the route's own name.
    std::string plays = {};
    bool byKeys = false;  // every move made with the keyboard only (Actions.h)
};

struct PlayedScene;

// The routes for a scene table, the main line first: the game's own lines, and one for every
// scene entered by its menu button, named by its row's route (the scenes of that route's rows
// in the table's order, then the scene its line ends in).
std::vector<Route> routesFor(std::span<const PlayedScene> table);
// Every route of the game's table (routesFor(playedScenes())).
const std::vector<Route>& allRoutes();
// The scene whose menu button a route presses first: the scene entered by the menu whose row's
// route is the route's name, or its name before a "-" (memory-timeout plays memory's button);
// -1 for the routes that start with Play.
int menuSceneOf(std::string_view route, std::span<const PlayedScene> table);
// The main line: from the menu through every ingredient and dessert to the end.
const Route& mainRoute();
// The route of that name, or null.
const Route* findRoute(std::string_view name);
// The known route names, for the usage text: "main, cone, cup, ...".
std::string routeNames();

}  // namespace autoplay
