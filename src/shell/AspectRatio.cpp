#include "shell/AspectRatio.h"

#include "runtime/Ref.h"
#include "runtime/Runtime.h"

void AspectRatio::start() {
    if (rt::Camera* main = runtime().mainCamera())
        main->aspect = shell::kForcedAspect;
    else
        runtime().log().info("missing reference: AspectRatio main camera");
}

void AspectRatioMiniGame::start() {
    if (auto* camera = rt::need(cam, "AspectRatioMiniGame.cam"))
        camera->aspect = shell::kForcedAspect;
}
