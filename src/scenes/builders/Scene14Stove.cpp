// Scenes 14 and 15, the stove kitchen: dough made, flattened, fried and shaped, the meat
// mixed; then (in 15) salad, sauce, assembly and eating. One panel per step.
#include "interaction/Drag.h"
#include "interaction/KnobTurner.h"
#include "minigames/AlsoShown.h"
#include "minigames/BiteByBite.h"
#include "minigames/MainScript.h"
#include "minigames/ShowPerTap.h"
#include "minigames/TakesOver.h"
#include "runtime/Button.h"
#include "runtime/World.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/EndMoment.h"
#include "scenes/families/CookingKit.h"
#include "scenes/families/KitchenTouches.h"

namespace scenes {
namespace {

namespace ck = cooking_kit;
using Board = SoundManager_Own;

const rt::Color kFlour = rt::Color::rgb(0xfdfbf5);
const rt::Color kOil = rt::Color::rgb(0xffd23f);
const rt::Color kMeat = rt::Color::rgb(0xa85a32);
const rt::Color kSauce = rt::Color::rgb(0xe0402e);
const rt::Color kSalad = rt::Color::rgb(0x8fdc8a);

constexpr float kBowlHeight = 210;

// The hob in the counter (canvas units): its picture's middle, the burner the pan stands on,
// the top of the burner's prongs (where the pan's picture ends), the flames between the burner
// and the pan, and the row of the knob and the lights on the oven's front.
constexpr rt::Vec3 kHobAt{0, -295, 0};
constexpr float kBurnerX = -110;
constexpr float kPanBottom = -164;
constexpr float kFlameY = -172;
constexpr float kControlsY = -276;
constexpr rt::Vec3 kBowlAt = ck::onCounter(0, kBowlHeight);

// A mixing bowl on the counter with a collider that takes what is carried onto it, and a
// filling on top of it (hidden) tinted `fill`.
struct Bowl {
    rt::GameObject* bowl;
    rt::GameObject* filling;
};
Bowl bowl(rt::Runtime& rt, rt::GameObject& panel, const char* name, rt::Color fill) {
    rt::GameObject& b = kit::prop(rt, &panel,
                                  {.name = name,
                                   .at = kBowlAt,
                                   .art = "kitchen/bowl",
                                   .size = {390, kBowlHeight},
                                   .collider = {360, 220}});
    rt::GameObject& f = ck::later(rt, b,
                                  {.name = std::string(name) + "Filling",
                                   .at = {0, 46, 0},
                                   .art = "kitchen/bowl_fill",
                                   .size = {300, 64},
                                   .tint = fill});
    return {&b, &f};
}

// A wooden spoon standing in a bowl, its handle up out of it.
rt::GameObject& spoonIn(rt::Runtime& rt, rt::GameObject& bowlObject, const std::string& name) {
    return kit::prop(
        rt, &bowlObject,
        {.name = name, .at = {90, 120, 0}, .art = "kitchen/spoon", .size = {63, 198}, .turn = 200});
}

void doughMaking(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "DoughMaking", 1, true, next);
    m.DoughMaking = s.panel;
    const Bowl b = bowl(rt, *s.panel, "MixingBowl", kFlour);
    rt::GameObject& egg = ck::later(rt, *b.filling,
                                    {.name = "EggInBowl",
                                     .at = {40, 8, 0},
                                     .art = "kitchen/bowl_fill",
                                     .size = {110, 34},
                                     .tint = rt::Color::rgb(0xffc83a)});
    rt::GameObject& dough = ck::later(
        rt, *b.bowl,
        {.name = "DoughInBowl", .at = {0, 80, 0}, .art = "kitchen/dough", .size = {160, 126}});
    rt::GameObject& spoon = spoonIn(rt, *b.bowl, "Spoon");
    rt::GameObject& flour = ck::carried(rt, *s.panel,
                                        {.name = "Flour",
                                         .at = ck::onCounter(-400, 200),
                                         .art = "kitchen/flour_bag",
                                         .size = {160, 200},
                                         .collider = {160, 200}});
    const rt::Vec3 eggAt = ck::standOn(rt, *s.panel, ck::kDish, 400, 121, "Egg");
    rt::GameObject& eggs = ck::carried(
        rt, *s.panel, {.name = "Egg", .at = eggAt, .art = "kitchen/egg", .size = {99, 121}});
    ck::pour(rt, s,
             {.bottle = flour,
              .into = *b.bowl,
              .touch = 0,
              .fill = b.filling,
              .stream = &ck::stream(rt, flour, kFlour, {0, 95, 0}),
              .sound = ck::board(&Board::pouring_flour)});
    ck::drop(rt, s,
             {.thing = eggs,
              .spot = *b.bowl,
              .touch = 1,
              .sound = ck::board(&Board::Click_s),
              .reveal = &egg});
    ck::sparklesOn(s, *b.bowl);
    // Stirred: the flour and the egg turn into dough as the spoon goes round.
    ck::stir(rt, s,
             {.bowl = *b.bowl,
              .touch = 2,
              .spoon = &spoon,
              .mix = &dough,
              .conceal = b.filling,
              .sound = ck::board(&Board::Jug_sound)});
}

void doughFlatten(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "DoughFlatten", 1, false, next);
    m.DoughFlatten = s.panel;
    const ck::Stand wide{.art = "kitchen/board", .size = {520, 110}, .top = 56};
    const rt::Vec3 at = ck::standOn(rt, *s.panel, wide, 0, 154, "Dough");
    rt::GameObject& dough = kit::prop(rt, s.panel, {.name = "Dough", .at = at, .art = ""});
    // Each look lies on the board: the flatter, the lower its middle.
    const kit::PropDef looks[] = {
        {.name = "DoughBall", .art = "kitchen/dough", .size = {196, 154}},
        {.name = "DoughSquashed",
         .at = {0, -22, 0},
         .art = "kitchen/dough",
         .size = {240, 110},
         .shown = false},
        {.name = "DoughFlatter",
         .at = {0, -27, 0},
         .art = "kitchen/dough_flat",
         .size = {300, 100},
         .shown = false},
        {.name = "DoughFlat",
         .at = {0, -32, 0},
         .art = "kitchen/dough_flat",
         .size = {360, 90},
         .shown = false},
    };
    std::vector<rt::GameObject*> shown;
    for (const auto& def : looks) shown.push_back(&kit::prop(rt, &dough, def));
    // Pressed flat under a palm: hold it down and it spreads.
    ck::hold(rt, s,
             {.thing = dough,
              .firstTouch = 0,
              .looks = shown,
              .spread = {1.08f, 0.94f, 1},
              .seconds = 1.5f,
              .sound = ck::all(
                  {ck::board(&Board::bite_sound), ck::burstOn(&Board::P_Hit, &Board::hit, dough)}),
              .collider = {320, 200}});
    ck::sparklesOn(s, dough);
}

