/*
 * Jumps straight to the selection, leaving the loading screen's own index as the stored target.
 */
#include "shell/GamePlay.h"

#include "runtime/Runtime.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

void GamePlay::LoadMain() {
    runtime().sceneRouting().sceneInd = scene::Loading;
    shell::loadDirect(runtime(), scene::Selection);
}
