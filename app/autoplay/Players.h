#pragma once
// The players of the scenes, one file each (PlayerNN<Scene>.cpp), registered by build index in
// Players.cpp. To add one: write the file with its factory, declare the factory here, and add
// one line to registerPlayers().
#include <memory>

#include "autoplay/ScenePlayer.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeMainMenuPlayer();       // Player00MainMenu.cpp
std::unique_ptr<ScenePlayer> makeLoadingPlayer();        // Player01Loading.cpp
std::unique_ptr<ScenePlayer> makeSelectionPlayer();      // Player02Selection.cpp
std::unique_ptr<ScenePlayer> makeFruitDeliveryPlayer();  // Player03FruitDelivery.cpp
std::unique_ptr<ScenePlayer> makeMilkDeliveryPlayer();   // Player04MilkDelivery.cpp
std::unique_ptr<ScenePlayer> makeStrawberryPlayer();     // Player05Strawberry.cpp
std::unique_ptr<ScenePlayer> makeMangoPlayer();          // Player06Mango.cpp
std::unique_ptr<ScenePlayer> makeGrapePlayer();          // Player07Grape.cpp
std::unique_ptr<ScenePlayer> makeChocolateConePlayer();  // Player08ChocolateCone.cpp
std::unique_ptr<ScenePlayer> makeConePlayer();           // Player09Cone.cpp
std::unique_ptr<ScenePlayer> makeIceCreamCupPlayer();    // Player10IceCreamCup.cpp
std::unique_ptr<ScenePlayer> makeIceCreamBoxPlayer();    // Player11IceCreamBox.cpp
std::unique_ptr<ScenePlayer> makeServeBoxPlayer();       // Player12ServeBox.cpp
std::unique_ptr<ScenePlayer> makeMemoryMatchPlayer();    // Player13MemoryMatch.cpp
std::unique_ptr<ScenePlayer> makeStovePlayer();          // Player14Stove.cpp
std::unique_ptr<ScenePlayer> makeBoilingPlayer();        // Player16Boiling.cpp

void registerPlayers(PlayerRegistry& players);

}  // namespace autoplay
