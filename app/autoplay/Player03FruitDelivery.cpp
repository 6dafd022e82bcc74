// Fruit delivery: strawberries, mangoes and grapes onto the van, then next.
#include "autoplay/DeliveryPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeFruitDeliveryPlayer() {
    return std::make_unique<DeliveryPlayer>(
        std::array<const char*, 3>{"Strawberries", "Magoes", "Grapes"});
}

}  // namespace autoplay
