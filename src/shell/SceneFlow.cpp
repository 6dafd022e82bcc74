/*
 * Both functions end in Runtime::loadScene; only routeTo writes LoadingScene::sceneInd, before the
 * load so the loading screen finds it.
 */
#include "shell/SceneFlow.h"

#include "runtime/Runtime.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"

namespace shell {

void routeTo(int buildIndex) {
    LoadingScene::sceneInd = buildIndex;
    rt::Runtime::get().loadScene(scene::Loading);
}

void loadDirect(int buildIndex) {
    rt::Runtime::get().loadScene(buildIndex);
}

}  // namespace shell
