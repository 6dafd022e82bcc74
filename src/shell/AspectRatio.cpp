#include "shell/AspectRatio.h"

#include "runtime/Log.h"
#include "runtime/Ref.h"

void AspectRatio::start() {
    if (rt::Camera* main = rt::Camera::main())
        main->aspect = shell::kForcedAspect;
    else
        log().info("missing reference: AspectRatio main camera");
}

void AspectRatioMiniGame::start() {
    if (auto* camera = rt::need(cam, "AspectRatioMiniGame.cam"))
        camera->aspect = shell::kForcedAspect;
}
