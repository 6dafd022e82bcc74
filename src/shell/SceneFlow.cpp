/*
 * Both transitions end in loadScene; the routed one first leaves its target in sceneInd for the
 * loading screen.
 */
#include "shell/SceneFlow.h"

#include "runtime/Runtime.h"
#include "shell/SceneIndex.h"

namespace shell {

void routeTo(rt::Runtime& runtime, int buildIndex) {
    runtime.sceneRouting().sceneInd = buildIndex;
    runtime.loadScene(scene::Loading);
}

void loadDirect(rt::Runtime& runtime, int buildIndex) {
    runtime.loadScene(buildIndex);
}

}  // namespace shell
