#pragma once
// Something to do while a wait runs (the loading screen's bar fills): soft bubbles drift down
// the picture, and a tap pops one with a sparkle ("BubbleSparkle") and a soft sound of our own
// ("bubble-pop"); the friend giggles at every pop. A popped bubble, or one that has drifted out
// at the bottom, comes back in from the top. The bubbles change nothing else in the scene.
//
// Units: canvas units; the bubbles live on `PoppingBubbles`' own object, a top-level panel.
// Where they come in is this component's own sequence (a fixed seed), never the game's random
// numbers, so the game's own random choices stay as they are.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/SplitMix.h"

class PoppingBubbles : public rt::Component {
public:
    struct Bubble {
        rt::Handle<rt::GameObject> object;
        float speed = 0;  // canvas units a second, downwards
    };
    std::vector<Bubble> bubbles;
    rt::Handle<rt::ParticleSystem> sparkle;
    int popped = 0;  // how many the child has popped here

    static constexpr float kTop = 600;      // a bubble comes in above the picture
    static constexpr float kBottom = -600;  // and leaves below it
    static constexpr float kHalfWidth = 640;

    // The bubble `index` is popped (a tap on it).
    void Pop(std::size_t index);
    // Puts the bubble at height `y` in a new lane, with a new speed.
    void comeBackIn(Bubble& b, float y);

protected:
    void update() override;

private:
    rt::SplitMix lanes_{0xb0bb1e5};
};

namespace rt {
class Runtime;
}
namespace scenes::kit {
// The bubbles ("Bubbles", on the "Background" layer above `order`), spread over the picture.
PoppingBubbles& addPoppingBubbles(rt::Runtime& rt, int order);
}  // namespace scenes::kit
