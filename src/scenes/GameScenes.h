#pragma once
// Every scene of the game, registered by build index, and the class-wide state that a fresh
// process starts from.
#include "runtime/Scenes.h"

namespace scenes {

void registerGameScenes(rt::SceneRegistry& registry);
// Puts every class-wide field of the game back to its process-start value (tests run many
// "processes" in one).
void resetProcessState();

}  // namespace scenes
