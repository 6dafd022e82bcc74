// Scenes 16 and 17, the boiling kitchen: the meat boiled on the first burner, a sauce mixed,
// corn boiled on the second burner; then (in 17) the stew made, decorated and served in a bowl
// chosen from three, and eaten by the friend. One panel per step.

#include "engine/Button.h"
#include "engine/World.h"
#include "interaction/Drag.h"
#include "interaction/KnobTurner.h"
#include "minigames/BowlChoice.h"
#include "minigames/MainScriptP.h"
#include "minigames/ShownWith.h"
#include "minigames/TakesOver.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/EndMoment.h"
#include "scenes/families/BowlPanel.h"
#include "scenes/families/CookingKit.h"
#include "scenes/families/KitchenTouches.h"

namespace scenes {
namespace {

namespace ck = cooking_kit;
using Board = SoundManager_Own;

const rt::Color kStew = rt::Color::rgb(0xd8553a);

// The range in the counter (canvas units): its picture's middle, its burners left and right of
// centre, the top of a burner's prongs (where a pot's body stands), the flames between the
// burner and the pot, and the row of the knobs and the lights on the oven's front.
constexpr rt::Vec3 kRangeAt{0, -295, 0};
constexpr float kBurnerX = 160;
constexpr float kProngTop = -150;
constexpr float kFlameY = -172;
constexpr float kControlsY = -276;
// The open pot's picture ends 10 units below its body (its shadow), the lidded pot's 7.
constexpr float kPotBottom = kProngTop - 10;

using G = kitchen::Gesture;

// The chili sauce poured into the bowl and a tomato cut into it, then stirred a deeper red.
const ck::BowlPanel kSauceMixture{
    .panel = "SauseMixture",
    .bowl = "SauseBowl",
    .filling = {.name = "SauseInBowl", .tint = ck::kSauceRed},
    .puts = {ck::sauceJar("ChiliJar"),
             {.how = G::Swipe,
              .name = "SauseTomato",
              .art = "kitchen/tomato",
              .size = {120, 110},
              .x = 430,
              .sound = &Board::cutting,
              .lies = ck::Lies::OnFilling,
              .piecesAt = {60, 20, 0}}},
    .stir = ck::BowlStir{.spoon = "SauseSpoon",
                         .mix = {.name = "SauseStirred",
                                 .at = {0, 48, 0},
                                 .size = {306, 68},
                                 .tint = rt::Color::rgb(0xc8302a)}},
    .laying = ck::Laying::MixFirst,
};

// One burner with an open pot of water on it: its fire burning under the pot (drawn behind
// it), its steam rising out of the pot, bubbles in the water once something is boiling, its
// knob, and the water that takes what is dropped in once it is hot.
struct Burner {
    // An empty parent of both flames, so that switching this one object shows or hides the whole
    // fire.
    rt::GameObject* fire;
    rt::GameObject* smoke;
    // Has no picture: it is just the drop area over the pot's mouth.
    rt::GameObject* water;
    rt::GameObject* knob;
    rt::GameObject* bubbles;
};
Burner burner(rt::Runtime& rt, rt::GameObject& panel, const std::string& name, float x) {
    Burner b{};
    b.fire = &ck::fire(rt, panel, name, {x, kFlameY, 0}, 70, false);
    rt::GameObject& pot = kit::prop(rt, &panel,
                                    {.name = name + "Pot",
                                     .at = {x, kPotBottom + 100, 0},
                                     .art = "kitchen/pot_open",
                                     .size = {280, 200}});
    b.water = &kit::prop(rt, &panel,
                         {.name = name + "Water",
                          .at = {x, kPotBottom + 150, 0},
                          .art = "",
                          .collider = {230, 150},
                          .colliderEnabled = false});
    b.bubbles = &ck::later(
        rt, pot,
        {.name = name + "Bubbles", .at = {0, 66, 0}, .art = "kitchen/bubbles", .size = {170, 50}});
    // Out of the pot's mouth (its rim is 54 units below the picture's top).
    b.smoke = &ck::steam(rt, panel, name + "Steam", {x, kPotBottom + 200 - 54 + 70, 0}, 150, false);
    b.knob = &ck::knob(rt, panel, name + "Knob", {x, kControlsY, 0});
    // The knob turns as it is pressed.
    b.knob->getComponent<rt::Button>()->onClick(
        kit::bind(b.knob->addComponent<KnobTurner>(), &KnobTurner::Turn));
    return b;
}

// The cooktop the burner panels stand at, with the burners' lights on its front between the
// knobs; shown while one of those panels is.
struct Cooktop {
    // The object that carries the ShownWith component. It is kept apart from top, the object being
    // shown and hidden, so that hiding the cooktop doesn't switch off the component that has to
    // bring it back.
    rt::GameObject* holder;
    rt::GameObject* top;
};
Cooktop cooktop(rt::Runtime& rt, MainScriptP& m) {
    rt::GameObject& holder = kit::panel(rt, nullptr, {.name = "CooktopHolder", .art = ""});
    rt::GameObject& top = kit::prop(rt, &holder, {.name = "Cooktop", .art = ""});
    kit::prop(rt, &top,
              {.name = "CooktopPicture",
               .at = kRangeAt,
               .art = "kitchen/boiling_range",
               .size = {700, 300}});
    // Two small lights side by side in the window between the knobs.
    m.OnBM = &ck::lamp(rt, top, "FirstBurnerOff", {-22, kControlsY, 0}, false, true);
    m.IsOnBM = &ck::lamp(rt, top, "FirstBurnerOn", {-22, kControlsY, 0}, true, false);
    m.OnBH = &ck::lamp(rt, top, "SecondBurnerOff", {22, kControlsY, 0}, false, false);
    m.IsOnBH = &ck::lamp(rt, top, "SecondBurnerOn", {22, kControlsY, 0}, true, false);
    for (const MainScriptP::Object* l : {&m.OnBM, &m.IsOnBM, &m.OnBH, &m.IsOnBH})
        if (rt::GameObject* o = l->get()) o->transform().setLocalScale({0.45f, 0.45f, 1});
    return {&holder, &top};
}

// Touch 0 lights the burner with its knob (`lights` is the flow's own handler, run first);
// touch 1 carries `thing`, laid on `stand` at `x` beside the stove, into the hot water, where
// `inPot` shows.
void lightAndDropIn(rt::Runtime& rt, const ck::Step& s, const Burner& b,
                    std::function<void()> lights, kit::PropDef thing, const ck::Stand& stand,
                    float x, rt::GameObject& inPot) {
    const float seen = thing.collider.y > 0 ? thing.collider.y : thing.size.y;
    thing.at = ck::standOn(rt, *s.panel, stand, x, seen, thing.name);
    rt::GameObject& carried = ck::carried(rt, *s.panel, thing);
    b.knob->getComponent<rt::Button>()->onClick(std::move(lights));
    ck::buttonTouch(rt, s, *b.knob, 0);
    ck::drop(rt, s,
             {.thing = carried,
              .spot = *b.water,
              .touch = 1,
              .sound = ck::all({ck::board(&Board::Jug_sound),
                                ck::burstOn(&Board::P_Magic_Wall, &Board::magic_wall, *b.water)}),
              .reveal = &inPot,
              .hintDelay = 2.1f});
}

void boilMeat(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "BoilMeet", 1, true, next);
    m.BoilMeet = s.panel;
    const Burner b = burner(rt, *s.panel, "First", -kBurnerX);
    m.Fire = b.fire;
    m.Smoke = b.smoke;
    m.waterBM = b.water;
    rt::GameObject& meatIn = ck::later(
        rt, *b.water,
        {.name = "MeatInPot", .at = {0, -4, 0}, .art = "kitchen/meat", .size = {130, 56}});
    lightAndDropIn(rt, s, b, kit::bind(m, &MainScriptP::OnClickButton),
                   {.name = "BoilMeat", .art = "kitchen/meat", .size = {180, 120}}, ck::kPlate, 450,
                   meatIn);
    ck::sparklesOn(s, *b.water);
    // It boils: bubbles come up around the meat.
    meatIn.transform().setParent(&b.bubbles->transform().parent()->gameObject().transform(), true);
    b.bubbles->transform().setParent(&meatIn.transform(), true);
    b.bubbles->setActive(true);
    ck::bob(*b.bubbles, 10, 0.7f);
}

void boilCorn(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "BoilHarminary", 1, false, next);
    m.BoilHarminary = s.panel;
    // The meat's pot rests on the first burner, its lid on.
    kit::prop(rt, s.panel,
              {.name = "RestingPot",
               .at = {-kBurnerX, kProngTop - 7 + 110, 0},
               .art = "kitchen/pot",
               .size = {280, 220}});
    const Burner b = burner(rt, *s.panel, "Second", kBurnerX);
    m.FireBH = b.fire;
    m.SmokeBH = b.smoke;
    m.waterBH = b.water;
    // The ear the child drops in lies in the water, boiling.
    rt::GameObject& cornIn = ck::later(rt, *b.water,
                                       {.name = "CornInPot",
                                        .at = {0, 4, 0},
                                        .art = "kitchen/corn",
                                        .size = {82, 150},
                                        .turn = 90});
    ck::sparklesOn(s, *b.water);
    s.task->beforeNext = kit::momentFirst(rt, {.pictures = {{"kitchen/pot", {330, 260}},
                                                            {"kitchen/sauce_jar", {165, 220}},
                                                            {"kitchen/corn", {132, 240}}}});
    b.bubbles->transform().setParent(&cornIn.transform(), true);
    b.bubbles->setActive(true);
    ck::bob(*b.bubbles, 10, 0.7f);
    // The ear lies on its board.
    lightAndDropIn(rt, s, b, kit::bind(m, &MainScriptP::OnClickButton1),
                   {.name = "BoilCorn",
                    .art = "kitchen/corn",
                    .size = {110, 200},
                    .turn = 90,
                    .collider = {200, 110}},
                   ck::kBoard, 480, cornIn);
}