void doughFrying(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    // The stove (OnF) is its own object, shown with the frying panel and hidden after it: a hob
    // set into the counter top with the oven under it. The knob and the lights sit on the
    // oven's front, just under the counter's edge.
    rt::GameObject& stove = kit::panel(rt, nullptr, {.name = "Stove", .art = "", .order = 1});
    m.OnF = &stove;
    kit::prop(rt, &stove,
              {.name = "Cooktop", .at = kHobAt, .art = "kitchen/stove_hob", .size = {640, 300}});
    m.OnM = &ck::lamp(rt, stove, "StoveOff", {0, kControlsY, 0}, false, true);
    m.IsOn = &ck::lamp(rt, stove, "StoveOn", {0, kControlsY, 0}, true, false);
    for (rt::GameObject* l : {m.OnM.get(), m.IsOn.get()})
        l->transform().setLocalScale({0.7f, 0.7f, 1});
    // The fire burns on the burner under the pan, drawn behind it: its flames lick up between
    // the burner and the pan's bottom.
    rt::GameObject& fire = kit::prop(rt, &stove, {.name = "Fire", .art = "", .shown = false});
    for (float dx : {-60.f, 0.f, 60.f})
        kit::prop(rt, &fire,
                  {.name = "Flame",
                   .at = {kBurnerX + dx, kFlameY, 0},
                   .art = "kitchen/flame",
                   .size = {54, 62}});
    m.Fire = &fire;
    // The pan stands on the burner's prongs; its body (left of its handle) is over the burner.
    rt::GameObject& pan = kit::prop(rt, &stove,
                                    {.name = "Pan",
                                     .at = {kBurnerX + 48, kPanBottom + 70, 0},
                                     .art = "kitchen/pan",
                                     .size = {320, 140},
                                     .collider = {240, 160},
                                     .colliderOffset = {-48, 0}});
    // Rising out of the pan.
    m.Smoke = &kit::prop(rt, &stove,
                         {.name = "Smoke",
                          .at = {kBurnerX, kPanBottom + 70 + 98, 0},
                          .art = "kitchen/steam",
                          .size = {150, 150},
                          .shown = false});
    ck::bob(*m.Smoke.get(), 14, 1.6f);
    rt::GameObject& knob = kit::button(rt, &stove,
                                       {.name = "Knob",
                                        .at = {kBurnerX, kControlsY, 0},
                                        .art = "kitchen/knob",
                                        .text = "",
                                        .size = {96, 96},
                                        .onClick = nullptr});
    stove.setActive(false);

    const ck::Step s = ck::step(rt, "DoughFrying", 2, false, next);
    m.DoughFrying = s.panel;
    rt::GameObject& oil = ck::later(rt, pan,
                                    {.name = "PanOil",
                                     .at = {-48, 26, 0},
                                     .art = "kitchen/bowl_fill",
                                     .size = {170, 26},
                                     .tint = kOil});
    // The bread lands raw and turns golden when it is flipped.
    rt::GameObject& bread = kit::prop(rt, &pan,
                                      {.name = "PanBread",
                                       .at = {-48, 36, 0},
                                       .art = "",
                                       .collider = {200, 110},
                                       .shown = false});
    rt::GameObject& raw = kit::prop(
        rt, &bread, {.name = "PanBreadRaw", .art = "kitchen/dough_flat", .size = {190, 56}});
    rt::GameObject& golden = ck::later(
        rt, bread, {.name = "PanBreadGolden", .art = "kitchen/tortilla", .size = {190, 60}});
    rt::GameObject& oilBottle = ck::carried(rt, *s.panel,
                                            {.name = "Oil",
                                             .at = ck::onCounter(-420, 220),
                                             .art = "kitchen/oil_bottle",
                                             .size = {100, 220}},
                                            false);
    m.oilM = &oilBottle;
    const rt::Vec3 flatAt = ck::standOn(rt, *s.panel, ck::kBoard, 450, 84, "FlatDough");
    rt::GameObject& flat = ck::carried(
        rt, *s.panel,
        {.name = "FlatDough", .at = flatAt, .art = "kitchen/dough_flat", .size = {260, 84}});
    knob.getComponent<rt::Button>()->onClick(kit::bind(m, &MainScript::OnClickButton));
    // The knob turns as it is pressed.
    knob.getComponent<rt::Button>()->onClick(
        kit::bind(knob.addComponent<KnobTurner>(), &KnobTurner::Turn));
    ck::buttonTouch(rt, s, knob, 0);
    ck::pour(rt, s,
             {.bottle = oilBottle,
              .into = pan,
              .touch = 1,
              .fill = &oil,
              .stream = &ck::stream(rt, oilBottle, kOil, {0, 105, 0}),
              .sound = ck::board(&Board::Pouring_Sound),
              .hintDelay = 2.1f});
    ck::drop(rt, s,
             {.thing = flat,
              .spot = pan,
              .touch = 2,
              .sound = ck::board(&Board::frying),
              .reveal = &bread,
              .conceal = &oil});
    ck::sparklesOn(s, pan);
    ck::flick(rt, s,
              {.thing = bread,
               .touch = 3,
               .reveal = &golden,
               .conceal = &raw,
               .sound = ck::board(&Board::Click_s)});
}

