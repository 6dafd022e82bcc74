// The stove kitchen (scenes 14 and 15): every panel's touches with their gestures, then next.
#include "autoplay/KitchenPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeStovePlayer() {
    return std::make_unique<KitchenPlayer>(scenes::kitchen::stove());
}

}  // namespace autoplay
