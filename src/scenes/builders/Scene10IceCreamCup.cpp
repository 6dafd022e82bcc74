// Scene 10, the ice-cream cup: the child fills three scoops into a paper cup, each with the
// cream it picks, puts fruit, a wafer or a cherry on them wherever it likes, then feeds the
// friend spoon by spoon until the cup is clean; a celebration, and back to the selection.
#include <array>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "scenes/Kit.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/Effects.h"
#include "scenes/families/DessertEating.h"
#include "scenes/families/DessertScene.h"
#include "scenes/friend/Friend.h"

namespace scenes {
namespace {

// Canvas units. The cup stands on the counter (top at y -245); its rim is 90 above its middle.
constexpr float kCupX = 230;
constexpr float kCounterTop = -245;
constexpr rt::Vec2 kCupSize{320, 288};
constexpr rt::Vec3 kCupAt{kCupX, kCounterTop + 134, 0};
constexpr rt::Vec2 kScoopSize{176, 154};
constexpr std::array<rt::Vec3, 3> kScoopAt{
    {{kCupX - 72, 20, 0}, {kCupX + 72, 20, 0}, {kCupX, 100, 0}}};
constexpr int kScoopBites = 2;
constexpr float kRimAt = kCupAt.y + 90;  // the cup's rim
constexpr float kToppingHalf = 30;       // about half a topping's height
constexpr rt::Vec3 kDropFrom{0, 320, 0};
// The way on and the finish: on the counter's front at the right, clear of the wall's jars.
constexpr rt::Vec3 kCornerButton{340, -325, 0};
// The spoon lies on the counter beside the cup; lifted, its bowl is 84 above its middle.
constexpr rt::Vec3 kSpoonRest{-60, kCounterTop + 30, 0};
constexpr rt::Vec3 kSpoonAway{-1500, kCounterTop + 30, 0};
constexpr rt::Vec2 kSpoonSize{84, 264};
constexpr rt::Vec3 kBowl{0, 84, 0};
constexpr float kSpoonLying = -90;
// Held up to the friend from below: the spoon's top (its spoonful) just at the friend's upper
// lip, so nothing of it comes up to the eyes; on the way it comes down beside the face first.
constexpr float kSpoonTopOverBowl = kSpoonSize.y / 2 - kBowl.y;
constexpr float kLip = 8;
constexpr rt::Vec3 kBesideMouth{-150, -80, 0};
constexpr rt::Vec3 kFriendAt{560, kCounterTop - 15, 0};
constexpr float kFriendScale = 0.85f;
constexpr rt::Vec3 kMouthFallback{560, -60, 0};

const std::vector<dessert::ToppingItem>& toppings() {
    static const std::vector<dessert::ToppingItem> items{
        {.name = "StrawberryPieces",
         .art = "fruit/strawberry_cut",
         .size = {104, 100},
         .stuckSize = {70, 68}},
        {.name = "MangoPieces", .art = "fruit/mango_cut", .size = {104, 90}, .stuckSize = {70, 60}},
        {.name = "GrapePieces", .art = "fruit/grape_cut", .size = {100, 92}, .stuckSize = {66, 60}},
        {.name = "WaferTopping",
         .art = "desserts/wafer",
         .size = {44, 124},
         .stuckSize = {40, 112}},
        {.name = "CherryTopping",
         .art = "desserts/cherry",
         .size = {74, 90},
         .stuckSize = {56, 68}},
    };
    return items;
}

// One spoonful: the spoon's picture is lifted upright, dips into `scoop` and takes a bite out
// of it, and carries that spoonful (a little of the same cream) to the friend's mouth, then
// lies down again. The spoon's own button stays where it lies; only its picture travels.
DessertSteps::Show spoonfulToFriend(rt::GameObject& spoon, rt::GameObject& picture,
                                    rt::GameObject& carried, rt::GameObject& scoop, rt::Vec3 dip,
                                    rt::Vec3 mouthFallback) {
    using H = rt::Handle<rt::GameObject>;
    return [spoonH = H(&spoon), pictureH = H(&picture), carriedH = H(&carried), scoopH = H(&scoop),
            dip, mouthFallback](rt::Sequence& s) {
        rt::GameObject* sp = spoonH.get();
        rt::GameObject* pic = pictureH.get();
        if (!sp || !pic) return;
        rt::Runtime& rt = sp->runtime();
        const rt::Transform* table = sp->transform().parent();
        const rt::Vec3 mouth =
            (table ? dessert::mouthIn(rt, table->gameObject(), mouthFallback) : mouthFallback) -
            rt::Vec3{0, kSpoonTopOverBowl - kLip, 0};
        // From the table's units to the spoon's own, where the picture moves.
        const rt::Vec3 from = sp->transform().localPosition() + kBowl;
        s.localRotate(*pic, {0, 0, 0}, 0.25f, rt::Ease::OutQuad)
            .localMove(*pic, dip - from, 0.4f, rt::Ease::InOutQuad)
            .call([&rt, scoopH, carriedH] {
                rt::GameObject* sc = scoopH.get();
                rt::GameObject* c = carriedH.get();
                if (!sc) return;
                if (c) {
                    // The spoonful is of the cream the scoop was filled with.
                    std::string art = sc->getComponent<rt::Image>()->sprite.name;
                    art =
                        art.substr(0, art.rfind("_bite") == std::string::npos ? art.size()
                                                                              : art.rfind("_bite"));
                    c->getComponent<rt::Image>()->sprite = {art};
                    c->setActive(true);
                }
                dessert::takeBite(*sc, kScoopBites);
                kit::friendCue(rt, kit::FriendCue::OpenMouth);
            })
            .localMove(*pic, mouth + kBesideMouth - from, 0.25f, rt::Ease::InOutQuad)
            .localMove(*pic, mouth - from, 0.2f, rt::Ease::OutQuad)
            .call([&rt, carriedH] {
                kit::friendCue(rt, kit::FriendCue::Chew);
                if (rt::GameObject* c = carriedH.get()) c->setActive(false);
            })
            .wait(0.35f)
            .localMove(*pic, {}, 0.4f, rt::Ease::InOutQuad)
            .with()
            .localRotate(*pic, {0, 0, kSpoonLying}, 0.4f, rt::Ease::InOutQuad);
    };
}

// The cup on its table: three scoops in it and the spoon beside it, whose picture carries a
// spoonful to the friend.
struct Cup {
    rt::GameObject* table = nullptr;
    std::array<rt::GameObject*, 3> scoops{};
    rt::GameObject* spoon = nullptr;
    rt::GameObject* spoonPicture = nullptr;
    rt::GameObject* spoonful = nullptr;
};

// The cup and everything that goes into it, above the panels. The scoops sit in the cup
// (drawn before its front) and the toppings on them.
Cup addCup(rt::Runtime& rt) {
    Cup cup;
    rt::GameObject& table = dessert::dessertCanvas(rt, "CupTable");
    cup.table = &table;
    std::array<rt::GameObject*, 3>& scoops = cup.scoops;
    for (std::size_t i = 0; i < scoops.size(); ++i)
        scoops[i] = &dessert::piece(rt, table, "Scoop" + std::to_string(i + 1), kScoopAt[i],
                                    dessert::creams()[i].scoopArt, kScoopSize);
    // The top scoop is drawn first, so the two below it show their fronts over it.
    scoops[2]->transform().setAsFirstSibling();
    kit::prop(rt, &table, {.name = "Cup", .at = kCupAt, .art = "desserts/cup", .size = kCupSize});
    rt::GameObject& spoon = dessert::hitArea(rt, table, "Spoon", kSpoonAway, {270, 120});
    cup.spoon = &spoon;
    // The spoon draws in front of the friend, whom it feeds.
    auto& spoonCanvas = spoon.addComponent<rt::Canvas>();
    spoonCanvas.sortingLayerName = "Default";
    spoonCanvas.sortingOrder = 7;
    cup.spoonPicture = &kit::prop(
        rt, &spoon,
        {.name = "SpoonPicture", .art = "kitchen/spoon", .size = kSpoonSize, .turn = kSpoonLying});
    cup.spoonful = &kit::prop(rt, cup.spoonPicture,
                              {.name = "Spoonful",
                               .at = kBowl + rt::Vec3{0, 14, 0},
                               .art = dessert::creams()[0].scoopArt,
                               .size = {70, 60},
                               .shown = false});
    return cup;
}

// Phase 1: fruit, wafers and cherries, stuck where they are dropped on the scoops.
dessert::ToppingPhase cupToppingPhase(rt::Runtime& rt, rt::GameObject& fruitPanel,
                                      rt::GameObject& hud, const Cup& cup,
                                      rt::ParticleSystem& stars) {
    std::vector<ToppingBoard::Part> parts;
    // The two lower scoops are half in the cup: toppings sit on what shows above its rim.
    for (std::size_t i = 0; i < cup.scoops.size(); ++i)
        parts.push_back({.part = cup.scoops[i],
                         .size = kScoopSize,
                         .lowest = i < 2 ? kRimAt - kScoopAt[i].y + kToppingHalf : -1e9f});
    return dessert::toppingPhase(rt, fruitPanel, hud, "FruitTray", toppings(), parts,
                                 kScoopAt[2] + rt::Vec3{0, 20, 0}, kCornerButton, &stars);
}

// Phase 2: spoon by spoon, from the top scoop down, until the cup is clean.
DessertSteps::Phase cupEatingPhase(rt::Runtime& rt, rt::GameObject& eatPanel, rt::GameObject& hud,
                                   const Cup& cup, rt::ParticleSystem& crumbs) {
    rt::GameObject& spoonHint = kit::hint(
        rt, &hud,
        {.name = "SpoonHint", .from = kSpoonRest, .to = kSpoonRest, .gesture = HintGesture::Tap});
    DessertSteps::Phase eating{.panel = &eatPanel,
                               .tray = cup.spoon,
                               .trayIn = kSpoonRest,
                               .trayOut = kSpoonAway,
                               .steps = {}};
    for (std::size_t i : {2u, 1u, 0u})
        for (int b = 0; b <= kScoopBites; ++b) {
            const float y =
                kScoopSize.y * (0.3f - 0.25f * static_cast<float>(b));  // lower each time
            eating.steps.push_back(dessert::step(
                *cup.spoon, &spoonHint, "bite",
                spoonfulToFriend(*cup.spoon, *cup.spoonPicture, *cup.spoonful, *cup.scoops[i],
                                 kScoopAt[i] + rt::Vec3{0, y, 0}, kMouthFallback),
                &crumbs));
        }
    return eating;
}

}  // namespace

void buildIceCreamCupScene(rt::Runtime& rt) {
    const dessert::Frame frame = dessert::addFrame(rt, std::nullopt);
    rt::GameObject& hud = *frame.hud.hud;
    kit::friendChar(rt, {.at = kFriendAt, .scale = kFriendScale, .facingLeft = true});

    rt::GameObject& scoopPanel =
        kit::panel(rt, nullptr, {.name = "ScoopPanel", .art = "bg/parlour"});
    rt::GameObject& fruitPanel =
        kit::panel(rt, nullptr, {.name = "FruitPanel", .art = "bg/parlour", .shown = false});
    rt::GameObject& eatPanel =
        kit::panel(rt, nullptr, {.name = "EatPanel", .art = "bg/parlour", .shown = false});

    const Cup cup = addCup(rt);
    rt::ParticleSystem& stars =
        kit::effect(rt, nullptr, "CupStars", {kCupX, 60, 0}, effects::stars(dessert::kGrape));
    rt::ParticleSystem& crumbs =
        kit::effect(rt, nullptr, "CupCrumbs", dessert::mouthIn(rt, *cup.table, kMouthFallback),
                    dessert::crumbs(dessert::kStrawberry));

    auto& steps = worldOf(rt).createObject("CupSteps").addComponent<DessertSteps>();

    // Phase 0: each scoop with the cream the child picks.
    const std::vector<dessert::TrayItem> tubs = dessert::creamTubs();
    const dessert::ChoiceShow fill = dessert::scoopFill(cup.scoops, kScoopAt, kDropFrom);
    DessertSteps::Phase scooping = dessert::choicePhase(
        rt, scoopPanel, hud, "ScoopTray", tubs, static_cast<int>(cup.scoops.size()), fill, &stars);
    dessert::ToppingPhase topping = cupToppingPhase(rt, fruitPanel, hud, cup, stars);
    DessertSteps::Phase eating = cupEatingPhase(rt, eatPanel, hud, cup, crumbs);

    steps.phases = {scooping, topping.phase, eating};
    dessert::finishSteps(rt, steps, frame, kCornerButton, "Cup");
}

}  // namespace scenes