// The big pot on the first burner, its fire lit under it and its steam rising.
rt::GameObject& stewPot(rt::Runtime& rt, const ck::Step& s) {
    // The stew cooks in a big pot on the first burner, its fire lit under it.
    ck::fire(rt, *s.panel, "Stew", {-kBurnerX, kFlameY, 0}, 80, true);
    // The big pot is the open pot drawn 1.2 times larger: its picture ends 12 below its body.
    constexpr float stewBottom = kProngTop - 12;
    rt::GameObject& pot = kit::prop(rt, s.panel,
                                    {.name = "StewPot",
                                     .at = {-kBurnerX, stewBottom + 120, 0},
                                     .art = "kitchen/pot_open",
                                     .size = {336, 240},
                                     .collider = {320, 260}});
    ck::steam(rt, *s.panel, "StewSteam", {-kBurnerX, stewBottom + 240 - 65 + 80, 0}, 170, true);
    return pot;
}

// The sauce the child pours into the pot: answers the sauce seen in it.
rt::GameObject& pourStewSauce(rt::Runtime& rt, const ck::Step& s, rt::GameObject& pot) {
    rt::GameObject& stew = ck::later(rt, pot,
                                     {.name = "StewSauceInPot",
                                      .at = {0, 64, 0},
                                      .art = "kitchen/bowl_fill",
                                      .size = {260, 46},
                                      .tint = kStew});
    rt::GameObject& jar = ck::carried(rt, *s.panel,
                                      {.name = "StewSauce",
                                       .at = ck::onCounter(-440, 176),
                                       .art = "kitchen/sauce_jar",
                                       .size = {132, 176}});
    ck::pour(rt, s,
             {.bottle = jar,
              .into = pot,
              .touch = 0,
              .fill = &stew,
              .stream = &ck::stream(rt, jar, kStew, {0, 85, 0}),
              .sound = ck::board(&Board::Pouring_Sound)});
    return stew;
}

