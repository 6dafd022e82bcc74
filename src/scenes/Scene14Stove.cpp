// Scenes 14 and 15, the stove kitchen: dough made, flattened, fried and shaped, the meat
// mixed; then (in 15) salad, sauce, assembly and eating. One panel per step.
#include "minigames/MainScript.h"
#include "scenes/CookingKit.h"
#include "scenes/KitchenScenes.h"

namespace scenes {
namespace {

namespace ck = cooking_kit;
using Board = SoundManager_Own;

const rt::Color kBatter = rt::Color::rgb(0xfff1b0);
const rt::Color kFlour = rt::Color::rgb(0xfdfbf5);
const rt::Color kOil = rt::Color::rgb(0xffd23f);
const rt::Color kMeat = rt::Color::rgb(0xa85a32);
const rt::Color kSauce = rt::Color::rgb(0xe0402e);
const rt::Color kSalad = rt::Color::rgb(0x8fdc8a);

// Used for the bowls of four steps. The bowl's collider is 360 wide and reaches x 180 on either
// side, while the shelf places are at 480, so what waits there does not touch the bowl before it
// is carried.
constexpr rt::Vec3 kBowlAt{0, -200, 0};
constexpr rt::Vec3 kLeftShelf{-480, -80, 0};
constexpr rt::Vec3 kRightShelf{480, -80, 0};
constexpr rt::Vec3 kHighLeft{-480, 200, 0};
constexpr rt::Vec3 kHighRight{480, 200, 0};

// A mixing bowl with a collider that takes what is carried onto it, and a filling on top of
// it (hidden) tinted `fill`.
struct Bowl {
    rt::GameObject* bowl;
    rt::GameObject* filling;
};
// The filling is a child of the bowl and lies 46 above its centre, so callers place further
// contents in the bowl's own coordinates too. The pointers returned are for wiring only; the
// objects belong to the scene.
Bowl bowl(rt::Runtime& rt, rt::GameObject& panel, const char* name, rt::Color fill) {
    rt::GameObject& b = kit::prop(rt, &panel,
                                  {.name = name,
                                   .at = kBowlAt,
                                   .art = "kitchen/bowl",
                                   .size = {390, 210},
                                   .collider = {360, 220}});
    rt::GameObject& f = ck::later(rt, b,
                                  {.name = std::string(name) + "Filling",
                                   .at = {0, 46, 0},
                                   .art = "kitchen/bowl_fill",
                                   .size = {300, 64},
                                   .tint = fill});
    return {&b, &f};
}

// Flour, egg and spoon are carried to the same bowl, and the touch numbers 0, 1 and 2 give them
// their order. Each drop reveals a hidden object in the bowl, so what the player carried is
// replaced by how it looks inside. This first step passes true to ck::step, the others false.
void doughMaking(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "DoughMaking", 1, true, next);
    m.DoughMaking = s.panel;
    const Bowl b = bowl(rt, *s.panel, "MixingBowl", kFlour);
    rt::GameObject& egg = ck::later(rt, *b.bowl,
                                    {.name = "EggInBowl",
                                     .at = {40, 54, 0},
                                     .art = "kitchen/bowl_fill",
                                     .size = {110, 34},
                                     .tint = rt::Color::rgb(0xffc83a)});
    rt::GameObject& dough = ck::later(
        rt, *b.bowl,
        {.name = "DoughInBowl", .at = {0, 80, 0}, .art = "kitchen/dough", .size = {160, 126}});
    rt::GameObject& flour = ck::carried(
        rt, *s.panel,
        {.name = "Flour", .at = kLeftShelf, .art = "kitchen/flour_bag", .size = {160, 200}});
    rt::GameObject& eggs = ck::carried(
        rt, *s.panel, {.name = "Egg", .at = kRightShelf, .art = "kitchen/egg", .size = {99, 121}});
    rt::GameObject& spoon = ck::carried(rt, *s.panel,
                                        {.name = "Spoon",
                                         .at = kHighRight,
                                         .art = "kitchen/spoon",
                                         .size = {63, 198},
                                         .turn = -30});
    ck::drop(rt, s,
             {.thing = flour,
              .spot = *b.bowl,
              .touch = 0,
              .sound = ck::board(&Board::pouring_flour),
              .reveal = b.filling});
    ck::drop(rt, s,
             {.thing = eggs,
              .spot = *b.bowl,
              .touch = 1,
              .sound = ck::board(&Board::Click_s),
              .reveal = &egg});
    auto& stir = ck::drop(rt, s,
                          {.thing = spoon,
                           .spot = *b.bowl,
                           .touch = 2,
                           .sound = ck::board(&Board::Jug_sound),
                           .reveal = &dough});
    // Stirred: the flour and the egg are dough now.
    stir.onDrop = ck::all({ck::board(&Board::Jug_sound), [f = rt::Handle<rt::GameObject>(b.filling),
                                                          e = rt::Handle<rt::GameObject>(&egg)] {
                               if (auto* o = f.get()) o->setActive(false);
                               if (auto* o = e.get()) o->setActive(false);
                           }});
}

// The dough is one holder with four pictures of the same lump, from round to flat. The holder is
// what is tapped, and the pictures take turns inside it.
void doughFlatten(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "DoughFlatten", 1, false, next);
    m.DoughFlatten = s.panel;
    kit::prop(rt, s.panel,
              {.name = "Board", .at = {0, -230, 0}, .art = "kitchen/plate", .size = {520, 160}});
    rt::GameObject& dough =
        kit::prop(rt, s.panel, {.name = "Dough", .at = {0, -150, 0}, .art = ""});
    // Width grows from 196 to 360 while height shrinks from 154 to 90, so the lump seems to be
    // pressed down. The first picture is visible and the rest are hidden, which must match the
    // start of the list given to ck::taps. Four pictures make three changes.
    const kit::PropDef looks[] = {
        {.name = "DoughBall", .art = "kitchen/dough", .size = {196, 154}},
        {.name = "DoughSquashed", .art = "kitchen/dough", .size = {240, 110}, .shown = false},
        {.name = "DoughFlatter", .art = "kitchen/dough_flat", .size = {300, 100}, .shown = false},
        {.name = "DoughFlat", .art = "kitchen/dough_flat", .size = {360, 90}, .shown = false},
    };
    std::vector<rt::GameObject*> shown;
    for (const auto& def : looks) shown.push_back(&kit::prop(rt, &dough, def));
    // The holder has no picture, so the touch area is given explicitly. At 320 by 200 it stays the
    // same while the pictures change, so the later, flatter dough is as easy to hit as the ball.
    ck::taps(rt, s,
             {.thing = dough,
              .firstTouch = 0,
              .looks = shown,
              .sound = ck::all({ck::board(&Board::bite_sound), ck::board(&Board::P_Hit)}),
              .collider = {320, 200}});
}

