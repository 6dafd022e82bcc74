// Scene 9, the cone: three scoops of the fruit creams made earlier stacked on a waffle cone,
// chocolate sauce, sprinkles and a cherry on top, then bitten until it is gone; back to the
// selection.
#include <array>
#include <string>
#include <vector>

#include "scenes/DessertScene.h"
#include "scenes/IceCreamScenes.h"
#include "scenes/Kit.h"
#include "shell/SceneIndex.h"

namespace scenes {
namespace {

using dessert::Piece;

constexpr float kConeX = 250;
constexpr rt::Vec3 kTrayRest{-380, -120, 0};
constexpr rt::Vec3 kTrayAway{-1500, -120, 0};
constexpr float kOnTray = 125;  // the height of things standing on a tray
constexpr std::array<float, 3> kTrayX{-190, 0, 190};
constexpr rt::Vec3 kDropFrom{0, 320, 0};
constexpr rt::Vec3 kCornerButton{600, 360, 0};

// The hint from a thing on the tray to the top of the cone.
rt::GameObject& trayHint(rt::Runtime& rt, rt::GameObject& hud, const std::string& name,
                         std::size_t slot, float toY) {
    const rt::Vec3 from{kTrayRest.x + kTrayX[slot] + 20, kTrayRest.y + kOnTray, 0};
    return kit::hint(rt, &hud, {.name = name, .from = from, .to = {kConeX + 20, toY, 0}});
}

}  // namespace

void buildConeScene(rt::Runtime& rt) {
    const dessert::Frame frame = dessert::addFrame(rt);
    rt::GameObject& hud = *frame.hud.hud;

    rt::GameObject& scoopPanel =
        kit::panel(rt, nullptr, {.name = "ScoopPanel", .art = "bg/parlour"});
    rt::GameObject& toppingPanel =
        kit::panel(rt, nullptr, {.name = "ToppingPanel", .art = "bg/parlour", .shown = false});
    rt::GameObject& eatPanel =
        kit::panel(rt, nullptr, {.name = "EatPanel", .art = "bg/playroom", .shown = false});

    // The cone and everything that goes on it, above the panels.
    rt::GameObject& stand = dessert::dessertCanvas(rt, "ConeStand");
    rt::GameObject& waffle = kit::prop(rt, &stand,
                                       {.name = "Waffle",
                                        .at = {kConeX, -250, 0},
                                        .art = "desserts/cone",
                                        .size = {210, 330}});
    const std::array<Piece, 3> scoops{{
        {&dessert::piece(rt, stand, "StrawberryScoop", {kConeX, -70, 0},
                         "desserts/scoop_strawberry", {192, 168}),
         {kConeX, -70, 0}},
        {&dessert::piece(rt, stand, "MangoScoop", {kConeX, 25, 0}, "desserts/scoop_mango",
                         {192, 168}),
         {kConeX, 25, 0}},
        {&dessert::piece(rt, stand, "GrapeScoop", {kConeX, 120, 0}, "desserts/scoop_grape",
                         {192, 168}),
         {kConeX, 120, 0}},
    }};
    const Piece sauce{&dessert::piece(rt, stand, "Sauce", {kConeX, 160, 0},
                                      "desserts/sauce_drizzle", {204, 108}),
                      {kConeX, 160, 0}};
    const Piece sprinkles{&dessert::piece(rt, stand, "Sprinkles", {kConeX, 180, 0},
                                          "desserts/sprinkles", {150, 150}),
                          {kConeX, 180, 0}};
    const Piece cherry{
        &dessert::piece(rt, stand, "Cherry", {kConeX, 245, 0}, "desserts/cherry", {90, 110}),
        {kConeX, 245, 0}};
    rt::ParticleSystem& stars =
        kit::effect(rt, nullptr, "ConeStars", {kConeX, 120, 0}, dessert::stars(dessert::kMango));
    rt::ParticleSystem& crumbs = kit::effect(rt, nullptr, "ConeCrumbs", {kConeX, 60, 0},
                                             dessert::crumbs(dessert::kStrawberry));

    auto& steps = rt.createObject("ConeSteps").addComponent<DessertSteps>();

    // Phase 0: three scoops from the creams made earlier, bottom to top.
    rt::GameObject& scoopTray = dessert::tray(rt, scoopPanel, "ScoopTray", kTrayAway, {}, {620, 80});
    const std::array<const char*, 3> tubs{"tools/container_strawberry", "tools/container_mango",
                                          "tools/container_grape"};
    const std::array<const char*, 3> tubNames{"StrawberryTub", "MangoTub", "GrapeTub"};
    DessertSteps::Phase scooping{.panel = &scoopPanel, .tray = &scoopTray,
                                 .trayIn = kTrayRest, .trayOut = kTrayAway, .steps = {}};
    for (std::size_t i = 0; i < 3; ++i) {
        rt::GameObject& tub = dessert::stepButton(rt, scoopTray, tubNames[i],
                                                  {kTrayX[i], kOnTray, 0}, tubs[i], {160, 184});
        rt::GameObject& hint = trayHint(rt, hud, std::string(tubNames[i]) + "Hint", i,
                                        scoops[i].rest.y);
        scooping.steps.push_back(dessert::step(tub, &hint, "cream",
                                               dessert::arrive(*scoops[i].piece, scoops[i].rest,
                                                               kDropFrom),
                                               &stars, true));
    }

    // Phase 1: sauce, sprinkles and a cherry.
    rt::GameObject& toppingTray =
        dessert::tray(rt, toppingPanel, "ToppingTray", kTrayAway, {}, {620, 80});
    rt::GameObject& bottle = dessert::stepButton(rt, toppingTray, "SauceBottle",
                                                 {kTrayX[0], kOnTray - 10, 0},
                                                 "desserts/sauce_bottle", {110, 200});
    rt::GameObject& shaker = dessert::stepButton(rt, toppingTray, "SprinkleShaker",
                                                 {kTrayX[1], kOnTray - 10, 0},
                                                 "desserts/topping_shaker", {110, 200});
    rt::GameObject& cherryButton = dessert::stepButton(
        rt, toppingTray, "CherryButton", {kTrayX[2], kOnTray - 30, 0}, "desserts/cherry",
        {117, 143});
    DessertSteps::Phase topping{.panel = &toppingPanel, .tray = &toppingTray,
                                .trayIn = kTrayRest, .trayOut = kTrayAway, .steps = {}};
    topping.steps.push_back(dessert::step(bottle, &trayHint(rt, hud, "SauceHint", 0, 160), "cream",
                                          dessert::arrive({sauce}, {0, 60, 0}, 0.6f), &stars,
                                          true));
    topping.steps.push_back(dessert::step(shaker, &trayHint(rt, hud, "SprinkleHint", 1, 180),
                                          "sprinkle",
                                          dessert::arrive({sprinkles}, {0, 90, 0}, 0.7f), &stars,
                                          true));
    topping.steps.push_back(dessert::step(cherryButton, &trayHint(rt, hud, "CherryHint", 2, 245),
                                          "", dessert::arrive({cherry}, kDropFrom), &stars));

    // Phase 2: bite by bite, from the cherry down to the last of the waffle.
    rt::GameObject& bite = dessert::hitArea(rt, hud, "ConeBite", {kConeX, 0, 0}, {300, 720});
    rt::GameObject& biteHint = kit::hint(
        rt, &hud, {.name = "BiteHint", .from = {kConeX, 60, 0}, .to = {kConeX, 60, 0}});
    const std::vector<std::vector<rt::GameObject*>> bites{
        {cherry.piece}, {sprinkles.piece, sauce.piece}, {scoops[2].piece}, {scoops[1].piece},
        {scoops[0].piece}, {&waffle}};
    DessertSteps::Phase eating{.panel = &eatPanel, .tray = {}, .trayIn = {}, .trayOut = {},
                               .steps = {}};
    for (const auto& pieces : bites)
        eating.steps.push_back(
            dessert::step(bite, &biteHint, "bite", dessert::eat(pieces), &crumbs));

    steps.phases = {scooping, topping, eating};
    dessert::bindButtons(steps);

    rt::GameObject& complete = dessert::finishButton(
        rt, hud, "CompleteButton", kCornerButton, "ui/complete",
        kit::bind(steps, [](DessertSteps& d) { d.Leave(scene::Selection); }));
    complete.setActive(false);
    steps.Finish = &complete;
    steps.leaveButtons = {complete.getComponent<rt::Button>()};
    steps.CutScene = frame.cutScene;
    steps.settingBtn = frame.hud.settingBtn;
    steps.ribbons = frame.ribbons;
}

}  // namespace scenes
