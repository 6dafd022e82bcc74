// Scenes 14 and 15, the stove kitchen: dough made, flattened, fried and shaped, the meat
// mixed; then (in 15) salad, sauce, assembly and eating. One panel per step.
#include "engine/Button.h"
#include "engine/World.h"
#include "interaction/Drag.h"
#include "interaction/KnobTurner.h"
#include "minigames/AlsoShown.h"
#include "minigames/BiteByBite.h"
#include "minigames/MainScript.h"
#include "minigames/ShowPerTap.h"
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

const rt::Color kFlour = rt::Color::rgb(0xfdfbf5);
const rt::Color kOil = rt::Color::rgb(0xffd23f);
const rt::Color kMeat = rt::Color::rgb(0xa85a32);
const rt::Color kSalad = rt::Color::rgb(0x8fdc8a);

// The hob in the counter (canvas units): its picture's middle, the burner the pan stands on,
// the top of the burner's prongs (where the pan's picture ends), the flames between the burner
// and the pan, and the row of the knob and the lights on the oven's front.
constexpr rt::Vec3 kHobAt{0, -295, 0};
constexpr float kBurnerX = -110;
constexpr float kPanBottom = -164;
constexpr float kFlameY = -172;
constexpr float kControlsY = -276;

using G = kitchen::Gesture;

// The flour poured and an egg dropped in; stirred, they turn into dough as the spoon goes round.
const ck::BowlPanel kDoughMaking{
    .panel = "DoughMaking",
    .shown = true,
    .bowl = "MixingBowl",
    .filling = {.name = "MixingBowlFilling", .tint = kFlour},
    .puts = {{.how = G::Pour,
              .name = "Flour",
              .art = "kitchen/flour_bag",
              .size = {160, 200},
              .x = -400,
              .sound = &Board::pouring_flour,
              .stream = kFlour,
              .spout = {0, 95, 0}},
             {.how = G::Carry,
              .name = "Egg",
              .art = "kitchen/egg",
              .size = {99, 121},
              .x = 400,
              .stand = &ck::kDish,
              .sound = &Board::Click_s,
              .shows = ck::BowlPicture{.name = "EggInBowl",
                                       .at = {40, 8, 0},
                                       .size = {110, 34},
                                       .tint = rt::Color::rgb(0xffc83a)},
              .lies = ck::Lies::OnFilling}},
    .stir = ck::BowlStir{.spoon = "Spoon",
                         .mix = {.name = "DoughInBowl",
                                 .at = {0, 80, 0},
                                 .art = "kitchen/dough",
                                 .size = {160, 126}}},
    .laying = ck::Laying::BowlFirst,
};

// The meat and a tomato dropped in and stirred together; then the filled shell and the meat
// are shown off before the change of scene.
const ck::BowlPanel kMeatMixer{
    .panel = "MeetMixer",
    .bowl = "MeatBowl",
    .filling = {.name = "MeatBowlFilling", .tint = kMeat},
    .puts = {{.how = G::Carry,
              .name = "Meat",
              .art = "kitchen/meat",
              .size = {180, 120},
              .x = -420,
              .stand = &ck::kPlate,
              .sound = &Board::Click_s},
             {.how = G::Carry,
              .name = "Tomato",
              .art = "kitchen/tomato",
              .size = {120, 110},
              .x = 420,
              .stand = &ck::kDish,
              .sound = &Board::cutting,
              .shows = ck::BowlPicture{.name = "MeatBowlTomato",
                                       .at = {60, 66, 0},
                                       .art = "kitchen/tomato",
                                       .size = {70, 64}},
              .lies = ck::Lies::InBowlThenMoved}},
    .stir = ck::BowlStir{.spoon = "MeatSpoon",
                         .mix = {.name = "MeatBowlMixed",
                                 .at = {0, 80, 0},
                                 .art = "kitchen/meat",
                                 .size = {220, 140}}},
    .laying = ck::Laying::BowlFirst,
    .moment = {.pictures = {{"kitchen/taco_shell", {320, 200}}, {"kitchen/meat", {300, 200}}}},
};

