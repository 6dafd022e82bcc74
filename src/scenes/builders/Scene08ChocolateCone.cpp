// Scene 8, the chocolate cone: three creams fill the cone's scoops, three decorations rain
// toppings on it, then the child hands that very cone to the friend, bite after bite, until only
// its stand is left. The cone stands in its stand on the counter, right of the middle; each
// phase's buttons come in on a tray on the counter at the left, below the wall's shelves, under
// three hints of which one shows at a time. The friend stands at the right.

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "interaction/BurstOnShow.h"
#include "interaction/EndPointMover.h"
#include "interaction/OneHintAtATime.h"
#include "scenes/Kit.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/Effects.h"
#include "scenes/families/ConeFeeding.h"
#include "scenes/families/DessertEating.h"
#include "scenes/families/DessertScene.h"
#include "scenes/friend/Friend.h"
#include "scenes/panels/PlayHud.h"
#include "stages/desserts/ChocolateCone.h"

namespace scenes {
namespace {

using Object = ChocolateCone::Object;

// The cone and its three scoops, bottom to top (strawberry, mango, grape), in canvas units.
// The counter's top is at y -245: the stand stands there and holds the cone by its tip.
constexpr float kCounterTop = -245;
constexpr rt::Vec3 kConeAt{150, -55, 0};
constexpr rt::Vec2 kConeSize{160, 251};
constexpr rt::Vec2 kStandSize{180, 153};
constexpr std::array<rt::Vec3, 3> kScoopAt{{{150, 86, 0}, {150, 161, 0}, {150, 236, 0}}};
constexpr rt::Vec2 kScoopSize{170, 149};
constexpr int kScoopBites = 2;  // bitten pictures of a scoop before it is gone
constexpr std::array<const char*, 3> kFlavours{"strawberry", "mango", "grape"};

// The trays end with their buttons in one row on the counter around x -420; the cream
// tray's buttons are strawberry, mango, grape from the left, and the hints Ind1, Ind2, Ind3
// point at those spots.
constexpr float kTrayX = -390;
constexpr float kTrayY = -335;
constexpr std::array<float, 3> kRowX{-200, 0, 200};
constexpr rt::Vec2 kTraySize{630, 190};
constexpr rt::Vec3 kFingertip{40, -35, 0};  // from a button's centre
// The friend stands on the counter at the right; the way on and Complete are on the counter's
// front below it.
constexpr rt::Vec3 kFriendAt{560, kCounterTop - 15, 0};
constexpr float kFriendScale = 0.85f;
constexpr rt::Vec3 kMouthFallback{560, -60, 0};
constexpr rt::Vec3 kCornerButton{335, -320, 0};
constexpr rt::Vec3 kOnCornerButton{-30, 20, 0};  // a hint's fingertip, the hand on the button
constexpr float kLiftOutOfStand = 90;            // just clear of the stand's ring
// The cone and its stand draw on their own canvases at the order a dessert has, so the cone can
// come in front of the friend while it is fed (DessertEating.h).
constexpr int kWithTheDessert = 5;

std::string flavourArt(const char* kind, std::size_t flavour) {
    return std::string("desserts/") + kind + "_" + kFlavours[flavour];
}

// A canvas of its own on the UI layer, so the object draws above the cones' sprites.
void raise(rt::GameObject& o, int order) {
    auto& c = o.addComponent<rt::Canvas>();
    c.sortingLayerName = "UI";
    c.sortingOrder = order;
}

// A spot scattered over a scoop: the `i`th of `n` on a sunflower spiral.
rt::Vec3 spotOnScoop(std::size_t scoop, std::size_t i, std::size_t n) {
    const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(n));
    const float a = 2.39996f * static_cast<float>(i);
    const rt::Vec3 c = kScoopAt[scoop];
    return {c.x + 64 * r * std::cos(a), c.y + 7 + 37 * r * std::sin(a), 0};
}

// The stand on the counter, its ring over the cone's tip.
rt::GameObject& stand(rt::Runtime& rt, rt::GameObject& parent, const std::string& name) {
    return kit::prop(rt, &parent,
                     {.name = name,
                      .at = {kConeAt.x, kCounterTop + kStandSize.y / 2, 0},
                      .art = "desserts/cone_stand",
                      .size = kStandSize});
}

rt::GameObject& coneWithScoops(rt::Runtime& rt, rt::GameObject& panel, const std::string& prefix) {
    rt::GameObject& cone = kit::prop(rt, &panel,
                                     {.name = prefix + "Cone",
                                      .at = kConeAt,
                                      .art = "desserts/cone_chocolate",
                                      .size = kConeSize});
    stand(rt, panel, prefix + "Stand");
    for (std::size_t f = 0; f < kFlavours.size(); ++f)
        kit::prop(rt, &panel,
                  {.name = prefix + "Scoop" + std::to_string(f + 1),
                   .at = kScoopAt[f],
                   .art = flavourArt("scoop", f),
                   .size = kScoopSize});
    return cone;
}

// A tray of three buttons in a rig that puts the tray's end position on the counter.
rt::GameObject& tray(rt::Runtime& rt, rt::GameObject& panel, const char* name, float endX,
                     float startX) {
    rt::GameObject& rig = kit::prop(
        rt, &panel, {.name = std::string(name) + "Rig", .at = {kTrayX - endX, kTrayY, 0}});
    rt::GameObject& t = kit::prop(rt, &rig, {.name = name, .at = {startX, 0, 0}});
    kit::prop(rt, &t, {.name = std::string(name) + "Board", .art = "ui/panel", .size = kTraySize});
    return t;
}

// A tray's button: see-through over its picture, so a used one keeps its colours.
rt::GameObject& trayButton(rt::Runtime& rt, rt::GameObject& t, const std::string& name, float x,
                           const std::string& art, rt::Vec2 size, std::function<void()> onClick) {
    rt::GameObject& b = kit::button(rt, &t,
                                    {.name = name,
                                     .at = {x, 0, 0},
                                     .art = "",
                                     .size = size,
                                     .onClick = std::move(onClick),
                                     .interactable = false});
    b.getComponent<rt::Image>()->color = rt::Color::clearWhite();
    kit::prop(rt, &b, {.name = name + "Picture", .art = art, .size = size});
    return b;
}

rt::ParticleSystem& burst(rt::Runtime& rt, rt::GameObject& parent, const char* name, rt::Vec3 at,
                          rt::Color colour) {
    return kit::effect(rt, &parent, name, at, effects::stars(colour));
}

// ---- phase 1 ----

void buildMakingPanel(rt::Runtime& rt, ChocolateCone& c) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "IceCreamMakingPanel"});
    c.IceCreamMakingPanel = &panel;
    coneWithScoops(rt, panel, "Empty");
    // The scoops of this panel are the layers: they are repainted over the empty look as
    // each fills from the bottom.
    const std::array<ChocolateCone::Ref ChocolateCone::*, 3> layers{
        &ChocolateCone::ConeStrawberry, &ChocolateCone::ConeMango, &ChocolateCone::ConeGrapes};
    const std::array<const char*, 3> layerNames{"ConeStrawberry", "ConeMango", "ConeGrapes"};
    for (std::size_t f = 0; f < 3; ++f) {
        if (auto* shadow = worldOf(rt).find("EmptyScoop" + std::to_string(f + 1), true))
            shadow->getComponent<rt::Image>()->color = {1, 1, 1, 0.22f};
        rt::GameObject& layer = kit::prop(rt, &panel,
                                          {.name = layerNames[f],
                                           .at = kScoopAt[f],
                                           .art = flavourArt("scoop", f),
                                           .size = kScoopSize});
        auto* image = layer.getComponent<rt::Image>();
        image->filled = true;
        image->fillMethod = rt::FillMethod::Vertical;
        image->setFillAmount(0);
        c.*layers[f] = &layer;
    }

    // The piping bags wait above the cone, their nozzles over its top scoop and their tops clear
    // of the top edge; the pressed one wiggles while it pours.
    const std::array<ChocolateCone::Ref ChocolateCone::*, 3> creams{
        &ChocolateCone::StrawberryCream, &ChocolateCone::MangoCream, &ChocolateCone::GrapeCream};
    const std::array<const char*, 3> creamNames{"StrawberryCream", "MangoCream", "GrapeCream"};
    for (std::size_t f = 0; f < 3; ++f) {
        rt::GameObject& bag =
            kit::prop(rt, &panel,
                      {.name = creamNames[f],
                       .at = {kConeAt.x + 170 * (static_cast<float>(f) - 1), 380, 0},
                       .art = flavourArt("piping_bag", f),
                       .size = {102, 160},
                       .turn = -14 * (static_cast<float>(f) - 1)});
        auto& squeeze = bag.addComponent<rt::Animator>();
        squeeze.motion = rt::Motion::Wiggle;
        squeeze.speed = 2.5f;
        squeeze.setEnabled(false);
        c.*creams[f] = &bag;
    }

    rt::GameObject& slide = tray(rt, panel, "Slide", -199, -1100);
    c.Slide = &slide;
    const std::array<void (ChocolateCone::*)(), 3> handlers{&ChocolateCone::StrawberryCreambtn,
                                                            &ChocolateCone::MangoCreambtn,
                                                            &ChocolateCone::GrapeCreambtn};
    const std::array<const char*, 3> buttonNames{"StrawberryCreamButton", "MangoCreamButton",
                                                 "GrapeCreamButton"};
    for (std::size_t f = 0; f < 3; ++f) {
        rt::GameObject& b = trayButton(rt, slide, buttonNames[f], kRowX[f], flavourArt("cream", f),
                                       {180, 170}, kit::bind(c, handlers[f]));
        c.CreamBtns.emplace_back(b.getComponent<rt::Button>());
    }
    c.Firework3 = &burst(rt, panel, "Firework3", kScoopAt[0], rt::Color::rgb(0xff86a8));
    c.Firework2 = &burst(rt, panel, "Firework2", kScoopAt[1], rt::Color::rgb(0xffc23f));
    c.Firework1 = &burst(rt, panel, "Firework1", kScoopAt[2], rt::Color::rgb(0xa77be8));
}

