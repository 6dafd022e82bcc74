// Scene 1: the loading screen that every routed transition passes through.
#include "runtime/Runtime.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneKit.h"
#include "shell/LoadingScene.h"

namespace scenes {

void buildLoadingScreen(rt::Runtime& rt) {
    kit::mainCamera(rt);
    kit::background(rt, "bg/loading");
    auto& screen = kit::canvas(rt, "LoadingCanvas", 0);
    kit::label(rt, screen, "LoadingTitle", "Getting the kitchen ready", {0, 120, 0}, 80,
               {1200, 140});
    kit::image(rt, screen, "BarBack", "ui/bar_back", {0, -120, 0}, {940, 96});
    auto& fill = kit::image(rt, screen, "BarFill", "ui/bar_fill", {0, -120, 0}, {900, 64});
    fill.filled = true;
    fill.fillMethod = rt::FillMethod::Horizontal;
    fill.raycastTarget = false;
    fill.setFillAmount(0);
    auto& notice = kit::label(rt, screen, "LoadingAd", "LOADING...", {0, -260, 0}, 48);

    auto& loading = rt.createObject("LoadingScene").addComponent<LoadingScene>();
    loading.fillBar = &fill;
    loading.loadingAd = &notice;
}

}  // namespace scenes