// The stirred stew, shown once the spoon has gone round: answers it.
rt::GameObject& stirredStew(rt::Runtime& rt, rt::GameObject& pot) {
    // Stirred, the sauce turns a deeper red; what went in stays on top of it.
    rt::GameObject& stirred = ck::later(rt, pot,
                                        {.name = "StewStirred",
                                         .at = {0, 70, 0},
                                         .art = "kitchen/bowl_fill",
                                         .size = {270, 56},
                                         .tint = rt::Color::rgb(0xc84a30)});
    rt::GameObject& bubbles = kit::prop(
        rt, &stirred,
        {.name = "StewBubbles", .at = {0, 10, 0}, .art = "kitchen/bubbles", .size = {170, 50}});
    ck::bob(bubbles, 10, 0.7f);
    return stirred;
}

// The meat and the corn the child drops into the pot: answers them as seen in the pot.
std::vector<rt::GameObject*> dropMeatAndCorn(rt::Runtime& rt, const ck::Step& s,
                                             rt::GameObject& pot) {
    std::vector<rt::GameObject*> out;
    // The meat boiled before waits on a plate beside the stove; the ear of corn boiled on the
    // second burner still lies in its pot there.
    rt::GameObject& cornPot = kit::prop(rt, s.panel,
                                        {.name = "CornPot",
                                         .at = {kBurnerX, kPotBottom + 100, 0},
                                         .art = "kitchen/pot_open",
                                         .size = {280, 200}});
    const struct {
        const char* name;
        const char* art;
        rt::Vec2 size;
        float turn;
        rt::Vec3 at;
        rt::Vec2 inPotSize;
        rt::Vec3 inPotAt;
    } rows[] = {
        {.name = "StewMeat",
         .art = "kitchen/meat",
         .size = {180, 120},
         .turn = 0,
         .at = ck::standOn(rt, *s.panel, ck::kPlate, 520, 120, "StewMeat"),
         .inPotSize = {120, 80},
         .inPotAt = {-50, 84, 0}},
        {.name = "StewCorn",
         .art = "kitchen/corn",
         .size = {82, 150},
         .turn = 90,
         .at = cornPot.transform().localPosition() + rt::Vec3{0, 58, 0},
         .inPotSize = {60, 110},
         .inPotAt = {60, 86, 0}},
    };
    int touch = 1;
    for (const auto& r : rows) {
        rt::GameObject& in = ck::later(rt, pot,
                                       {.name = std::string(r.name) + "InPot",
                                        .at = r.inPotAt,
                                        .art = r.art,
                                        .size = r.inPotSize,
                                        .turn = r.turn});
        const rt::Vec2 seen = r.turn != 0 ? rt::Vec2{r.size.y, r.size.x} : r.size;
        rt::GameObject& thing = ck::carried(rt, *s.panel,
                                            {.name = r.name,
                                             .at = r.at,
                                             .art = r.art,
                                             .size = r.size,
                                             .turn = r.turn,
                                             .collider = seen});
        ck::drop(rt, s,
                 {.thing = thing,
                  .spot = pot,
                  .touch = touch++,
                  .sound = ck::board(&Board::Jug_sound),
                  .reveal = &in});
        out.push_back(&in);
    }
    return out;
}

