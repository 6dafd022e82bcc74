#pragma once
// A button handler for scene data: plays "Clicked" (unless switched off) and goes through the
// loading screen to the configured build index.
#include "runtime/Component.h"

class RouteButton : public rt::Component {
public:
    int buildIndex = 0;
    bool clickSound = true;

    void Go();
};
