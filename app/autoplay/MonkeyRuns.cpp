/*
 * Turns the table of played scenes into the list of runs for the random child, and prints it only
 * when the table and the routes agree. checkSceneTable gathers the faults in one go instead of
 * stopping at the first, and listMonkeyRuns prints either those or the runs, never both.
 */
#include "autoplay/MonkeyRuns.h"

#include <algorithm>
#include <set>

namespace autoplay {

std::vector<MonkeyRun> monkeyRuns(std::span<const PlayedScene> table) {
    std::vector<MonkeyRun> runs;
    for (const PlayedScene& s : table) runs.push_back({s.monkeyRoute, s.index, s.monkeySeed});
    return runs;
}

std::vector<std::string> checkSceneTable(std::span<const PlayedScene> table,
                                         std::span<const Route> routes) {
    std::vector<std::string> faults;
    std::set<int> indices;
    for (const PlayedScene& s : table) {
        const std::string scene = "scene " + std::to_string(s.index) + " (" + s.name + ")";
        // insert reports false when the index was already there, so the fault names the later of
        // the two rows.
        if (!indices.insert(s.index).second) faults.push_back(scene + ": its index is taken");
        if (!s.makePlayer) faults.push_back(scene + ": no player");
        const bool known = std::any_of(routes.begin(), routes.end(),
                                       [&](const Route& r) { return r.name == s.monkeyRoute; });
        if (!known)
            faults.push_back(scene + ": the random child's route '" + s.monkeyRoute +
                             "' is not a route");
    }
    // A second pass, since a route may visit a scene whose row comes late in the table; indices
    // must be complete first.
    for (const Route& r : routes)
        for (int visit : r.visits)
            if (!indices.count(visit))
                faults.push_back("route " + r.name + ": visits scene " + std::to_string(visit) +
                                 ", which is not in the table");
    return faults;
}

int listMonkeyRuns(std::FILE* out, std::FILE* err, std::span<const PlayedScene> table,
                   std::span<const Route> routes) {
    const std::vector<std::string> faults = checkSceneTable(table, routes);
    for (const std::string& fault : faults) std::fprintf(err, "scene table: %s\n", fault.c_str());
    // Leaves before anything is written to out.
    if (!faults.empty()) return 1;
    for (const MonkeyRun& run : monkeyRuns(table))
        std::fprintf(out, "%s %d %llu\n", run.route.c_str(), run.scene,
                     static_cast<unsigned long long>(run.seed));
    return 0;
}

}  // namespace autoplay