// Answers what the child put into the stew (the meat and the corn, in the pot).
std::vector<rt::GameObject*> makeStew(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "MakePozole", 1, false, next);
    m.MakePozole = s.panel;
    rt::GameObject& pot = stewPot(rt, s);
    ck::sparklesOn(s, pot);
    rt::GameObject& stew = pourStewSauce(rt, s, pot);
    rt::GameObject& stirred = stirredStew(rt, pot);
    const std::vector<rt::GameObject*> out = dropMeatAndCorn(rt, s, pot);
    rt::GameObject& spoon = ck::spoonIn(rt, pot, "StewSpoon", {100, 130, 0});
    ck::stir(rt, s,
             {.bowl = pot,
              .touch = 3,
              .spoon = &spoon,
              .mix = &stirred,
              .conceal = &stew,
              .sound = ck::board(&Board::Jug_sound)});
    return out;
}

// Answers the stew in the bowl, with everything the child put in it.
rt::GameObject& decorate(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next,
                         const std::vector<rt::GameObject*>& fromThePot) {
    const ck::Step s = ck::step(rt, "Decorate", 1, false, next);
    m.Decorate = s.panel;
    rt::GameObject& b = ck::mixingBowl(rt, *s.panel, "StewBowl");
    rt::GameObject& stew = kit::prop(rt, &b,
                                     {.name = "StewInBowl",
                                      .at = {0, 46, 0},
                                      .art = "kitchen/bowl_fill",
                                      .size = {300, 64},
                                      .tint = kStew});
    // The stew is ladled out of the pot with the meat and the corn the child put in.
    auto& ladled = s.panel->addComponent<TakesOver>();
    ladled.into = &stew;
    const rt::Vec3 places[] = {{-40, 14, 0}, {50, 16, 0}};
    for (std::size_t k = 0; k < fromThePot.size() && k < std::size(places); ++k)
        ladled.things.push_back({.thing = fromThePot[k], .at = places[k]});
    ck::sparklesOn(s, b);
    ck::cutInto(rt, s, stew, "TopLettuce", "kitchen/lettuce", {150, 120}, -400, {-90, 24, 0}, 0,
                ck::all({ck::board(&Board::scerroirs_sound),
                         ck::burstOn(&Board::P_Star_2, &Board::Star_2, b)}));
    // The lime is squeezed in its dish: hold it and its juice drips onto the stew.
    const rt::Vec3 limeAt = ck::standOn(rt, *s.panel, ck::kDish, 300, 100, "TopLime");
    rt::GameObject& lime = kit::prop(rt, s.panel, {.name = "TopLime", .at = limeAt, .art = ""});
    rt::GameObject& full =
        kit::prop(rt, &lime, {.name = "TopLimeFull", .art = "kitchen/lime", .size = {110, 100}});
    rt::GameObject& squeezed = ck::later(
        rt, lime,
        {.name = "TopLimeSqueezed", .at = {0, -14, 0}, .art = "kitchen/lime", .size = {120, 72}});
    rt::GameObject& juice = ck::later(
        rt, stew,
        {.name = "TopLimeInBowl", .at = {100, 26, 0}, .art = "kitchen/lime", .size = {66, 60}});
    ck::hold(rt, s,
             {.thing = lime,
              .firstTouch = 1,
              .looks = {&full, &squeezed},
              .spread = {1.1f, 0.85f, 1},
              .seconds = 1.0f,
              .sound = ck::all({ck::board(&Board::cutting),
                                ck::burstOn(&Board::P_Star_2, &Board::Star_2, b),
                                [j = rt::Handle<rt::GameObject>(&juice)] {
                                    if (rt::GameObject* o = j.get()) o->setActive(true);
                                }}),
              .collider = {140, 130}});
    cutInto(
        rt, s, stew, "TopTomato", "kitchen/tomato", {120, 110}, 520, {0, 36, 0}, 2,
        ck::all({ck::board(&Board::cutting), ck::burstOn(&Board::P_Star_2, &Board::Star_2, b)}));
    return stew;
}

