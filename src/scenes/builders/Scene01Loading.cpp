// Scene 1: the loading screen that every routed transition passes through. A little scene of
// its own: the friend carries a scoop along the bar as it fills, while sprinkles fall behind
// the title and bubbles drift down that the child may pop.
#include "engine/Canvas.h"
#include "engine/World.h"
#include "scenes/Kit.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/PoppingBubbles.h"
#include "scenes/friend/FollowFill.h"
#include "scenes/friend/Friend.h"
#include "services/Translation.h"
#include "shell/LoadingScene.h"

namespace scenes {
namespace {

constexpr rt::Vec3 kBarAt{0, -170, 0};
constexpr float kBarWidth = 900;
constexpr float kBarTop = kBarAt.y + 48;

rt::EmitterSettings sprinkles() {
    rt::EmitterSettings e;
    e.kind = rt::EmitterKind::Flow;
    e.shape = rt::ParticleShape::Ribbon;
    e.count = 7;
    e.lifetime = 5.5f;
    e.speed = 120;
    e.direction = -90;
    e.spread = 50;
    e.gravity = -40;
    e.size = 16;
    return e;
}

// Behind everything on the screen but the wash: the title, the bar and the friend draw over
// the sprinkles, never under them.
void addSprinkles(rt::Runtime& rt) {
    rt::GameObject& layer =
        kit::panel(rt, nullptr, {.name = "Sprinkles", .layer = "Background", .order = 1});
    for (const float x : {-600.f, -200.f, 200.f, 600.f})
        kit::effect(rt, &layer, "SprinkleFall", {x, 620, 0}, sprinkles()).play();
}

}  // namespace

void buildLoadingScreen(rt::Runtime& rt) {
    constexpr rt::Color kInk = rt::Color::rgb(0x3a2a5c);
    kit::mainCamera(rt);
    kit::background(rt, "bg/loading");
    addSprinkles(rt);
    kit::addPoppingBubbles(rt, 2);  // the wait is play: a tap pops a bubble
    auto& screen = kit::canvas(rt, "LoadingCanvas", 0);
    kit::label(rt, &screen,
               {.name = "LoadingTitle",
                .at = {0, 250, 0},
                .text = N_("Getting the kitchen ready"),
                .fontSize = 80,
                .size = {1200, 140},
                .color = kInk});
    kit::prop(rt, &screen,
              {.name = "BarBack",
               .at = kBarAt,
               .art = "ui/bar_back",
               .size = {940, 96}});  // a bubble drifting behind it can still be popped
    auto& fill =
        *kit::prop(rt, &screen,
                   {.name = "BarFill", .at = kBarAt, .art = "ui/bar_fill", .size = {kBarWidth, 64}})
             .getComponent<rt::Image>();
    fill.filled = true;
    fill.fillMethod = rt::FillMethod::Horizontal;
    fill.setFillAmount(0);
    // A calm word for the grown-ups, small, out of the child's way.
    auto& notice = kit::label(rt, &screen,
                              {.name = "LoadingAd",
                               .at = {0, -400, 0},
                               .text = N_("A short break"),
                               .fontSize = 30,
                               .size = {600, 60},
                               .color = rt::Color::rgb(0x3a2a5c, 0.7f)});

    rt::GameObject& walker = kit::friendChar(rt, {.at = {-kBarWidth / 2, kBarTop, 0},
                                                  .scale = 0.62f,
                                                  .parent = &screen,
                                                  .holding = "desserts/scoop_strawberry",
                                                  .holdingSize = {110, 96}});
    auto& follow = walker.addComponent<FollowFill>();
    follow.bar = &fill;
    follow.left = -kBarWidth / 2;
    follow.right = kBarWidth / 2;

    auto& loading = worldOf(rt).createObject("LoadingScene").addComponent<LoadingScene>();
    loading.fillBar = &fill;
    loading.loadingAd = &notice;
}

}  // namespace scenes
