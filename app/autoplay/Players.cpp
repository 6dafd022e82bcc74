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
    players.add(9, makeConePlayer);
    players.add(10, makeIceCreamCupPlayer);
    players.add(11, makeIceCreamBoxPlayer);
    players.add(12, makeServeBoxPlayer);
    players.add(13, makeMemoryMatchPlayer);
    players.add(14, makeStovePlayer);
    players.add(15, makeStovePlayer);
    players.add(16, makeBoilingPlayer);
    players.add(17, makeBoilingPlayer);
}

}  // namespace autoplay