// Wires three touches: the knob, then the oil, then the dough. The stove objects are made before
// the step because the knob and the pan are needed as targets below.
void doughFrying(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    // The stove (OnF) is its own object, shown with the frying panel and hidden after it.
    rt::GameObject& stove = kit::panel(rt, nullptr, {.name = "Stove", .art = "", .order = 1});
    m.OnF = &stove;
    kit::prop(rt, &stove,
              {.name = "Cooktop", .at = {0, -300, 0}, .art = "kitchen/stove", .size = {620, 300}});
    // Made before the pan, so the pan covers the tip of the flame: the flame reaches up to y -145
    // and the pan begins at -240. It starts hidden and is handed to the script, which can then
    // show it.
    m.Fire = &kit::prop(rt, &stove,
                        {.name = "Fire",
                         .at = {-140, -205, 0},
                         .art = "kitchen/flame",
                         .size = {105, 120},
                         .shown = false});
    // The collider is moved 48 to the left of the picture's centre, to x -92 - 48 = -140, in line
    // with the flame, the smoke and the knob. The rest of the picture on the right does not count
    // as a place to drop things.
    rt::GameObject& pan = kit::prop(rt, &stove,
                                    {.name = "Pan",
                                     .at = {-92, -170, 0},
                                     .art = "kitchen/pan",
                                     .size = {320, 140},
                                     .collider = {240, 160},
                                     .colliderOffset = {-48, 0}});
    m.Smoke = &kit::prop(rt, &stove,
                         {.name = "Smoke",
                          .at = {-140, -70, 0},
                          .art = "kitchen/steam",
                          .size = {160, 160},
                          .shown = false});
    rt::GameObject& knob = kit::button(rt, &stove,
                                       {.name = "Knob",
                                        .at = {-140, -350, 0},
                                        .art = "kitchen/knob",
                                        .text = "",
                                        .size = {120, 120},
                                        .onClick = nullptr});
    // Hidden as a whole after its parts are made, so the flame, pan and knob need no hiding of
    // their own while the dough is still being prepared.
    stove.setActive(false);

    // The order value is 2, against 1 for the stove, so the bottle and the dough carried from this
    // panel pass in front of the pan.
    const ck::Step s = ck::step(rt, "DoughFrying", 2, false, next);
    m.DoughFrying = s.panel;
    // Oil and bread are children of the pan and use the same -48 as its collider, so they appear
    // exactly where the carried things are accepted. They belong to the stove object, not to the
    // step's panel.
    rt::GameObject& oil = ck::later(rt, pan,
                                    {.name = "PanOil",
                                     .at = {-48, 30, 0},
                                     .art = "kitchen/bowl_fill",
                                     .size = {170, 26},
                                     .tint = kOil});
    rt::GameObject& bread = ck::later(
        rt, pan,
        {.name = "PanBread", .at = {-48, 40, 0}, .art = "kitchen/tortilla", .size = {190, 60}});
    // Unlike the other carried things it gets an extra false, and the script receives it as oilM,
    // so the script can act on the bottle separately from the ordinary order of drops.
    rt::GameObject& oilBottle = ck::carried(
        rt, *s.panel,
        {.name = "Oil", .at = {-560, -120, 0}, .art = "kitchen/oil_bottle", .size = {100, 220}},
        false);
    m.oilM = &oilBottle;
    rt::GameObject& flat = ck::carried(rt, *s.panel,
                                       {.name = "FlatDough",
                                        .at = {460, -150, 0},
                                        .art = "kitchen/dough_flat",
                                        .size = {260, 84}});
    // The knob was made without a handler. It gets the script's OnClickButton here and is then
    // registered as touch 0 of the step, which is why the two drops below start counting at 1.
    knob.getComponent<rt::Button>()->onClick(kit::bind(m, &MainScript::OnClickButton));
    ck::buttonTouch(rt, s, knob, 0);
    // The one drop in this kitchen that sets its own hint delay, 2.1, so the hand for the oil does
    // not follow the turn of the knob at the usual pace.
    ck::drop(rt, s,
             {.thing = oilBottle,
              .spot = pan,
              .touch = 1,
              .sound = ck::board(&Board::Pouring_Sound),
              .reveal = &oil,
              .hintDelay = 2.1f});
    // The bread is revealed and the oil concealed by the same drop, so the oil does not show
    // around the bread in the pan.
    ck::drop(rt, s,
             {.thing = flat,
              .spot = pan,
              .touch = 2,
              .sound = ck::board(&Board::frying),
              .reveal = &bread,
              .conceal = &oil});
}