void doughShape(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "DoughShape", 1, false, next);
    m.DoughShape = s.panel;
    rt::GameObject& plate = kit::prop(rt, s.panel,
                                      {.name = "ShapePlate",
                                       .at = ck::onCounter(0, 190),
                                       .art = "kitchen/plate",
                                       .size = {620, 190}});
    ck::sparklesOn(s, plate);
    // Two breads lie flat on the plate; a stroke across each folds it into a shell.
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        rt::GameObject& bread = kit::prop(
            rt, &plate, {.name = "Bread" + n, .at = {k == 0 ? -140.f : 140.f, 40, 0}, .art = ""});
        rt::GameObject& flat = kit::prop(
            rt, &bread, {.name = "Flat" + n, .art = "kitchen/tortilla", .size = {240, 76}});
        rt::GameObject& shell = ck::later(rt, bread,
                                          {.name = "Shell" + n,
                                           .at = {0, 34, 0},
                                           .art = "kitchen/taco_shell",
                                           .size = {240, 150}});
        ck::swipe(rt, s,
                  {.thing = bread,
                   .firstTouch = k,
                   .looks = {&flat, &shell},
                   .sound = ck::all({ck::board(&Board::scerroirs_sound),
                                     ck::burstOn(&Board::P_Star_1, &Board::Star_1, bread)}),
                   .collider = {240, 130}});
    }
}

