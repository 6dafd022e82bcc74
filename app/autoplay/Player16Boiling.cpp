// The boiling kitchen (scenes 16 and 17): every panel's touches with their gestures, then next.
#include "autoplay/KitchenPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeBoilingPlayer() {
    return std::make_unique<KitchenPlayer>(scenes::kitchen::boiling());
}

}  // namespace autoplay