// Two flat breads become two shells on one plate. The plate is the drop target for both, so the
// player need not aim at a particular half.
void doughShape(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "DoughShape", 1, false, next);
    m.DoughShape = s.panel;
    rt::GameObject& plate = kit::prop(rt, s.panel,
                                      {.name = "ShapePlate",
                                       .at = {0, -240, 0},
                                       .art = "kitchen/plate",
                                       .size = {620, 190},
                                       .collider = {560, 260}});
    // Offsets inside the plate, so in the panel the shells stand at (-140, -150) and (140, -150).
    // Both lie well within the plate's 560 by 260 collider.
    const rt::Vec3 spots[] = {{-140, 90, 0}, {140, 90, 0}};
    const rt::Vec3 shelves[] = {kLeftShelf, kRightShelf};
    // k picks the shelf, the spot and the touch number together, so the left bread comes first and
    // lands on the left. The names count from 1, the touches from 0.
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        // An empty object that marks where the bread comes to rest. The shell is its child with no
        // offset, so it appears exactly at the landing point of the bread it replaces.
        rt::GameObject& spot =
            kit::prop(rt, &plate, {.name = "ShellSpot" + n, .at = spots[k], .art = ""});
        rt::GameObject& shell = ck::later(
            rt, spot, {.name = "Shell" + n, .art = "kitchen/taco_shell", .size = {240, 150}});
        rt::GameObject& bread = ck::carried(
            rt, *s.panel,
            {.name = "Bread" + n, .at = shelves[k], .art = "kitchen/tortilla", .size = {240, 76}});
        ck::drop(
            rt, s,
            {.thing = bread,
             .spot = plate,
             .touch = k,
             .sound = ck::all({ck::board(&Board::scerroirs_sound), ck::board(&Board::P_Star_1)}),
             .reveal = &shell,
             .landing = &spot});
    }
}

