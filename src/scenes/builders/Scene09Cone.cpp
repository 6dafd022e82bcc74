// Scene 9, the cone: the child fills three scoops on a waffle cone, each with the cream it
// picks, puts toppings on them wherever it likes, then hands the cone to the friend bite by
// bite until only the stand is left; a celebration, and back to the selection.
#include <array>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/World.h"
#include "scenes/Kit.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/Effects.h"
#include "scenes/families/DessertEating.h"
#include "scenes/families/DessertScene.h"
#include "scenes/friend/Friend.h"

namespace scenes {
namespace {

// Canvas units. The counter's top is at y -245: the stand stands there and holds the cone
// upright; the scoops sit on the cone, bottom to top.
constexpr float kConeX = 230;
constexpr float kCounterTop = -245;
constexpr rt::Vec2 kStandSize{180, 153};
constexpr rt::Vec3 kWaffleAt{0, -48, 0};  // in the cone, whose origin stays over the stand
constexpr rt::Vec2 kWaffleSize{170, 267};
constexpr std::array<rt::Vec3, 3> kScoopAt{{{0, 100, 0}, {0, 185, 0}, {0, 270, 0}}};
constexpr rt::Vec2 kScoopSize{180, 158};
constexpr int kScoopBites = 2;  // pictures "_bite1", "_bite2", then gone
constexpr int kWaffleBites = 1;
constexpr float kLiftOutOfStand = 90;  // just clear of the stand's ring
constexpr rt::Vec3 kDropFrom{0, 320, 0};
// The way on and the finish: on the counter's front at the right, clear of the wall's jars.
constexpr rt::Vec3 kCornerButton{340, -325, 0};
// The friend stands on the counter at the right, clear of the cone and the buttons.
constexpr rt::Vec3 kFriendAt{560, kCounterTop - 15, 0};
constexpr float kFriendScale = 0.85f;
constexpr rt::Vec3 kMouthFallback{560, -60, 0};

const std::vector<dessert::ToppingItem>& toppings() {
    static const std::vector<dessert::ToppingItem> items{
        {.name = "CherryTopping",
         .art = "desserts/cherry",
         .size = {78, 95},
         .stuckSize = {60, 73}},
        {.name = "SprinklesTopping",
         .art = "desserts/sprinkles",
         .size = {110, 110},
         .stuckSize = {80, 80}},
        {.name = "HeartTopping",
         .art = "desserts/candy_heart",
         .size = {80, 74},
         .stuckSize = {50, 46}},
        {.name = "StarTopping",
         .art = "desserts/candy_star",
         .size = {80, 76},
         .stuckSize = {50, 48}},
        {.name = "ChipTopping",
         .art = "desserts/choco_chip",
         .size = {74, 74},
         .stuckSize = {44, 44}},
    };
    return items;
}

// The cone and everything that goes on it, above the panels: the cone (waffle and scoops)
// rests in its stand, whose ring is drawn over the cone's tip.
struct Cone {
    rt::GameObject* table = nullptr;
    rt::GameObject* cone = nullptr;
    rt::GameObject* waffle = nullptr;
    std::array<rt::GameObject*, 3> scoops{};
};
constexpr rt::Vec3 kConeRest{kConeX, 0, 0};

Cone addCone(rt::Runtime& rt) {
    Cone c;
    rt::GameObject& table = dessert::dessertCanvas(rt, "ConeTable");
    c.table = &table;
    rt::GameObject& cone =
        kit::prop(rt, &table, {.name = "Cone", .at = kConeRest, .canvas = true, .canvasOrder = 5});
    c.cone = &cone;
    c.waffle = &kit::prop(
        rt, &cone,
        {.name = "Waffle", .at = kWaffleAt, .art = "desserts/cone", .size = kWaffleSize});
    for (std::size_t i = 0; i < c.scoops.size(); ++i)
        c.scoops[i] = &dessert::piece(rt, cone, "Scoop" + std::to_string(i + 1), kScoopAt[i],
                                      dessert::creams()[i].scoopArt, kScoopSize);
    kit::prop(rt, &table,
              {.name = "ConeStand",
               .at = {kConeX, kCounterTop + kStandSize.y / 2, 0},
               .art = "desserts/cone_stand",
               .size = kStandSize});
    return c;
}

// Phase 2: the child hands the cone to the friend, a bite at a time, from the top scoop down
// to the last of the waffle; the stand is left.
DessertSteps::Phase coneEatingPhase(rt::Runtime& rt, rt::GameObject& eatPanel, rt::GameObject& hud,
                                    const Cone& c, rt::ParticleSystem& crumbs) {
    // The cone is pressed on the eating panel itself, so nothing of it takes a press before.
    rt::GameObject& bite = dessert::hitArea(rt, eatPanel, "ConeBite", {kConeX, 60, 0}, {300, 620});
    rt::GameObject& biteHint =
        kit::hint(rt, &hud, {.name = "BiteHint", .from = {kConeX, 40, 0}, .to = {kConeX, 40, 0}});
    DessertSteps::Phase eating{
        .panel = &eatPanel, .tray = {}, .trayIn = {}, .trayOut = {}, .steps = {}};
    const auto mouthful = [&](rt::GameObject& part, rt::Vec3 partAt, float top, int bites) {
        for (int b = 0; b <= bites; ++b) {
            // Each bite is taken a little lower in the part.
            const float y = top - (2 * top) * static_cast<float>(b) / static_cast<float>(bites + 1);
            eating.steps.push_back(
                dessert::step(bite, &biteHint, "bite",
                              dessert::feed(
                                  *c.cone, kConeRest, partAt + rt::Vec3{0, y * 0.8f, 0},
                                  [handle = rt::Handle<rt::GameObject>(&part), bites] {
                                      if (rt::GameObject* p = handle.get())
                                          dessert::takeBite(*p, bites);
                                  },
                                  kMouthFallback, kLiftOutOfStand),
                              &crumbs));
        }
    };
    for (std::size_t i = c.scoops.size(); i-- > 0;)
        mouthful(*c.scoops[i], kScoopAt[i], kScoopSize.y / 2, kScoopBites);
    mouthful(*c.waffle, kWaffleAt, kWaffleSize.y / 2, kWaffleBites);
    return eating;
}

}  // namespace

void buildConeScene(rt::Runtime& rt) {
    const dessert::Frame frame = dessert::addFrame(rt, std::nullopt);
    rt::GameObject& hud = *frame.hud.hud;
    kit::friendChar(rt, {.at = kFriendAt, .scale = kFriendScale, .facingLeft = true});

    rt::GameObject& scoopPanel =
        kit::panel(rt, nullptr, {.name = "ScoopPanel", .art = "bg/parlour"});
    rt::GameObject& toppingPanel =
        kit::panel(rt, nullptr, {.name = "ToppingPanel", .art = "bg/parlour", .shown = false});
    rt::GameObject& eatPanel =
        kit::panel(rt, nullptr, {.name = "EatPanel", .art = "bg/parlour", .shown = false});

    const Cone cone = addCone(rt);
    rt::ParticleSystem& stars =
        kit::effect(rt, nullptr, "ConeStars", {kConeX, 180, 0}, effects::stars(dessert::kMango));
    rt::ParticleSystem& crumbs =
        kit::effect(rt, nullptr, "ConeCrumbs", dessert::mouthIn(rt, *cone.table, kMouthFallback),
                    dessert::crumbs(dessert::kStrawberry));

    auto& steps = worldOf(rt).createObject("ConeSteps").addComponent<DessertSteps>();

    // Phase 0: each scoop, bottom to top, with the cream the child picks (any, every time).
    const std::vector<dessert::TrayItem> tubs = dessert::creamTubs();
    const dessert::ChoiceShow fill = dessert::scoopFill(cone.scoops, kScoopAt, kDropFrom);
    DessertSteps::Phase scooping = dessert::choicePhase(
        rt, scoopPanel, hud, "ScoopTray", tubs, static_cast<int>(cone.scoops.size()), fill, &stars);

    // Phase 1: toppings, stuck where they are dropped on the scoops.
    std::vector<ToppingBoard::Part> parts;
    for (rt::GameObject* s : cone.scoops) parts.push_back({.part = s, .size = kScoopSize});
    dessert::ToppingPhase topping =
        dessert::toppingPhase(rt, toppingPanel, hud, "ToppingTray", toppings(), parts,
                              kConeRest + kScoopAt[2] + rt::Vec3{0, 30, 0}, kCornerButton, &stars);
    DessertSteps::Phase eating = coneEatingPhase(rt, eatPanel, hud, cone, crumbs);

    steps.phases = {scooping, topping.phase, eating};
    dessert::finishSteps(rt, steps, frame, kCornerButton, "Cone");
}

}  // namespace scenes