void meatMixer(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "MeetMixer", 1, false, next);
    m.MeetMixer = s.panel;
    const Bowl b = bowl(rt, *s.panel, "MeatBowl", kMeat);
    rt::GameObject& red = ck::later(
        rt, *b.bowl,
        {.name = "MeatBowlTomato", .at = {60, 66, 0}, .art = "kitchen/tomato", .size = {70, 64}});
    rt::GameObject& mixed = ck::later(
        rt, *b.bowl,
        {.name = "MeatBowlMixed", .at = {0, 80, 0}, .art = "kitchen/meat", .size = {220, 140}});
    rt::GameObject& spoon = spoonIn(rt, *b.bowl, "MeatSpoon");
    const rt::Vec3 meatAt = ck::standOn(rt, *s.panel, ck::kPlate, -420, 120, "Meat");
    rt::GameObject& meat = ck::carried(
        rt, *s.panel, {.name = "Meat", .at = meatAt, .art = "kitchen/meat", .size = {180, 120}});
    const rt::Vec3 tomatoAt = ck::standOn(rt, *s.panel, ck::kDish, 420, 110, "Tomato");
    rt::GameObject& tomato = ck::carried(
        rt, *s.panel,
        {.name = "Tomato", .at = tomatoAt, .art = "kitchen/tomato", .size = {120, 110}});
    ck::drop(rt, s,
             {.thing = meat,
              .spot = *b.bowl,
              .touch = 0,
              .sound = ck::board(&Board::Click_s),
              .reveal = b.filling});
    ck::drop(rt, s,
             {.thing = tomato,
              .spot = *b.bowl,
              .touch = 1,
              .sound = ck::board(&Board::cutting),
              .reveal = &red});
    red.transform().setParent(&b.filling->transform(), true);
    ck::sparklesOn(s, *b.bowl);
    s.task->beforeNext = kit::momentFirst(
        {.pictures = {{"kitchen/taco_shell", {320, 200}}, {"kitchen/meat", {300, 200}}}});
    ck::stir(rt, s,
             {.bowl = *b.bowl,
              .touch = 2,
              .spoon = &spoon,
              .mix = &mixed,
              .conceal = b.filling,
              .sound = ck::board(&Board::Jug_sound)});
}

