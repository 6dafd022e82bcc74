/*
 * Lists the places where the game's files may be, picks the first one with a "ui" folder, and
 * keeps the whole list so that a failed search can tell the user where it looked.
 */
#include "services/DataFolder.h"

namespace rt {

namespace fs = std::filesystem;

std::string DataFolder::notFoundMessage() const {
    std::string line = "the game's files were not found; looked in ";
    for (std::size_t i = 0; i < lookedIn.size(); ++i) {
        // Three places read "a, b and c".
        if (i > 0) line += i + 1 == lookedIn.size() ? " and " : ", ";
        line += lookedIn[i].string();
    }
    if (lookedIn.empty()) line += "no place at all";
    return line;
}

std::vector<fs::path> dataFolderCandidates(const fs::path& executableFolder,
                                           const fs::path& fromExecutable,
                                           const fs::path& buildFallback) {
    std::vector<fs::path> places;
    if (!executableFolder.empty())
        places.push_back((executableFolder / fromExecutable).lexically_normal());
    if (!buildFallback.empty()) places.push_back(buildFallback.lexically_normal());
    return places;
}

DataFolder findDataFolder(const std::vector<fs::path>& candidates) {
    DataFolder folder;
    folder.lookedIn = candidates;
    for (const fs::path& place : candidates) {
        // With an error code the check does not throw: a missing or unreadable place just counts
        // as no match.
        std::error_code ec;
        // Every scene shows buttons, so a folder without them is not the game's.
        if (fs::is_directory(place / "ui", ec)) {
            folder.path = place;
            break;
        }
    }
    return folder;
}

}  // namespace rt
