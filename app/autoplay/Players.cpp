#include "autoplay/Players.h"

namespace autoplay {

void registerPlayers(PlayerRegistry& players) {
    players.add(0, makeMainMenuPlayer);
    players.add(1, makeLoadingPlayer);
}

}  // namespace autoplay
