#pragma once
// Every scene of the game, registered by build index from the one table (shell/SceneTable.h),
// and the class-wide state that a fresh process starts from.
#include <span>

#include "engine/Scenes.h"

namespace scenes {

// A scene of the list: its build index, its name and its builder.
struct BuiltScene {
    int index;
    const char* name;
    void (*build)(rt::Runtime&);
};

// A row of a scene table (shell/SceneTable.h) as a BuiltScene.
#define SCOOP_BUILT_SCENE(index, Name, build, ...) \
    scenes::BuiltScene{index, SCOOP_SCENE_NAME(index, Name), scenes::build},

// Registers every scene of `table` under its index and name.
void registerScenes(rt::SceneRegistry& registry, std::span<const BuiltScene> table);
// Registers the game's own scenes (the rows of shell/SceneTable.h).
void registerGameScenes(rt::SceneRegistry& registry);
// Puts every class-wide field of the game back to its process-start value (tests run many
// "processes" in one).
void resetProcessState();

}  // namespace scenes
