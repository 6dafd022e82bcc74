/*
 * Sets the loading screen's next destination at scene start, without loading anything itself.
 */
#include "shell/ReturnTarget.h"

#include "shell/LoadingScene.h"

void ReturnTarget::start() {
    LoadingScene::sceneInd = buildIndex;
}
