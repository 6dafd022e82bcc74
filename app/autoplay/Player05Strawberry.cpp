// The strawberry scene: wash, cut and make the cream.
#include "autoplay/FruitProcessingPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeStrawberryPlayer() {
    return std::make_unique<FruitProcessingPlayer>();
}

}  // namespace autoplay