void saladMixer(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "SaladMixer", 1, false, next);
    m.SaladMixer = s.panel;
    const Bowl b = bowl(rt, *s.panel, "SaladBowl", kSalad);
    b.filling->setActive(true);
    ck::sparklesOn(s, *b.bowl);
    ck::cutInto(rt, s, *b.bowl, "Lettuce", "kitchen/lettuce", {150, 120}, -400, {-70, 72, 0}, 0,
                ck::board(&Board::cutting));
    ck::cutInto(rt, s, *b.bowl, "SaladTomato", "kitchen/tomato", {110, 100}, 430, {70, 72, 0}, 1,
                ck::board(&Board::cutting));
    // The lime is squeezed over the bowl: held there, its juice runs in.
    const rt::Vec3 limeAt = ck::standOn(rt, *s.panel, ck::kDish, -250, 100, "Lime");
    rt::GameObject& lime = ck::carried(
        rt, *s.panel, {.name = "Lime", .at = limeAt, .art = "kitchen/lime", .size = {110, 100}});
    rt::GameObject& juice =
        ck::later(rt, *b.bowl,
                  {.name = "LimeJuice", .at = {0, 86, 0}, .art = "kitchen/lime", .size = {77, 70}});
    ck::pour(rt, s,
             {.bottle = lime,
              .into = *b.bowl,
              .touch = 2,
              .fill = &juice,
              .stream = &ck::stream(rt, lime, rt::Color::rgb(0xd8f07a), {0, 40, 0}),
              .sound = ck::board(&Board::Pouring_Sound)});
}

void sauceMaker(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "MakerSause", 1, false, next);
    m.MakerSause = s.panel;
    const Bowl b = bowl(rt, *s.panel, "SauceBowl", kSauce);
    ck::sparklesOn(s, *b.bowl);
    rt::GameObject& jar = ck::carried(rt, *s.panel,
                                      {.name = "SauceJar",
                                       .at = ck::onCounter(-420, 176),
                                       .art = "kitchen/sauce_jar",
                                       .size = {132, 176}});
    ck::pour(rt, s,
             {.bottle = jar,
              .into = *b.bowl,
              .touch = 0,
              .fill = b.filling,
              .stream = &ck::stream(rt, jar, kSauce, {0, 85, 0}),
              .sound = ck::board(&Board::Pouring_Sound)});
    // The cheese is grated over its board: each stroke drops some into the bowl.
    ck::cutInto(rt, s, *b.bowl, "SauceCheese", "kitchen/cheese", {160, 120}, 430, {0, 70, 0}, 1,
                ck::board(&Board::Cheese_sound));
    rt::GameObject& mixed = ck::later(rt, *b.bowl,
                                      {.name = "SauceMixed",
                                       .at = {0, 48, 0},
                                       .art = "kitchen/bowl_fill",
                                       .size = {306, 68},
                                       .tint = rt::Color::rgb(0xf08a3a)});
    rt::GameObject& spoon = spoonIn(rt, *b.bowl, "SauceSpoon");
    ck::stir(rt, s,
             {.bowl = *b.bowl,
              .touch = 2,
              .spoon = &spoon,
              .mix = &mixed,
              .conceal = b.filling,
              .sound = ck::board(&Board::Jug_sound)});
    if (rt::Transform* cheese = b.bowl->transform().find("SauceCheeseInBowl"))
        cheese->setParent(&b.filling->transform(), true);
}

