#pragma once
// Where the game's files (art, fonts) are on this machine.
//
// An installed game keeps them in <prefix>/share/scoop-studio next to <prefix>/bin, so the
// folder is found from the executable's own location first: a prefix that was moved or copied
// elsewhere still works. A build run from its build folder falls back to the art of the
// source tree it was built from.
#include <filesystem>
#include <string>
#include <vector>

namespace rt {

struct DataFolder {
    std::filesystem::path path;  // empty when none of the places holds the game's files
    std::vector<std::filesystem::path> lookedIn;

    bool found() const { return !path.empty(); }
    // One line for the user: where the files were looked for.
    std::string notFoundMessage() const;
};

// The places to look, best first: `fromExecutable` taken relative to `executableFolder`, the
// folder holding the executable (e.g. "../share/scoop-studio"; nothing when that folder is
// empty), then `buildFallback` when not empty.
std::vector<std::filesystem::path> dataFolderCandidates(
    const std::filesystem::path& executableFolder, const std::filesystem::path& fromExecutable,
    const std::filesystem::path& buildFallback);

// The first candidate that is a folder holding the game's pictures (its "ui" folder).
DataFolder findDataFolder(const std::vector<std::filesystem::path>& candidates);

}  // namespace rt
