#pragma once
// A found pair's sparkle: plays the particle effects of its object once, the first frame its
// card has lost its 2D collider (which is how the memory match marks a card found). Light
// only: it plays no sound, as the memory match plays none.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace rt {
class GameObject;
}

class SparkleOnMatch : public rt::Component {
public:
    rt::Handle<rt::GameObject> card;  // the card whose collider is watched

    bool played() const { return played_; }
    std::unique_ptr<Component> clone() const override;

protected:
    void update() override;

private:
    bool played_ = false;
};