// One bowl in the row on the counter (a bowl's "Empty", "Full" and "Served" looks, each hidden
// until the one before it has been tapped), tapped to choose it and again to serve it.
struct GridBowl {
    const char* name;
    float x;
    rt::Color tint;
};
void gridBowl(rt::Runtime& rt, const ck::Step& s, rt::GameObject& grid, const GridBowl& row,
              BowlChoice& choice, std::vector<rt::GameObject*>& choices) {
    rt::GameObject& b = kit::prop(
        rt, &grid,
        {.name = row.name, .at = ck::onCounter(row.x, 178), .art = "", .collider = {340, 220}});
    rt::GameObject& empty = kit::prop(rt, &b,
                                      {.name = std::string(row.name) + "Empty",
                                       .art = "kitchen/bowl",
                                       .size = {330, 178},
                                       .tint = row.tint});
    rt::GameObject& full =
        ck::later(rt, b, {.name = std::string(row.name) + "Full", .art = "", .size = {}});
    kit::prop(rt, &full,
              {.name = "Bowl", .art = "kitchen/bowl", .size = {330, 178}, .tint = row.tint});
    kit::prop(rt, &full,
              {.name = "Stew",
               .at = {0, 40, 0},
               .art = "kitchen/bowl_fill",
               .size = {270, 64},
               .tint = kStew});
    rt::GameObject& served =
        ck::later(rt, b, {.name = std::string(row.name) + "Served", .art = "", .size = {}});
    kit::prop(rt, &served,
              {.name = "Bowl", .art = "kitchen/bowl", .size = {330, 178}, .tint = row.tint});
    rt::GameObject& stew = kit::prop(rt, &served,
                                     {.name = std::string(row.name) + "Stew",
                                      .at = {0, 40, 0},
                                      .art = "kitchen/bowl_fill",
                                      .size = {270, 64},
                                      .tint = kStew});
    kit::prop(rt, &stew,
              {.name = "Lime", .at = {60, 20, 0}, .art = "kitchen/lime", .size = {66, 60}});
    kit::prop(rt, &stew,
              {.name = "Leaf", .at = {-50, 20, 0}, .art = "kitchen/lettuce", .size = {80, 64}});
    choices.push_back(&b);
    auto& spot = b.addComponent<TapSpot>();
    spot.task = s.task;
    spot.firstTouch = 0;  // the first tap of any bowl is touch 0, the second touch 1
    spot.taps = 2;
    for (rt::GameObject* look : {&empty, &full, &served}) spot.looks.emplace_back(look);
    spot.onTap = kit::bind(choice, [i = choice.bowls.size()](BowlChoice& c) { c.Tapped(i); });
    choice.bowls.push_back({.spot = &spot, .stew = &stew});
}

