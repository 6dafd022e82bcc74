#include "shell/AspectRatio.h"

#include "runtime/Log.h"
#include "runtime/Ref.h"
#include "runtime/World.h"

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
