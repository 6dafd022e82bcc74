#pragma once
// The two ways of changing scene. A routed transition stores the target for the loading screen
// and opens it (scene 1), which fills its bar, shows an interstitial half-way and then loads
// the target. A direct load replaces the scene at once and leaves the stored target alone.
#include "shell/SceneIndex.h"

namespace shell {

// Stores the target in LoadingScene::sceneInd and loads the loading screen.
void routeTo(int buildIndex);
// Replaces the scene with `buildIndex` (at the end of the frame); sceneInd is left alone.
void loadDirect(int buildIndex);

}  // namespace shell
