#include "autoplay/Players.h"

namespace autoplay {

void registerPlayers(PlayerRegistry& players) {
    players.add(0, makeMainMenuPlayer);
    players.add(1, makeLoadingPlayer);
    players.add(2, makeSelectionPlayer);
    players.add(3, makeFruitDeliveryPlayer);
    players.add(4, makeMilkDeliveryPlayer);
    players.add(5, makeStrawberryPlayer);
    players.add(6, makeMangoPlayer);
    players.add(7, makeGrapePlayer);
    players.add(8, makeChocolateConePlayer);
    players.add(13, makeMemoryMatchPlayer);
}

}  // namespace autoplay
