// Milk delivery: milk packs, bottles and essence onto the van, then next.
#include "autoplay/DeliveryPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeMilkDeliveryPlayer() {
    return std::make_unique<DeliveryPlayer>(
        std::array<const char*, 3>{"Milk Packs", "Bottles", "Essence"});
}

}  // namespace autoplay
