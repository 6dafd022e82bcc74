#include "shell/GamePlay.h"

#include "shell/LoadingScene.h"
#include "shell/SceneFlow.h"

void GamePlay::LoadMain() {
    LoadingScene::sceneInd = shell::kLoadingScreen;
    shell::loadDirect(shell::kSelection);
}
