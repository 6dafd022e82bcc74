#pragma once
// A button handler for scene data: plays "Clicked" (unless switched off) and goes through the
// loading screen to the configured build index.
#include "engine/Component.h"
#include "shell/SceneIndex.h"

class RouteButton : public rt::Component {
public:
    int buildIndex = scene::MainMenu;
    bool clickSound = true;

    void Go();
};
