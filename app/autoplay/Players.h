#pragma once
// The players of the scenes, one file each (PlayerNN<Scene>.cpp), registered by build index in
// Players.cpp. To add one: write the file with its factory, declare the factory here, and add
// one line to registerPlayers().
#include <memory>

#include "autoplay/ScenePlayer.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeMainMenuPlayer();  // Player00MainMenu.cpp
std::unique_ptr<ScenePlayer> makeLoadingPlayer();   // Player01Loading.cpp

void registerPlayers(PlayerRegistry& players);

}  // namespace autoplay
