#pragma once
// A splash: 3 s after its scene starts it opens the loading screen, which then delivers the
// stored target (the main menu at process start). It stores no target itself, so it belongs in
// a scene shown once at start that nothing routes back to.
#include "engine/Component.h"

class SplashScreen : public rt::Component {
public:
    // Loads the loading screen (scene 1) without storing a target. Called by name.
    void LoadMainMenu();

protected:
    void awake() override;
    void start() override;
};
