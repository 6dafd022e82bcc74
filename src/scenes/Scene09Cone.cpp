// Scene 9, the cone: three scoops of the fruit creams made earlier stacked on a waffle cone,
// chocolate sauce, sprinkles and a cherry on top, then bitten until it is gone; back to the
// selection.
#include <array>
#include <string>
#include <vector>

#include "scenes/DessertScene.h"
#include "scenes/Effects.h"
#include "scenes/IceCreamScenes.h"
#include "scenes/Kit.h"
#include "shell/SceneIndex.h"

namespace scenes {
namespace {

using dessert::Piece;

constexpr float kConeX = 250;
constexpr rt::Vec3 kDropFrom{0, 320, 0};
constexpr rt::Vec3 kCornerButton{600, 360, 0};

}  // namespace

// Objects are made before the phases because the phases hold their addresses and resting places.
// The dessert stands on a canvas of its own, so it stays in view while the three panels behind it
// are exchanged.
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
    // The waffle comes before the scoops so that they lie over its rim: its top edge is at y -85
    // and the lowest scoop reaches down to -154, an overlap of 69.
    rt::GameObject& waffle = kit::prop(
        rt, &stand,
        {.name = "Waffle", .at = {kConeX, -250, 0}, .art = "desserts/cone", .size = {210, 330}});
    // A Piece pairs an object with its resting place. Each position is written twice, once for
    // creation and once as rest, and the two must be changed together. Centres are 95 apart for
    // scoops 168 high, so neighbours overlap by 73.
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
    // The toppings go up from the grape scoop at y 120: sauce at 160, sprinkles at 180, cherry at
    // 245. They are created in that order so that each later one lies over the earlier.
    const Piece sauce{
        &dessert::piece(rt, stand, "Sauce", {kConeX, 160, 0}, "desserts/sauce_drizzle", {204, 108}),
        {kConeX, 160, 0}};
    const Piece sprinkles{
        &dessert::piece(rt, stand, "Sprinkles", {kConeX, 180, 0}, "desserts/sprinkles", {150, 150}),
        {kConeX, 180, 0}};
    const Piece cherry{
        &dessert::piece(rt, stand, "Cherry", {kConeX, 245, 0}, "desserts/cherry", {90, 110}),
        {kConeX, 245, 0}};
    rt::ParticleSystem& stars =
        kit::effect(rt, nullptr, "ConeStars", {kConeX, 120, 0}, effects::stars(dessert::kMango));
    rt::ParticleSystem& crumbs = kit::effect(rt, nullptr, "ConeCrumbs", {kConeX, 60, 0},
                                             dessert::crumbs(dessert::kStrawberry));

    auto& steps = rt.createObject("ConeSteps").addComponent<DessertSteps>();

    // Phase 0: three scoops from the creams made earlier, bottom to top; phase 1: sauce,
    // sprinkles and a cherry.
    const char* scoopArt[] = {"tools/container_strawberry", "tools/container_mango",
                              "tools/container_grape"};
    const char* tubNames[] = {"StrawberryTub", "MangoTub", "GrapeTub"};
    std::vector<dessert::TrayItem> tubs;
    // One index ties a tub's name and picture to its scoop, so the three arrays must stay in the
    // same order: i = 0 links StrawberryTub to the bottom scoop. Listing them bottom to top keeps
    // the stack from starting in mid-air.
    for (std::size_t i = 0; i < 3; ++i)
        tubs.push_back({.name = tubNames[i],
                        .art = scoopArt[i],
                        .size = {160, 184},
                        .sound = "cream",
                        .stopSoundAtEnd = true,
                        .show = dessert::arrive(*scoops[i].piece, scoops[i].rest, kDropFrom),
                        .hintTo = scoops[i].rest});
    DessertSteps::Phase scooping =
        dessert::trayPhase(rt, scoopPanel, hud, "ScoopTray", tubs, &stars);
    // hintTo reuses each piece's rest, so moving a topping also moves the hint's target.
    const std::vector<dessert::TrayItem> toppings{
        {.name = "SauceBottle",
         .art = "desserts/sauce_bottle",
         .size = {110, 200},
         .sound = "cream",
         .stopSoundAtEnd = true,
         .show = dessert::arrive({sauce}, {0, 60, 0}, 0.6f),
         .hintTo = sauce.rest},
        {.name = "SprinkleShaker",
         .art = "desserts/topping_shaker",
         .size = {110, 200},
         .sound = "sprinkle",
         .stopSoundAtEnd = true,
         .show = dessert::arrive({sprinkles}, {0, 90, 0}, 0.7f),
         .hintTo = sprinkles.rest},
        {.name = "CherryButton",
         .art = "desserts/cherry",
         .size = {117, 143},
         .sound = "",
         .show = dessert::arrive({cherry}, kDropFrom),
         .hintTo = cherry.rest},
    };
    DessertSteps::Phase topping =
        dessert::trayPhase(rt, toppingPanel, hud, "ToppingTray", toppings, &stars);

    // Phase 2: bite by bite, from the cherry down to the last of the waffle.
    rt::GameObject& bite = dessert::hitArea(rt, hud, "ConeBite", {kConeX, 0, 0}, {300, 720});
    // Both ends are the same point, so this hint marks one spot instead of showing a drag.
    rt::GameObject& biteHint =
        kit::hint(rt, &hud, {.name = "BiteHint", .from = {kConeX, 60, 0}, .to = {kConeX, 60, 0}});
    // Six bites in the reverse of the building order, so nothing is left floating. Sprinkles and
    // sauce share one entry and vanish together in the second bite.
    const std::vector<std::vector<rt::GameObject*>> bites{
        {cherry.piece},    {sprinkles.piece, sauce.piece},
        {scoops[2].piece}, {scoops[1].piece},
        {scoops[0].piece}, {&waffle}};
    // This phase has no tray to slide in, hence the empty tray fields; its steps are added by the
    // loop below, one for each group of pieces.
    DessertSteps::Phase eating{
        .panel = &eatPanel, .tray = {}, .trayIn = {}, .trayOut = {}, .steps = {}};
    for (const auto& pieces : bites)
        eating.steps.push_back(
            dessert::step(bite, &biteHint, "bite", dessert::eat(pieces), &crumbs));

    // The phases are copied in playing order, so they have to be complete by now; a later change
    // to the local variables would not reach steps. bindButtons receives nothing but steps and
    // therefore comes after this assignment.
    steps.phases = {scooping, topping, eating};
    dessert::bindButtons(steps);

    // Leave needs a scene argument, so a small lambda supplies it to the click handler.
    rt::GameObject& complete =
        dessert::finishButton(rt, hud, "CompleteButton", kCornerButton, "ui/complete",
                              kit::bind(steps, [](DessertSteps& d) { d.Leave(scene::Selection); }));
    // Hidden until the dessert is finished. The same object is registered twice below, as Finish
    // and, through its Button, in leaveButtons.
    complete.setActive(false);
    steps.Finish = &complete;
    steps.leaveButtons = {complete.getComponent<rt::Button>()};
    steps.CutScene = frame.cutScene;
    steps.settingBtn = frame.hud.settingBtn;
    steps.ribbons = frame.ribbons;
}

}  // namespace scenes