// ---- phase 2 ----

// One decoration: its button's picture, its falling toppings and those that pop in on a scoop.
struct Decoration {
    const char* button;
    const char* buttonArt;
    rt::Vec2 buttonSize;
    std::size_t row;  // on the tray: the hint that points at it is Ind(row + 1)
    void (ChocolateCone::*handler)();
    ChocolateCone::Refs ChocolateCone::*falling;
    ChocolateCone::Refs ChocolateCone::*popIn;
    const char* toppingName;
    std::vector<const char*> toppingArt;  // taken in turn
    rt::Vec2 toppingSize;
    std::size_t fallingCount;
    std::size_t popInCount;
    std::size_t scoop;  // where the pop-ins land
};

// Pop-ins x falling toppings: 5 x 11 + 10 x 22 + 15 x 22 = 605 calls of DecorateCheck, so the
// next button shows once all three have been used.
const std::array<Decoration, 3>& decorations() {
    static const std::array<Decoration, 3> table{{
        {.button = "SprinklesButton",
         .buttonArt = "desserts/sprinkles",
         .buttonSize = {170, 170},
         .row = 1,
         .handler = &ChocolateCone::Decoration1btn,
         .falling = &ChocolateCone::Falling1Decorations,
         .popIn = &ChocolateCone::MangoDecorations,
         .toppingName = "Sprinkle",
         .toppingArt = {"desserts/sprinkle"},
         .toppingSize = {46, 18},
         .fallingCount = 11,
         .popInCount = 5,
         .scoop = 1},
        {.button = "ChocoChipsButton",
         .buttonArt = "desserts/choco_chip",
         .buttonSize = {150, 150},
         .row = 2,
         .handler = &ChocolateCone::Decoration2btn,
         .falling = &ChocolateCone::Falling2Decorations,
         .popIn = &ChocolateCone::GrapeDecorations,
         .toppingName = "ChocoChip",
         .toppingArt = {"desserts/choco_chip"},
         .toppingSize = {34, 34},
         .fallingCount = 22,
         .popInCount = 10,
         .scoop = 2},
        {.button = "CandyButton",
         .buttonArt = "desserts/candy_heart",
         .buttonSize = {165, 150},
         .row = 0,
         .handler = &ChocolateCone::Decoration3btn,
         .falling = &ChocolateCone::Falling3Decorations,
         .popIn = &ChocolateCone::StrawberryDecorations,
         .toppingName = "Candy",
         .toppingArt = {"desserts/candy_heart", "desserts/candy_star"},
         .toppingSize = {34, 32},
         .fallingCount = 22,
         .popInCount = 15,
         .scoop = 0},
    }};
    return table;
}

