/*
 * Expands the scene table into a constant array, from which the player registry is filled.
 */
#include "autoplay/Players.h"

namespace autoplay {

namespace {

constexpr PlayedScene kPlayed[] = {SCOOP_SCENES(SCOOP_PLAYED_SCENE)};

}  // namespace

std::span<const PlayedScene> playedScenes() {
    return kPlayed;
}

void registerPlayers(PlayerRegistry& players, std::span<const PlayedScene> table) {
    // A repeated index keeps the last row's player.
    for (const PlayedScene& s : table) players.add(s.index, s.makePlayer);
}

}  // namespace autoplay
