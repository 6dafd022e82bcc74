#pragma once
// Deals a set of props onto a fixed set of slots in a random order each time its scene
// starts; every order is equally likely. Slot i is (positionX[i], positionY[i]) in world
// coordinates, z 0. Props without a slot (a scene-data fault) are logged and left where they
// are.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class RandomizePosition : public rt::Component {
public:
    std::vector<rt::Handle<rt::GameObject>> toys;  // shuffled in place
    std::vector<float> positionX;
    std::vector<float> positionY;

protected:
    void start() override;
};