const std::array<rt::Color, 5> kSprinkleColours{rt::Color::rgb(0xff5c8a), rt::Color::rgb(0x3ec1d3),
                                                rt::Color::rgb(0x7bd389), rt::Color::rgb(0xffd23f),
                                                rt::Color::rgb(0x9b6bff)};

rt::GameObject& topping(rt::Runtime& rt, rt::GameObject& panel, const Decoration& d,
                        const std::string& name, std::size_t k, rt::Vec3 at) {
    const bool sprinkle = d.toppingArt.front() == std::string("desserts/sprinkle");
    return kit::prop(
        rt, &panel,
        {.name = name,
         .at = at,
         .art = d.toppingArt[k % d.toppingArt.size()],
         .size = d.toppingSize,
         .tint = sprinkle ? kSprinkleColours[k % kSprinkleColours.size()] : rt::Color::white(),
         .turn = static_cast<float>((k * 47) % 180) - 90});
}

void buildDecorationPanel(rt::Runtime& rt, ChocolateCone& c) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "DecorationPanel", .shown = false});
    c.DecorationPanel = &panel;
    coneWithScoops(rt, panel, "Full");

    rt::GameObject& slide = tray(rt, panel, "Slide2", -5, -1000);
    c.Slide2 = &slide;
    for (const Decoration& d : decorations()) {
        rt::GameObject& b = trayButton(rt, slide, d.button, kRowX[d.row], d.buttonArt, d.buttonSize,
                                       kit::bind(c, d.handler));
        c.DecorationBtns.emplace_back(b.getComponent<rt::Button>());

        for (std::size_t k = 0; k < d.popInCount; ++k) {
            rt::GameObject& t =
                topping(rt, panel, d, d.toppingName + std::string("On") + std::to_string(k + 1), k,
                        spotOnScoop(d.scoop, k, d.popInCount));
            t.transform().setLocalScale({0, 0, 0});
            (c.*d.popIn).emplace_back(&t);
        }
        // The falling toppings wait above the top edge and land on the three scoops.
        for (std::size_t k = 0; k < d.fallingCount; ++k) {
            const float x = kConeAt.x - 110 +
                            220 * static_cast<float>(k) / static_cast<float>(d.fallingCount - 1);
            rt::GameObject& t = topping(
                rt, panel, d, d.toppingName + std::string("Falling") + std::to_string(k + 1), k + 3,
                {x, 560 + 40 * static_cast<float>(k % 4), 0});
            auto& fall = t.addComponent<EndPointMover>();
            fall.islocal = true;
            fall.EndPoint = spotOnScoop(k % 3, k, d.fallingCount);
            fall.EaseType = rt::Ease::OutBounce;
            fall.time = 1.1f;
            fall.delay = 0.05f * static_cast<float>(k % 6);
            fall.setEnabled(false);
            (c.*d.falling).emplace_back(&t);
        }
    }

    rt::GameObject& next = kit::button(rt, &panel,
                                       {.name = "NextButton",
                                        .at = kCornerButton,
                                        .art = "ui/next",
                                        .size = {180, 180},
                                        .onClick = kit::bind(c, &ChocolateCone::Nextbtn),
                                        .shown = false});
    raise(next, 12);
    kit::hint(rt, &next,
              {.name = "NextHint", .from = kOnCornerButton, .to = kOnCornerButton, .shown = true});
    c.NextBtn = &next;
}

