#pragma once
// The two ways of changing scene. A routed transition stores the target in the runtime's
// scene routing (runtime/SceneRouting.h) and opens the loading screen (scene 1), which fills
// its bar, shows an interstitial half-way and then loads the target. A direct load replaces the
// scene at once and leaves the stored target alone.
#include "shell/SceneIndex.h"

namespace rt {
class Runtime;
}

namespace shell {

// Stores the target in the runtime's sceneInd and loads the loading screen.
void routeTo(rt::Runtime& runtime, int buildIndex);
// Replaces the scene with `buildIndex` (at the end of the frame); sceneInd is left alone.
void loadDirect(rt::Runtime& runtime, int buildIndex);

}  // namespace shell
