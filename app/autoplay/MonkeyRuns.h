#pragma once
// The random child's run in every scene of the table: the autoplay plays the scene's route into
// it, then the child plays on from the scene's seed. ctest runs each one (monkey.ROUTE.sceneN),
// from the list the game prints with --list-monkey-runs, so a new row of the table is a new run.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "autoplay/Players.h"
#include "autoplay/Routes.h"

namespace autoplay {

struct MonkeyRun {
    std::string route;
    int scene;
    std::uint64_t seed;
};

// One run per scene of `table`, in the table's order.
std::vector<MonkeyRun> monkeyRuns(std::span<const PlayedScene> table);

// What is wrong between the scene table and the routes, one line each (none when they agree):
// a scene whose route is unknown or has no player, a route that visits a scene the table does
// not have, two rows with one index.
std::vector<std::string> checkSceneTable(std::span<const PlayedScene> table,
                                         std::span<const Route> routes);

// Prints the runs, "ROUTE SCENE SEED" a line, for ctest; with a fault in the table it prints
// the faults to `err` instead and returns 1.
int listMonkeyRuns(std::FILE* out, std::FILE* err,
                   std::span<const PlayedScene> table = playedScenes(),
                   std::span<const Route> routes = allRoutes());

}  // namespace autoplay
