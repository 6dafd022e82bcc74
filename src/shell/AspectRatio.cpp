/*
 * Overwrites one camera's aspect when the scene starts; with no camera there, nothing is changed
 * and the scene carries on.
 */
#include "shell/AspectRatio.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"

void AspectRatio::start() {
    if (rt::Camera* main = world().mainCamera())
        main->aspect = shell::kForcedAspect;
    else
        log().info("missing reference: AspectRatio main camera");
}

void AspectRatioMiniGame::start() {
    if (auto* camera = rt::need(cam, "AspectRatioMiniGame.cam"))
        camera->aspect = shell::kForcedAspect;
}
