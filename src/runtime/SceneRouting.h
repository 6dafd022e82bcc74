#pragma once
// Where a routed change of scene is going while the loading screen runs: the caller stores its
// target here and opens the loading screen, which reads it when its bar is full and loads that
// scene. It belongs to the runtime, so every scene of a run sees the same one and a new
// runtime starts without what an earlier one stored.
namespace rt {

class SceneRouting {
public:
    // Build index the loading screen delivers next: 0 (the main menu) until a caller stores a
    // target. Reading it changes nothing and scene loads leave it alone, so it keeps the last
    // target until a new one is stored.
    int sceneInd = 0;
};

}  // namespace rt