// The two shells the child fills, each its own object with what goes in it (hidden until put
// in): the meat, the lettuce and two pinches of cheese. What goes into the first shell goes
// into its twin too.
struct FilledTacos {
    rt::GameObject* taco[2];
    rt::GameObject* meat;     // the first shell's (its twin's shows with it)
    rt::GameObject* lettuce;  // likewise
    rt::GameObject* cheese[2];
};
FilledTacos filledTacos(rt::Runtime& rt, rt::GameObject& plate) {
    FilledTacos f{};
    rt::GameObject* meat[2];
    rt::GameObject* lettuce[2];
    rt::GameObject* cheese[2][2];
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        rt::GameObject& taco = kit::prop(
            rt, &plate, {.name = "FilledTaco" + n, .at = {k == 0 ? -140.f : 140.f, 74, 0}});
        f.taco[k] = &taco;
        kit::prop(rt, &taco,
                  {.name = "TacoShell" + n, .art = "kitchen/taco_shell", .size = {240, 150}});
        // Heaped in the shell's open top.
        meat[k] = &ck::later(
            rt, taco,
            {.name = "TacoMeatIn" + n, .at = {0, 40, 0}, .art = "kitchen/meat", .size = {150, 80}});
        lettuce[k] = &ck::later(rt, taco,
                                {.name = "TacoLettuceIn" + n,
                                 .at = {0, 55, 0},
                                 .art = "kitchen/lettuce",
                                 .size = {120, 76}});
        for (int p = 0; p < 2; ++p)
            cheese[k][p] = &ck::later(rt, taco,
                                      {.name = "TacoCheeseIn" + n + "_" + std::to_string(p + 1),
                                       .at = {p == 0 ? -30.f : 30.f, 66, 0},
                                       .art = "kitchen/bowl_fill",
                                       .size = {60, 18},
                                       .tint = rt::Color::rgb(0xffe066)});
    }
    auto twin = [](rt::GameObject* first, rt::GameObject* second) {
        first->addComponent<AlsoShown>().also = second;
    };
    twin(meat[0], meat[1]);
    twin(lettuce[0], lettuce[1]);
    for (int p = 0; p < 2; ++p) twin(cheese[0][p], cheese[1][p]);
    f.meat = meat[0];
    f.lettuce = lettuce[0];
    f.cheese[0] = cheese[0][0];
    f.cheese[1] = cheese[0][1];
    return f;
}

FilledTacos tacoPreparation(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "TacoPreparation", 1, false, next);
    m.TacoPreparation = s.panel;
    rt::GameObject& plate = kit::prop(rt, s.panel,
                                      {.name = "TacoPlate",
                                       .at = ck::onCounter(0, 190),
                                       .art = "kitchen/plate",
                                       .size = {620, 190},
                                       .collider = {560, 280}});
    ck::sparklesOn(s, plate);
    const FilledTacos tacos = filledTacos(rt, plate);
    const struct {
        const char* name;
        const char* art;
        rt::Vec2 size;
        float x;
        rt::GameObject* in;
        void (Board::*sound)();
    } rows[] = {
        {.name = "TacoMeat",
         .art = "kitchen/meat",
         .size = {180, 120},
         .x = -400,
         .in = tacos.meat,
         .sound = &Board::Click_s},
        {.name = "TacoLettuce",
         .art = "kitchen/lettuce",
         .size = {150, 120},
         .x = 410,
         .in = tacos.lettuce,
         .sound = &Board::cutting},
    };
    int touch = 0;
    for (const auto& r : rows) {
        const rt::Vec3 at = ck::standOn(rt, *s.panel, ck::kPlate, r.x, r.size.y, r.name);
        rt::GameObject& thing =
            ck::carried(rt, *s.panel, {.name = r.name, .at = at, .art = r.art, .size = r.size});
        ck::drop(rt, s,
                 {.thing = thing,
                  .spot = plate,
                  .touch = touch++,
                  .sound = ck::board(r.sound),
                  .reveal = r.in});
    }
    // The cheese is sprinkled on top: a tap on it, and again.
    const rt::Vec3 cheeseAt = ck::standOn(rt, *s.panel, ck::kDish, 580, 105, "TacoCheese");
    rt::GameObject& cheese = kit::prop(rt, s.panel, {.name = "TacoCheese", .at = cheeseAt});
    std::vector<rt::GameObject*> looks{&kit::prop(
        rt, &cheese, {.name = "TacoCheeseWhole", .art = "kitchen/cheese", .size = {140, 105}})};
    for (int k = 1; k <= 2; ++k) {
        const auto kf = static_cast<float>(k);
        rt::GameObject& smaller = ck::later(rt, cheese,
                                            {.name = "TacoCheeseLeft" + std::to_string(k),
                                             .at = {0, -12 * kf, 0},
                                             .art = "kitchen/cheese",
                                             .size = {140 - 30 * kf, 105 - 24 * kf}});
        looks.push_back(&smaller);
    }
    auto& sprinkle = ck::taps(rt, s,
                              {.thing = cheese,
                               .firstTouch = 2,
                               .looks = looks,
                               .sound = ck::board(&Board::Cheese_sound),
                               .collider = {180, 140}});
    // Each tap drops a pinch of it on the tacos.
    auto& onTacos = cheese.addComponent<ShowPerTap>();
    onTacos.shows = {tacos.cheese[0], tacos.cheese[1]};
    sprinkle.onTap = ck::all({sprinkle.onTap, kit::bind(onTacos, &ShowPerTap::Tapped)});
    return tacos;
}

