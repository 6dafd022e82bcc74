/*
 * Loads the selection directly, leaving a stored target that LoadingScene would turn into the main
 * menu.
 */
#include "shell/GamePlay.h"

#include "shell/LoadingScene.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

void GamePlay::LoadMain() {
    LoadingScene::sceneInd = scene::Loading;
    shell::loadDirect(scene::Selection);
}