// Follows the same pattern as the dough: two ingredients, then a spoon that turns them into one
// mixture.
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
    rt::GameObject& meat =
        ck::carried(rt, *s.panel,
                    {.name = "Meat", .at = kLeftShelf, .art = "kitchen/meat", .size = {180, 120}});
    rt::GameObject& tomato = ck::carried(
        rt, *s.panel,
        {.name = "Tomato", .at = kRightShelf, .art = "kitchen/tomato", .size = {120, 110}});
    rt::GameObject& spoon = ck::carried(rt, *s.panel,
                                        {.name = "MeatSpoon",
                                         .at = kHighRight,
                                         .art = "kitchen/spoon",
                                         .size = {63, 198},
                                         .turn = -30});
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
    // No sound is passed because onDrop is assigned as a whole just below, and the sound is part
    // of that assignment.
    auto& stir = ck::drop(rt, s, {.thing = spoon, .spot = *b.bowl, .touch = 2, .reveal = &mixed});
    // Only the tomato is hidden when the spoon has stirred. The tinted filling stays as the bottom
    // layer, and the mixed meat, from 10 to 150 above the bowl's centre, covers the height of the
    // filling, from 14 to 78.
    stir.onDrop = ck::all({ck::board(&Board::Jug_sound), [r = rt::Handle<rt::GameObject>(&red)] {
                               if (auto* o = r.get()) o->setActive(false);
                           }});
}

// The ingredients differ only in data, so a table drives one loop. Moving a row also moves its
// turn, because the touch numbers are handed out in table order.
void saladMixer(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "SaladMixer", 1, false, next);
    m.SaladMixer = s.panel;
    const Bowl b = bowl(rt, *s.panel, "SaladBowl", kSalad);
    const struct {
        const char* name;
        const char* art;
        rt::Vec2 size;
        // at is the waiting place in the panel, while inBowl is measured from the centre of the
        // bowl, as the piece is the bowl's child.
        rt::Vec3 at, inBowl;
    } rows[] = {
        {"Lettuce", "kitchen/lettuce", {150, 120}, kLeftShelf, {-70, 72, 0}},
        {"SaladTomato", "kitchen/tomato", {110, 100}, kRightShelf, {70, 72, 0}},
        {"Lime", "kitchen/lime", {110, 100}, kHighLeft, {0, 86, 0}},
    };
    int touch = 0;
    for (const auto& r : rows) {
        // The piece inside the bowl is drawn at 70 percent of the carried size, so the lettuce
        // shrinks from 150 by 120 to 105 by 84. This lets three pieces fit side by side and
        // overlap within the 390 wide bowl.
        rt::GameObject& piece = ck::later(rt, *b.bowl,
                                          {.name = std::string(r.name) + "InBowl",
                                           .at = r.inBowl,
                                           .art = r.art,
                                           .size = {r.size.x * 0.7f, r.size.y * 0.7f}});
        rt::GameObject& thing =
            ck::carried(rt, *s.panel, {.name = r.name, .at = r.at, .art = r.art, .size = r.size});
        ck::drop(rt, s,
                 {.thing = thing,
                  .spot = *b.bowl,
                  .touch = touch++,
                  .sound = ck::board(&Board::cutting),
                  .reveal = &piece});
    }
}

