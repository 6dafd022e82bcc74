/*
 * Registers its scene change as a named operation on waking, then schedules it by name on start.
 */
#include "shell/SplashScreen.h"

#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

void SplashScreen::awake() {
    registerOperation("LoadMainMenu", [this] { LoadMainMenu(); });
}

void SplashScreen::start() {
    invoke("LoadMainMenu", 3);
}

void SplashScreen::LoadMainMenu() {
    shell::loadDirect(runtime(), scene::Loading);
}