// The lettuce and a tomato cut into the bowl, then the lime squeezed over it: held there, its
// juice runs in. A salad is not stirred.
const ck::BowlPanel kSaladMixer{
    .panel = "SaladMixer",
    .bowl = "SaladBowl",
    .filling = {.name = "SaladBowlFilling", .tint = kSalad, .shown = true},
    .puts = {{.how = G::Swipe,
              .name = "Lettuce",
              .art = "kitchen/lettuce",
              .size = {150, 120},
              .x = -400,
              .sound = &Board::cutting,
              .piecesAt = {-70, 72, 0}},
             {.how = G::Swipe,
              .name = "SaladTomato",
              .art = "kitchen/tomato",
              .size = {110, 100},
              .x = 430,
              .sound = &Board::cutting,
              .piecesAt = {70, 72, 0}},
             {.how = G::Pour,
              .name = "Lime",
              .art = "kitchen/lime",
              .size = {110, 100},
              .x = -250,
              .stand = &ck::kDish,
              .sound = &Board::Pouring_Sound,
              .shows = ck::BowlPicture{.name = "LimeJuice",
                                       .at = {0, 86, 0},
                                       .art = "kitchen/lime",
                                       .size = {77, 70}},
              .stream = rt::Color::rgb(0xd8f07a),
              .spout = {0, 40, 0}}},
    .laying = ck::Laying::InTurn,
};

// The sauce poured and the cheese grated over its board (each stroke drops some into the
// bowl), then stirred into an orange sauce.
const ck::BowlPanel kSauceMaker{
    .panel = "MakerSause",
    .bowl = "SauceBowl",
    .filling = {.name = "SauceBowlFilling", .tint = ck::kSauceRed},
    .puts = {ck::sauceJar("SauceJar"),
             {.how = G::Swipe,
              .name = "SauceCheese",
              .art = "kitchen/cheese",
              .size = {160, 120},
              .x = 430,
              .sound = &Board::Cheese_sound,
              .lies = ck::Lies::InBowlThenMoved,
              .piecesAt = {0, 70, 0}}},
    .stir = ck::BowlStir{.spoon = "SauceSpoon",
                         .mix = {.name = "SauceMixed",
                                 .at = {0, 48, 0},
                                 .size = {306, 68},
                                 .tint = rt::Color::rgb(0xf08a3a)}},
    .laying = ck::Laying::InTurn,
};

void doughFlatten(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "DoughFlatten", 1, false, next);
    m.DoughFlatten = s.panel;
    const ck::Stand wide{.art = "kitchen/board", .size = {520, 110}, .top = 56};
    // 154 is the height of the first look, the ball. The later looks are lower and make up the
    // difference with their own offsets.
    const rt::Vec3 at = ck::standOn(rt, *s.panel, wide, 0, 154, "Dough");
    // The parent stays in place while its children are swapped. Their lower edges all meet at -77:
    // the ball is 154 high around 0, the squashed one 110 around -22, the next 100 around -27 and
    // the flat one 90 around -32. A look of another height needs its offset worked out again, or
    // it floats or sinks into the board.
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
    // The order of this list is the order in which the looks take over, so only the first may
    // start visible. Four looks give three changes, starting from touch 0.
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

// The stove (OnF) is its own object, shown with the frying panel and hidden after it: a hob
// set into the counter top with the oven under it. The knob and the lights sit on the oven's
// front, just under the counter's edge. Answers the pan and the knob.
struct Hob {
    rt::GameObject* pan;
    rt::GameObject* knob;
};
Hob stove(rt::Runtime& rt, MainScript& m) {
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
    m.Fire = &ck::fire(rt, stove, "", {kBurnerX, kFlameY, 0}, 60, false);
    // The pan stands on the burner's prongs; its body (left of its handle) is over the burner.
    rt::GameObject& pan = kit::prop(rt, &stove,
                                    {.name = "Pan",
                                     .at = {kBurnerX + 48, kPanBottom + 70, 0},
                                     .art = "kitchen/pan",
                                     .size = {320, 140},
                                     .collider = {240, 160},
                                     .colliderOffset = {-48, 0}});
    // Rising out of the pan.
    m.Smoke = &ck::steam(rt, stove, "Smoke", {kBurnerX, kPanBottom + 70 + 98, 0}, 150, false);
    rt::GameObject& knob = ck::knob(rt, stove, "Knob", {kBurnerX, kControlsY, 0});
    stove.setActive(false);
    return {&pan, &knob};
}

