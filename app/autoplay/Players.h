#pragma once
// The players of the scenes, one file each (PlayerNN<Scene>.cpp), named by the one scene table
// (shell/SceneTable.h) beside the scene's builder.
#include <cstdint>
#include <memory>
#include <span>

#include "autoplay/ScenePlayer.h"
#include "shell/SceneIndex.h"

namespace autoplay {

// The players the scene table names, one file each (PlayerNN<Name>.cpp).
#define SCOOP_DECLARE_PLAYER(index, Name, build, player, ...) std::unique_ptr<ScenePlayer> player();
SCOOP_SCENES(SCOOP_DECLARE_PLAYER)
#undef SCOOP_DECLARE_PLAYER

// A scene of the table as the autoplay sees it: its index and name, its player, and the random
// child's run in it (the route that leads there, then the seed it plays on from).
struct PlayedScene {
    int index;
    const char* name;
    std::unique_ptr<ScenePlayer> (*makePlayer)();
    const char* monkeyRoute;
    std::uint64_t monkeySeed;
    scene::Entry entry;
};

// A row of a scene table (shell/SceneTable.h) as a PlayedScene.
#define SCOOP_PLAYED_SCENE(index, Name, build, player, route, seed, entry)                     \
    autoplay::PlayedScene{index, SCOOP_SCENE_NAME(index, Name), autoplay::player, route, seed, \
                          entry},

// The game's scenes (the rows of shell/SceneTable.h).
std::span<const PlayedScene> playedScenes();

// Registers each scene's player under its build index.
void registerPlayers(PlayerRegistry& players, std::span<const PlayedScene> table = playedScenes());

}  // namespace autoplay
