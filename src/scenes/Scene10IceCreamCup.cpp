// Scene 10, the ice-cream cup: three scoops of the fruit creams into a paper cup, fruit pieces
// and a wafer on top, then eaten spoon by spoon; back to the selection.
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

constexpr float kCupX = 250;
constexpr rt::Vec3 kDropFrom{0, 320, 0};
constexpr rt::Vec3 kCornerButton{600, 360, 0};
constexpr rt::Vec3 kSpoonRest{-250, -120, 0};
// The same height as kSpoonRest and 1250 further left, so the spoon slides in and out level.
constexpr rt::Vec3 kSpoonAway{-1500, -120, 0};
// The spoon's bowl is near its top: the spoon stands this far below what it scoops.
constexpr rt::Vec3 kBowlToSpoon{0, -70, 0};

}  // namespace

// Creation order on the table decides what covers what: scoops, cup, fruit, wafer, then the spoon.
// The phases are put together afterwards from these objects and their resting places.
void buildIceCreamCupScene(rt::Runtime& rt) {
    const dessert::Frame frame = dessert::addFrame(rt);
    rt::GameObject& hud = *frame.hud.hud;

    rt::GameObject& scoopPanel =
        kit::panel(rt, nullptr, {.name = "ScoopPanel", .art = "bg/parlour"});
    rt::GameObject& fruitPanel =
        kit::panel(rt, nullptr, {.name = "FruitPanel", .art = "bg/parlour", .shown = false});
    rt::GameObject& eatPanel =
        kit::panel(rt, nullptr, {.name = "EatPanel", .art = "bg/playroom", .shown = false});

    // The cup and everything that goes into it, above the panels. The scoops sit in the cup
    // (drawn before its front) and the toppings on them.
    rt::GameObject& table = dessert::dessertCanvas(rt, "CupTable");
    // The pieces are created at the origin and their places are given once, as rest. The lower two
    // stand at x 175 and 325, 150 apart and 176 wide, so they overlap by 26; the grape scoop sits
    // between them, 75 higher.
    const std::array<Piece, 3> scoops{{
        {&dessert::piece(rt, table, "StrawberryScoop", {}, "desserts/scoop_strawberry", {176, 154}),
         {kCupX - 75, -95, 0}},
        {&dessert::piece(rt, table, "MangoScoop", {}, "desserts/scoop_mango", {176, 154}),
         {kCupX + 75, -95, 0}},
        {&dessert::piece(rt, table, "GrapeScoop", {}, "desserts/scoop_grape", {176, 154}),
         {kCupX, -20, 0}},
    }};
    // The cup must stay between the scoops and the fruit. Its top edge is at y -106 and the lower
    // scoops reach down to -172, so their bottom 66 units disappear behind it.
    kit::prop(rt, &table,
              {.name = "Cup", .at = {kCupX, -250, 0}, .art = "desserts/cup", .size = {320, 288}});
    const std::array<Piece, 3> fruit{{
        {&dessert::piece(rt, table, "StrawberryPieces", {}, "fruit/strawberry_cut", {87, 84}),
         {kCupX - 95, -10, 0}},
        {&dessert::piece(rt, table, "MangoPieces", {}, "fruit/mango_cut", {98, 84}),
         {kCupX + 95, -10, 0}},
        {&dessert::piece(rt, table, "GrapePieces", {}, "fruit/grape_cut", {84, 77}),
         {kCupX - 10, 55, 0}},
    }};
    const Piece wafer{&dessert::piece(rt, table, "Wafer", {}, "desserts/wafer", {60, 170}, -20),
                      {kCupX + 55, 70, 0}};
    // Last on the table, so it passes in front of the food, and parked at kSpoonAway until the
    // eating phase brings it in.
    rt::GameObject& spoon =
        dessert::tool(rt, table, "Spoon", kSpoonAway, "kitchen/spoon", {84, 264});
    rt::ParticleSystem& stars =
        kit::effect(rt, nullptr, "CupStars", {kCupX, 0, 0}, effects::stars(dessert::kGrape));
    rt::ParticleSystem& crumbs = kit::effect(rt, nullptr, "CupCrumbs", {kCupX, -40, 0},
                                             dessert::crumbs(dessert::kStrawberry));

    auto& steps = rt.createObject("CupSteps").addComponent<DessertSteps>();

    // Phase 0: a scoop of each cream made earlier.
    const char* tubArt[] = {"tools/container_strawberry", "tools/container_mango",
                            "tools/container_grape"};
    const char* tubNames[] = {"StrawberryTub", "MangoTub", "GrapeTub"};
    std::vector<dessert::TrayItem> tubs;
    // The tub arrays and scoops share one index, so their orders must match.
    for (std::size_t i = 0; i < 3; ++i)
        tubs.push_back({.name = tubNames[i],
                        .art = tubArt[i],
                        .size = {160, 184},
                        .sound = "cream",
                        .stopSoundAtEnd = true,
                        .show = dessert::arrive({scoops[i]}, kDropFrom),
                        .hintTo = scoops[i].rest});
    DessertSteps::Phase scooping =
        dessert::trayPhase(rt, scoopPanel, hud, "ScoopTray", tubs, &stars);

    // Phase 1: the fruit cut earlier, a handful each, and a wafer.
    const char* fruitArt[] = {"fruit/strawberry_cut", "fruit/mango_cut", "fruit/grape_cut"};
    const char* fruitNames[] = {"StrawberryBowl", "MangoBowl", "GrapeBowl"};
    std::vector<dessert::TrayItem> toppings;
    // Here too the index links name, picture and piece. The fruit drops onto scoops placed in the
    // phase before, which is why this phase cannot come first.
    for (std::size_t i = 0; i < 3; ++i)
        toppings.push_back({.name = fruitNames[i],
                            .art = fruitArt[i],
                            .size = {124, 120},
                            .sound = "jump",
                            .show = dessert::arrive({fruit[i]}, kDropFrom, 0.7f),
                            .hintTo = fruit[i].rest});
    // Added after the loop because its size and start values differ from the fruit's; it makes
    // four items on this tray.
    toppings.push_back({.name = "WaferButton",
                        .art = "desserts/wafer",
                        .size = {60, 170},
                        .sound = "",
                        .show = dessert::arrive({wafer}, {0, 200, 0}, 0.6f),
                        .hintTo = wafer.rest});
    DessertSteps::Phase topping =
        dessert::trayPhase(rt, fruitPanel, hud, "FruitTray", toppings, &stars);

    // Phase 2: spoon by spoon, from the top down.
    rt::GameObject& spoonHint =
        kit::hint(rt, &hud, {.name = "SpoonHint", .from = kSpoonRest, .to = kSpoonRest});
    // Seven spoonfuls in the reverse of the serving order: the wafer, then the fruit from grape to
    // strawberry, then the scoops from the top one down. Each piece goes before whatever it rests
    // on.
    const std::vector<Piece> spoonfuls{wafer,     fruit[2],  fruit[1], fruit[0],
                                       scoops[2], scoops[1], scoops[0]};
    // The spoon takes the place of a tray, so the phase's own entry and exit positions bring it to
    // kSpoonRest and send it away again.
    DessertSteps::Phase eating{.panel = &eatPanel,
                               .tray = &spoon,
                               .trayIn = kSpoonRest,
                               .trayOut = kSpoonAway,
                               .steps = {}};
    // Each step aims the spoon 70 below the piece so that its bowl meets the food: the grape scoop
    // rests at (250, -20), so the spoon goes to (250, -90). All steps share the spoon, the hint at
    // its resting place and the crumbs.
    for (const Piece& p : spoonfuls)
        eating.steps.push_back(dessert::step(
            spoon, &spoonHint, "bite",
            dessert::spoonful(spoon, kSpoonRest, p.rest + kBowlToSpoon, dessert::eat(*p.piece)),
            &crumbs));

    // Order matters twice here: the list is the order of play, and bindButtons works from steps
    // alone, so it has to follow the assignment.
    steps.phases = {scooping, topping, eating};
    dessert::bindButtons(steps);

    rt::GameObject& complete =
        dessert::finishButton(rt, hud, "CompleteButton", kCornerButton, "ui/complete",
                              kit::bind(steps, [](DessertSteps& d) { d.Leave(scene::Selection); }));
    // Kept hidden while the cup is being filled and eaten; steps.Finish holds it so that it can be
    // shown at the end.
    complete.setActive(false);
    steps.Finish = &complete;
    steps.leaveButtons = {complete.getComponent<rt::Button>()};
    steps.CutScene = frame.cutScene;
    steps.settingBtn = frame.hud.settingBtn;
    steps.ribbons = frame.ribbons;
}

}  // namespace scenes
