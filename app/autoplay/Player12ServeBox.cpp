// Serving the box: open the lid, eat it spoon by spoon, then make another dessert.
#include "autoplay/DessertStepsPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {

std::unique_ptr<ScenePlayer> makeServeBoxPlayer() {
    return std::make_unique<DessertStepsPlayer>(std::vector<const char*>{"BoxLid", "Spoon"},
                                                "AnotherDessertButton");
}

}  // namespace autoplay