// ---- phase 3 ----

// The cone the child made, as it was made: the dipped cone, the three scoops and the toppings
// that popped in on them, in the decoration panel's places. The falling toppings are not part
// of it: they go once they have landed.
rt::GameObject& madeCone(rt::Runtime& rt, rt::GameObject& holder,
                         std::vector<rt::GameObject*>* parts) {
    rt::GameObject& made = kit::prop(
        rt, &holder, {.name = "EatenCone", .canvas = true, .canvasOrder = kWithTheDessert});
    rt::GameObject& waffle = kit::prop(rt, &made,
                                       {.name = "EatenWaffle",
                                        .at = kConeAt,
                                        .art = "desserts/cone_chocolate",
                                        .size = kConeSize});
    std::array<rt::GameObject*, 3> scoops{};
    for (std::size_t f = 0; f < kFlavours.size(); ++f)
        scoops[f] = &kit::prop(rt, &made,
                               {.name = "EatenScoop" + std::to_string(f + 1),
                                .at = kScoopAt[f],
                                .art = flavourArt("scoop", f),
                                .size = kScoopSize});
    for (const Decoration& d : decorations())
        for (std::size_t k = 0; k < d.popInCount; ++k) {
            const rt::Vec3 spot = spotOnScoop(d.scoop, k, d.popInCount);
            topping(rt, *scoops[d.scoop], d,
                    "EatenScoop" + std::to_string(d.scoop + 1) + "Topping" + std::to_string(k + 1),
                    k, spot - kScoopAt[d.scoop]);
        }
    // Eaten from the top down, the cone last.
    *parts = {scoops[2], scoops[1], scoops[0], &waffle};
    return made;
}