// The spoon lies in the served bowl; the friend is fed from it, a spoonful at a time.
void feedFromBowl(rt::Runtime& rt, const ck::Step& s, BowlChoice& choice, rt::Vec3 middle) {
    rt::GameObject& spoon = ck::carried(rt, *s.panel,
                                        {.name = "StewSpoon",
                                         .at = middle + rt::Vec3{90, 140, 0},
                                         .art = "kitchen/spoon",
                                         .size = {63, 198},
                                         .turn = 200,
                                         .shown = false});
    spoon.getComponent<Drag>()->ActionDownEvent.subscribe([&rt] { ck::friendOpensMouth(rt); });
    auto& feeding = ck::feed(
        rt, s, {.dish = spoon, .firstTouch = 2, .looks = {}, .sound = nullptr, .bites = 3});
    feeding.onBite = ck::all({ck::board(&Board::bite_sound), [&rt] { ck::friendChews(rt); },
                              kit::bind(choice, &BowlChoice::Spoonful)});
    choice.spoon = &spoon;
    choice.feeding = &feeding;
}

// Three bowls in a row on the counter (the grid, below the step panel and its hand): the first
// tap chooses one (the others go, it glides to the middle and fills), the second serves it,
// and then the friend is fed from it, a spoonful at a time, until it is empty.
void chooseBowl(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next, rt::GameObject& made) {
    rt::GameObject& grid = kit::panel(rt, nullptr, {.name = "BowlGrid", .art = "", .order = 1});
    m.grid = &grid;
    const ck::Step s = ck::step(rt, "SelectionOfbowl", 2, false, next);
    m.SelectionOfbowl = s.panel;
    const GridBowl bowls[] = {{.name = "BowlPink", .x = -360, .tint = rt::Color::rgb(0xffb3d9)},
                              {.name = "BowlBlue", .x = 0, .tint = rt::Color::white()},
                              {.name = "BowlGreen", .x = 360, .tint = rt::Color::rgb(0xc8ffb0)}};
    const rt::Vec3 middle = ck::onCounter(0, 178);
    auto& choice = grid.addComponent<BowlChoice>();
    choice.middle = middle;
    std::vector<rt::GameObject*> choices;
    for (const GridBowl& row : bowls) gridBowl(rt, s, grid, row, choice, choices);
    // One hand at a time: it presses on each bowl in turn, then on the chosen one in the middle.
    ck::tourHint(rt, s, 0, choices);
    rt::GameObject& serveHint =
        kit::hint(rt, s.panel, {.name = "ServeHint", .from = middle, .to = middle});
    s.task->hints.resize(2);
    s.task->hintDelays.resize(2, 0.f);
    s.task->hints[1] = &serveHint;
    feedFromBowl(rt, s, choice, middle);
    choice.made = &made;
    ck::celebrateWhenEaten(rt, s, "BoilingDish");
    grid.setActive(false);
}

}  // namespace

void buildBoilingKitchen(rt::Runtime& rt) {
    const ck::Frame frame = ck::addFrame(rt, "bg/boiling_kitchen");
    auto& m = worldOf(rt).createObject("MainScriptP").addComponent<MainScriptP>();
    rt::GameObject& next = *frame.next;
    m.next = &next;
    next.getComponent<rt::Button>()->onClick(kit::bind(m, &MainScriptP::OnClickNext));
    const Cooktop top = cooktop(rt, m);

    boilMeat(rt, m, next);
    m.SauseMixture = ck::bowlPanel(rt, kSauceMixture, next).panel;
    boilCorn(rt, m, next);
    const std::vector<rt::GameObject*> inThePot = makeStew(rt, m, next);
    rt::GameObject& stew = decorate(rt, m, next, inThePot);
    chooseBowl(rt, m, next, stew);
    ck::handsOnTop(m);

    auto& follows = top.holder->addComponent<ShownWith>();
    follows.target = top.top;
    for (const MainScriptP::Object* p : {&m.BoilMeet, &m.BoilHarminary, &m.MakePozole})
        follows.panels.push_back(*p);
    kitchen::checkBuilt(rt, kitchen::boiling());
}

}  // namespace scenes