// The jar's drop reveals the red filling and the cheese comes second.
void sauceMaker(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "MakerSause", 1, false, next);
    m.MakerSause = s.panel;
    const Bowl b = bowl(rt, *s.panel, "SauceBowl", kSauce);
    rt::GameObject& jar = ck::carried(
        rt, *s.panel,
        {.name = "SauceJar", .at = kLeftShelf, .art = "kitchen/sauce_jar", .size = {132, 176}});
    ck::drop(rt, s,
             {.thing = jar,
              .spot = *b.bowl,
              .touch = 0,
              .sound = ck::board(&Board::Pouring_Sound),
              .reveal = b.filling});
    rt::GameObject& cheese = ck::carried(
        rt, *s.panel,
        {.name = "SauceCheese", .at = kRightShelf, .art = "kitchen/cheese", .size = {160, 120}});
    // Made after the filling and placed higher, at 64 against 46, so the yellow cheese lies on the
    // sauce and leaves a red rim around it: it is 150 wide and the sauce 300.
    rt::GameObject& grated = ck::later(rt, *b.bowl,
                                       {.name = "SauceCheeseInBowl",
                                        .at = {0, 64, 0},
                                        .art = "kitchen/bowl_fill",
                                        .size = {150, 40},
                                        .tint = rt::Color::rgb(0xffe066)});
    ck::drop(rt, s,
             {.thing = cheese,
              .spot = *b.bowl,
              .touch = 1,
              .sound = ck::board(&Board::Cheese_sound),
              .reveal = &grated});
}

// Fills both tacos at once: each ingredient is dropped a single time on the plate and appears in
// both shells.
void tacoPreparation(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "TacoPreparation", 1, false, next);
    m.TacoPreparation = s.panel;
    rt::GameObject& plate = kit::prop(rt, s.panel,
                                      {.name = "TacoPlate",
                                       .at = {0, -240, 0},
                                       .art = "kitchen/plate",
                                       .size = {620, 190},
                                       .collider = {560, 280}});
    // The shells are made before the fillings, so the fillings lie in front of them. The x
    // positions are repeated in the loop over the fillings and must stay equal, or the pieces
    // would miss their shells.
    for (float x : {-140.f, 140.f})
        kit::prop(rt, &plate,
                  {.name = "TacoShell",
                   .at = {x, 90, 0},
                   .art = "kitchen/taco_shell",
                   .size = {240, 150}});
    const struct {
        const char* name;
        const char* art;
        rt::Vec2 size;
        rt::Vec3 at;
        rt::Vec2 fillSize;
        // Heights above the plate's centre, growing from row to row: 130 for meat, 145 for lettuce
        // and 160 for cheese. The shell's top is at 90 + 75 = 165, while the pieces reach 170, 183
        // and 188, so each layer sticks out a little above the one before.
        float fillY;
        void (Board::*sound)();
    } rows[] = {
        {"TacoMeat", "kitchen/meat", {180, 120}, kLeftShelf, {150, 80}, 130, &Board::Click_s},
        {"TacoLettuce",
         "kitchen/lettuce",
         {150, 120},
         kRightShelf,
         {120, 76},
         145,
         &Board::cutting},
        {"TacoCheese",
         "kitchen/cheese",
         {160, 120},
         kHighLeft,
         {80, 56},
         160,
         &Board::Cheese_sound},
    };
    int touch = 0;
    for (const auto& r : rows) {
        // The holder is hidden and its two pieces are not, so revealing the holder shows both
        // together. That is why one reveal is enough for two tacos.
        rt::GameObject& filling = kit::prop(
            rt, &plate, {.name = std::string(r.name) + "OnPlate", .art = "", .shown = false});
        for (float x : {-140.f, 140.f})
            kit::prop(rt, &filling,
                      {.name = std::string(r.name) + "Piece",
                       .at = {x, r.fillY, 0},
                       .art = r.art,
                       .size = r.fillSize});
        rt::GameObject& thing =
            ck::carried(rt, *s.panel, {.name = r.name, .at = r.at, .art = r.art, .size = r.size});
        ck::drop(rt, s,
                 {.thing = thing,
                  .spot = plate,
                  .touch = touch++,
                  .sound = ck::board(r.sound),
                  .reveal = &filling});
    }
}

