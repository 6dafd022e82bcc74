// Scene 1: the loading screen that every routed transition passes through.
#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "scenes/SceneBuilders.h"
#include "shell/LoadingScene.h"

namespace scenes {

void buildLoadingScreen(rt::Runtime& rt) {
    constexpr rt::Color kInk = rt::Color::rgb(0x3a2a5c);
    kit::mainCamera(rt);
    kit::background(rt, "bg/loading");
    auto& screen = kit::canvas(rt, "LoadingCanvas", 0);
    kit::label(rt, &screen,
               {.name = "LoadingTitle",
                .at = {0, 120, 0},
                .text = "Getting the kitchen ready",
                .fontSize = 80,
                .size = {1200, 140},
                .color = kInk});
    kit::prop(rt, &screen,
              {.name = "BarBack",
               .at = {0, -120, 0},
               .art = "ui/bar_back",
               .size = {940, 96},
               .takesPresses = true});
    // The fill is 900 by 64 on a back of 940 by 96 with the same centre, which leaves a rim of 20
    // units at the sides and 16 above and below.
    auto& fill =
        *kit::prop(rt, &screen,
                   {.name = "BarFill", .at = {0, -120, 0}, .art = "ui/bar_fill", .size = {900, 64}})
             .getComponent<rt::Image>();
    fill.filled = true;
    fill.fillMethod = rt::FillMethod::Horizontal;
    // The image keeps its full size and is revealed by amount: 0 shows nothing, 0.5 would show 450
    // of the 900 units.
    fill.setFillAmount(0);
    auto& notice = kit::label(rt, &screen,
                              {.name = "LoadingAd",
                               .at = {0, -260, 0},
                               .text = "LOADING...",
                               .fontSize = 48,
                               .color = kInk});

    // Created last, because it takes the addresses of the bar image and the notice made above.
    // Nothing in this function moves the bar after it is set to 0.
    auto& loading = rt.createObject("LoadingScene").addComponent<LoadingScene>();
    loading.fillBar = &fill;
    loading.loadingAd = &notice;
}

}  // namespace scenes