// Where a press bites: three bands over the cone, top to bottom, that do not overlap, so one
// press is one bite. They are only tap areas and draw nothing.
void addBiteBands(rt::Runtime& rt, rt::GameObject& holder, ChocolateCone& c) {
    const std::array<ChocolateCone::Ref ChocolateCone::*, 3> cones{
        &ChocolateCone::cone1, &ChocolateCone::cone2, &ChocolateCone::cone3};
    const std::array<std::pair<float, float>, 3> bands{{{kScoopAt[2].y - 37, kScoopAt[2].y + 95},
                                                        {kScoopAt[1].y - 37, kScoopAt[2].y - 37},
                                                        {kCounterTop, kScoopAt[1].y - 37}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto [bottom, top] = bands[i];
        rt::GameObject& band = kit::prop(
            rt, &holder,
            {.name = "Cone" + std::to_string(i + 1), .at = {kConeAt.x, (bottom + top) / 2, 0}});
        auto& area = band.addComponent<rt::SpriteRenderer>();
        area.size = {230, top - bottom};
        area.color = rt::Color::clearWhite();
        c.*cones[i] = &band;
    }
}

// A bite shows on the cone itself; where the finger pressed, a few crumbs fall.
void addBiteMark(rt::Runtime& rt, ChocolateCone& c) {
    rt::ParticleSystem& mark =
        kit::effect(rt, nullptr, "BiteMark", {}, dessert::crumbs(rt::Color::rgb(0x7a4a2e)));
    mark.emitter.count = 10;
    mark.gameObject().addComponent<BurstOnShow>();
    // Its picture draws nothing: no mark stays behind on the cone or on the wall.
    auto& markPicture = mark.gameObject().addComponent<rt::SpriteRenderer>();
    markPicture.size = {90, 90};
    markPicture.color = rt::Color::clearWhite();
    mark.gameObject().setActive(false);
    c.biteSprite = &mark.gameObject();
}

// The hint to tap the cone and the complete button, hidden, with its own hint.
void addEatingButtons(rt::Runtime& rt, rt::GameObject& panel, ChocolateCone& c) {
    rt::GameObject& tap = kit::hint(rt, &panel,
                                    {.name = "TapHint",
                                     .from = kScoopAt[1] + kFingertip,
                                     .to = kScoopAt[1] + kFingertip,
                                     .shown = true});
    raise(tap, 12);
    c.tap = &tap;

    rt::GameObject& complete = kit::button(rt, &panel,
                                           {.name = "CompleteButton",
                                            .at = kCornerButton,
                                            .art = "ui/complete",
                                            .size = {180, 180},
                                            .onClick = kit::bind(c, &ChocolateCone::Completebtn),
                                            .shown = false});
    raise(complete, 12);
    kit::hint(
        rt, &complete,
        {.name = "CompleteHint", .from = kOnCornerButton, .to = kOnCornerButton, .shown = true});
    c.Complete = &complete;
}

// The friend eats the made cone part by part, the scoops with bites and the cone at once.
void feedMadeCone(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& made,
                  const std::vector<rt::GameObject*>& parts, ChocolateCone& c,
                  ConeFeeding& feeding) {
    feeding.counter = &c;
    feeding.dessert = &made;
    feeding.rest = {};
    feeding.lift = kLiftOutOfStand;
    feeding.sticker = "ChocolateCone";
    feeding.mouthFallback = kMouthFallback;
    for (rt::GameObject* part : parts) {
        const bool waffle = part->name() == "EatenWaffle";
        const rt::Vec3 at = part->transform().localPosition();
        const float top = waffle ? kConeSize.y / 2 : kScoopSize.y / 2;
        const int bites = waffle ? 0 : kScoopBites;
        feeding.parts.push_back(
            {.part = part, .bites = bites, .bitePoint = at + rt::Vec3{0, top * 0.6f, 0}});
    }
    feeding.crumbs =
        &kit::effect(rt, nullptr, "FriendCrumbs", dessert::mouthIn(rt, panel, kMouthFallback),
                     dessert::crumbs(dessert::kStrawberry));
}

void buildEatingPanel(rt::Runtime& rt, ChocolateCone& c, ConeFeeding& feeding) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "EatingPanel", .shown = false});
    c.EatingPanel = &panel;
    // The cone waits in its stand one screen to the right (world x 15) and comes in to the
    // middle.
    rt::GameObject& holder = kit::prop(rt, &panel, {.name = "EatingCones", .at = {1500, 0, 0}});
    c.EatingCones = &holder;
    std::vector<rt::GameObject*> parts;
    rt::GameObject& made = madeCone(rt, holder, &parts);
    rt::GameObject& holderStand = stand(rt, holder, "EatingStand");
    auto& standCanvas = holderStand.addComponent<rt::Canvas>();
    standCanvas.sortingLayerName = "Default";
    standCanvas.sortingOrder = kWithTheDessert;

    addBiteBands(rt, holder, c);
    addBiteMark(rt, c);
    addEatingButtons(rt, panel, c);
    feedMadeCone(rt, panel, made, parts, c, feeding);
}

}  // namespace

