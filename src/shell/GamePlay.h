#pragma once
// A button handler that opens the product selection at once, without the loading screen.
#include "engine/Component.h"

class GamePlay : public rt::Component {
public:
    // Stores 1 in the runtime's sceneInd and loads scene 2 directly.
    void LoadMain();
};