void tapToEat(rt::Runtime& rt, MainScript& m, rt::GameObject& next, const FilledTacos& tacos) {
    // The drink stands on the counter beside the plate.
    rt::GameObject& drink = kit::panel(rt, nullptr, {.name = "Drink", .art = "", .order = 1});
    kit::prop(rt, &drink,
              {.name = "Glass",
               .at = ck::onCounter(420, 240),
               .art = "kitchen/drink",
               .size = {120, 240}});
    drink.setActive(false);
    m.canlay = &drink;

    const ck::Step s = ck::step(rt, "TabToEat", 1, false, next);
    m.TabToEat = s.panel;
    kit::prop(rt, s.panel,
              {.name = "EatPlate",
               .at = ck::onCounter(0, 160),
               .art = "kitchen/plate",
               .size = {520, 160}});
    // The tacos the child filled come onto the serving plate, just as they were made, and are
    // carried to the friend's mouth together, a bite at a time: the first one goes, then the
    // second.
    rt::GameObject& taco = ck::carried(rt, *s.panel,
                                       {.name = "Taco",
                                        .at = {0, ck::kCounterTop + 40 + 70, 0},
                                        .art = "",
                                        .collider = {480, 180}});
    auto& served = s.panel->addComponent<TakesOver>();
    served.into = &taco;
    served.things = {{.thing = tacos.taco[0], .at = {-115, 0, 0}},
                     {.thing = tacos.taco[1], .at = {115, 0, 0}}};
    auto& eaten = taco.addComponent<BiteByBite>();
    eaten.parts = {tacos.taco[0], tacos.taco[1]};
    taco.getComponent<Drag>()->ActionDownEvent.subscribe([&rt] { ck::friendOpensMouth(rt); });
    ck::feed(rt, s,
             {.dish = taco,
              .firstTouch = 0,
              .looks = {},
              .sound = ck::all(
                  {ck::board(&Board::bite_sound), ck::burstOn(&Board::P_Hit, &Board::hit, taco),
                   kit::bind(eaten, &BiteByBite::Bite), [&rt] { ck::friendChews(rt); }})});
    ck::celebrateWhenEaten(rt, s, "StoveDish");
}

}  // namespace

void buildStoveKitchen(rt::Runtime& rt) {
    const ck::Frame frame = ck::addFrame(rt, "bg/stove_kitchen");
    auto& m = worldOf(rt).createObject("MainScript").addComponent<MainScript>();
    rt::GameObject& next = *frame.next;
    m.next = &next;
    next.getComponent<rt::Button>()->onClick(kit::bind(m, &MainScript::OnClickNext));

    doughMaking(rt, m, next);
    doughFlatten(rt, m, next);
    doughFrying(rt, m, next);
    doughShape(rt, m, next);
    meatMixer(rt, m, next);
    saladMixer(rt, m, next);
    sauceMaker(rt, m, next);
    const FilledTacos tacos = tacoPreparation(rt, m, next);
    tapToEat(rt, m, next, tacos);
    for (const MainScript::Object* p :
         {&m.DoughMaking, &m.DoughFlatten, &m.DoughFrying, &m.DoughShape, &m.MeetMixer,
          &m.SaladMixer, &m.MakerSause, &m.TacoPreparation, &m.TabToEat})
        if (rt::GameObject* panel = p->get()) ck::handsOnTop(*panel);
    kitchen::checkBuilt(rt, kitchen::stove());
}

}  // namespace scenes