// The oil in the pan, and the bread in it that lands raw and turns golden when it is flipped.
struct InPan {
    rt::GameObject* oil;
    rt::GameObject* bread;
    rt::GameObject* raw;
    rt::GameObject* golden;
};
InPan inPan(rt::Runtime& rt, rt::GameObject& pan) {
    InPan in{};
    in.oil = &ck::later(rt, pan,
                        {.name = "PanOil",
                         .at = {-48, 26, 0},
                         .art = "kitchen/bowl_fill",
                         .size = {170, 26},
                         .tint = kOil});
    in.bread = &kit::prop(rt, &pan,
                          {.name = "PanBread",
                           .at = {-48, 36, 0},
                           .art = "",
                           .collider = {200, 110},
                           .shown = false});
    in.raw = &kit::prop(rt, in.bread,
                        {.name = "PanBreadRaw", .art = "kitchen/dough_flat", .size = {190, 56}});
    in.golden = &ck::later(
        rt, *in.bread, {.name = "PanBreadGolden", .art = "kitchen/tortilla", .size = {190, 60}});
    return in;
}

void doughFrying(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const Hob hob = stove(rt, m);
    rt::GameObject& pan = *hob.pan;
    rt::GameObject& knob = *hob.knob;
    const ck::Step s = ck::step(rt, "DoughFrying", 2, false, next);
    m.DoughFrying = s.panel;
    const InPan in = inPan(rt, pan);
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
              .fill = in.oil,
              .stream = &ck::stream(rt, oilBottle, kOil, {0, 105, 0}),
              .sound = ck::board(&Board::Pouring_Sound),
              .hintDelay = 2.1f});
    ck::drop(rt, s,
             {.thing = flat,
              .spot = pan,
              .touch = 2,
              .sound = ck::board(&Board::frying),
              .reveal = in.bread,
              .conceal = in.oil});
    ck::sparklesOn(s, pan);
    ck::flick(rt, s,
              {.thing = *in.bread,
               .touch = 3,
               .reveal = in.golden,
               .conceal = in.raw,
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
        // Names count from 1 while touches count from 0, so "Bread1" answers touch 0 and "Bread2"
        // touch 1.
        const std::string n = std::to_string(k + 1);
        // Each bread is 240 wide, so at -140 and 140 they cover -260 to -20 and 20 to 260: a gap
        // of 40 between them, and both within the plate's 620.
        rt::GameObject& bread = kit::prop(
            rt, &plate, {.name = "Bread" + n, .at = {k == 0 ? -140.f : 140.f, 40, 0}, .art = ""});
        rt::GameObject& flat = kit::prop(
            rt, &bread, {.name = "Flat" + n, .art = "kitchen/tortilla", .size = {240, 76}});
        // Raised by 34 because the shell is taller than the flat bread. Its lower edge lands at
        // -41 against -38 for the flat one, so the fold seems to rise from the plate.
        rt::GameObject& shell = ck::later(rt, bread,
                                          {.name = "Shell" + n,
                                           .at = {0, 34, 0},
                                           .art = "kitchen/taco_shell",
                                           .size = {240, 150}});
        // Two looks mean one change, so each bread uses up exactly one touch and `k` can serve as
        // the first touch of both.
        ck::swipe(rt, s,
                  {.thing = bread,
                   .firstTouch = k,
                   .looks = {&flat, &shell},
                   .sound = ck::all({ck::board(&Board::scerroirs_sound),
                                     ck::burstOn(&Board::P_Star_1, &Board::Star_1, bread)}),
                   .collider = {240, 130}});
    }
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

// The cheese sprinkled on top of the tacos: a tap on it, and again (touches 2 and 3), each
// dropping a pinch of it on them.
void sprinkledCheese(rt::Runtime& rt, const ck::Step& s, const FilledTacos& tacos) {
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
    sprinkledCheese(rt, s, tacos);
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

    m.DoughMaking = ck::bowlPanel(rt, kDoughMaking, next).panel;
    doughFlatten(rt, m, next);
    doughFrying(rt, m, next);
    doughShape(rt, m, next);
    m.MeetMixer = ck::bowlPanel(rt, kMeatMixer, next).panel;
    m.SaladMixer = ck::bowlPanel(rt, kSaladMixer, next).panel;
    m.MakerSause = ck::bowlPanel(rt, kSauceMaker, next).panel;
    const FilledTacos tacos = tacoPreparation(rt, m, next);
    tapToEat(rt, m, next, tacos);
    ck::handsOnTop(m);
    kitchen::checkBuilt(rt, kitchen::stove());
}

}  // namespace scenes
