// Loading screen: nothing to press; the bar fills and the next scene opens by itself.
#include "autoplay/Players.h"

namespace autoplay {
namespace {

class LoadingPlayer : public ScenePlayer {
public:
    void play(Actions&) override { step = "wait for the bar to fill"; }
};

}  // namespace

std::unique_ptr<ScenePlayer> makeLoadingPlayer() {
    return std::make_unique<LoadingPlayer>();
}

}  // namespace autoplay