void buildChocolateCone(rt::Runtime& rt) {
    const PlayHud hud = addPlayHud(rt, std::nullopt);  // the friend faces the parlour, below
    kit::background(rt, "bg/parlour");
    kit::friendChar(rt, {.at = kFriendAt, .scale = kFriendScale, .facingLeft = true});
    auto& cone = worldOf(rt).createObject("ChocolateCone").addComponent<ChocolateCone>();
    cone.settingbtn = hud.settingBtn;
    cone.Moveit = &worldOf(rt).createObject("Moveit");
    rt::GameObject& beside = worldOf(rt).createObject("ConeHelpers");
    buildMakingPanel(rt, cone);
    buildDecorationPanel(rt, cone);
    buildEatingPanel(rt, cone, beside.addComponent<ConeFeeding>());

    // The cone shows its three hints together; the child sees them one at a time, left first.
    // Each Ind is a holder the cone shows and hides, its hand a child of it.
    auto& turns = beside.addComponent<OneHintAtATime>();
    const std::array<ChocolateCone::Ref ChocolateCone::*, 3> hints{
        &ChocolateCone::Ind1, &ChocolateCone::Ind2, &ChocolateCone::Ind3};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string name = "Ind" + std::to_string(i + 1);
        rt::GameObject& holder = kit::prop(rt, hud.hud, {.name = name, .shown = false});
        const rt::Vec3 at = rt::Vec3{kTrayX + kRowX[i], kTrayY, 0} + kFingertip;
        kit::hint(rt, &holder, {.name = name + "Hand", .from = at, .to = at, .shown = false});
        cone.*hints[i] = &holder;
        turns.holders.emplace_back(&holder);
    }

    // The wipe: a full-screen picture over everything, filled from the left.
    rt::GameObject& wipe =
        kit::prop(rt, nullptr, {.name = "CutScene", .art = "ui/fade", .size = kit::kScreen});
    auto& wipeCanvas = wipe.addComponent<rt::Canvas>();
    wipeCanvas.sortingLayerName = "Overlay";
    auto* wipeImage = wipe.getComponent<rt::Image>();
    wipeImage->filled = true;
    wipeImage->fillMethod = rt::FillMethod::Horizontal;
    wipeImage->setFillAmount(0);
    cone.CutScene = &wipe;

    cone.Ribbons = &kit::effect(rt, nullptr, "Ribbons", {0, 520, 0}, effects::ribbons());
}

}  // namespace scenes