// Uses the same tapping as the dough, with pictures of the taco after zero, one, two and three
// bites.
void tapToEat(rt::Runtime& rt, MainScript& m, rt::GameObject& next) {
    rt::GameObject& drink = kit::panel(rt, nullptr, {.name = "Drink", .art = "", .order = 1});
    kit::prop(rt, &drink,
              {.name = "Glass", .at = {420, -170, 0}, .art = "kitchen/drink", .size = {120, 240}});
    // The glass is a panel of its own, separate from the eating step, so it stays hidden until the
    // script shows it through canlay.
    drink.setActive(false);
    m.canlay = &drink;

    const ck::Step s = ck::step(rt, "TabToEat", 1, false, next);
    m.TabToEat = s.panel;
    kit::prop(rt, s.panel,
              {.name = "EatPlate", .at = {0, -260, 0}, .art = "kitchen/plate", .size = {520, 160}});
    rt::GameObject& taco = kit::prop(rt, s.panel, {.name = "Taco", .at = {0, -140, 0}, .art = ""});
    std::vector<rt::GameObject*> looks;
    // Four looks for three bites. The last one, bites == 3, is deliberately left without a
    // picture, so the taco is gone after the final change, yet the list still has an entry to
    // switch to.
    for (int bites = 0; bites <= 3; ++bites) {
        rt::GameObject& look = kit::prop(
            rt, &taco,
            {.name = "TacoBites" + std::to_string(bites), .art = "", .shown = bites == 0});
        if (bites < 3)
            kit::prop(rt, &look,
                      {.name = "TacoPicture", .art = "kitchen/taco", .size = {336, 238}});
        // Bites come out of the right end, one after the other.
        for (int k = 0; k < bites && bites < 3; ++k)
            kit::prop(rt, &look,
                      {.name = "Bite",
                       .at = {150 - 70.f * static_cast<float>(k), 60, 0},
                       .art = "desserts/bite_mark",
                       .size = {110, 110}});
        looks.push_back(&look);
    }
    // The holder keeps its 340 by 240 touch area when its visible look changes, so a taco with
    // bites taken out is hit as easily as a whole one.
    ck::taps(rt, s,
             {.thing = taco,
              .firstTouch = 0,
              .looks = looks,
              .sound = ck::all({ck::board(&Board::bite_sound), ck::board(&Board::P_Hit)}),
              .collider = {340, 240}});
}

}  // namespace

// Creates the shared frame and the script first, because the step builders store their panels in
// the script and pass the same next button on to their steps.
void buildStoveKitchen(rt::Runtime& rt) {
    const ck::Frame frame = ck::addFrame(rt, "bg/kitchen");
    auto& m = rt.createObject("MainScript").addComponent<MainScript>();
    rt::GameObject& next = *frame.next;
    m.next = &next;
    // Bound once here, since the nine steps share this button. Binding it inside the builders
    // would attach the handler again for each step.
    next.getComponent<rt::Button>()->onClick(kit::bind(m, &MainScript::OnClickNext));
    // The stove's lights, top right: grey while off, orange while on.
    m.OnM = &ck::lamp(rt, *frame.hud, "StoveOff", {620, 400, 0}, false, true);
    // Both lamps stand at the same place with opposite flags, so swapping which one is shown looks
    // like a single light changing colour. Mind the names: OnM holds the grey lamp and IsOn the
    // orange one.
    m.IsOn = &ck::lamp(rt, *frame.hud, "StoveOn", {620, 400, 0}, true, false);

    // The calls follow the order in which the player cooks.
    doughMaking(rt, m, next);
    doughFlatten(rt, m, next);
    doughFrying(rt, m, next);
    doughShape(rt, m, next);
    meatMixer(rt, m, next);
    saladMixer(rt, m, next);
    sauceMaker(rt, m, next);
    tacoPreparation(rt, m, next);
    tapToEat(rt, m, next);
}

}  // namespace scenes
