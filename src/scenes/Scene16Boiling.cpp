// Scenes 16 and 17, the boiling kitchen: the meat boiled on the first burner, a sauce mixed,
// corn boiled on the second burner; then (in 17) the stew made, decorated and served in a bowl
// chosen from three. One panel per step.
#include "minigames/MainScriptP.h"
#include "runtime/Sequence.h"
#include "scenes/CookingKit.h"
#include "scenes/KitchenScenes.h"

namespace scenes {
namespace {

namespace ck = cooking_kit;
using Board = SoundManager_Own;

// The sauce's red is used only in the mixing bowl. The stew's colour below is shared by the pot,
// the bowl being decorated and the serving bowls, so changing it there keeps all three steps
// alike.
const rt::Color kSauce = rt::Color::rgb(0xe0402e);
const rt::Color kStew = rt::Color::rgb(0xd8553a);

// Starting places for the things the player carries, in the step panel's own coordinates: two
// heights, -80 and 200, on either side. A step gives each of its things a different place, so a
// new one needs a place that is still free.
constexpr rt::Vec3 kLeftShelf{-480, -80, 0};
constexpr rt::Vec3 kRightShelf{480, -80, 0};
constexpr rt::Vec3 kHighLeft{-480, 200, 0};
constexpr rt::Vec3 kHighRight{480, 200, 0};
constexpr float kBurnerX = 140;  // the cooktop's burners and knobs, left and right of centre

// One burner of the cooktop with an open pot of water on it: its fire below the pot, its steam
// above, its knob, and the water that takes what is dropped in once it is hot.
struct Burner {
    rt::GameObject* fire;
    rt::GameObject* smoke;
    // The drop spot for this burner. Its collider is built switched off, and boilMeat and boilCorn
    // pass the object to MainScriptP, since nothing in the builders switches it on.
    rt::GameObject* water;
    rt::GameObject* knob;
};
// Builds one burner's parts around the column x and returns the four that the step has to wire up;
// the pot is left out because it is only a picture. The name goes in front of each part, so
// "First" at x -140 gives FirstFire, FirstPot, FirstWater, FirstSteam and FirstKnob. Fire and
// steam start hidden.
Burner burner(rt::Runtime& rt, rt::GameObject& panel, const std::string& name, float x) {
    Burner b{};
    b.fire = &kit::prop(rt, &panel,
                        {.name = name + "Fire",
                         .at = {x, -215, 0},
                         .art = "kitchen/flame",
                         .size = {105, 120},
                         .shown = false});
    kit::prop(
        rt, &panel,
        {.name = name + "Pot", .at = {x, -150, 0}, .art = "kitchen/pot_open", .size = {280, 200}});
    // The collider, 230 by 150, is smaller than the 280 by 200 pot, and its centre is 54 units
    // higher (-96 against -150), towards the pot's opening, where things are dropped in.
    b.water = &kit::prop(rt, &panel,
                         {.name = name + "Water",
                          .at = {x, -96, 0},
                          .art = "",
                          .collider = {230, 150},
                          .colliderEnabled = false});
    b.smoke = &kit::prop(rt, &panel,
                         {.name = name + "Steam",
                          .at = {x, 20, 0},
                          .art = "kitchen/steam",
                          .size = {160, 160},
                          .shown = false});
    // No handler is given here because the two burners answer to different methods of MainScriptP;
    // each step attaches its own to the returned knob.
    b.knob = &kit::button(rt, &panel,
                          {.name = name + "Knob",
                           .at = {x, -350, 0},
                           .art = "kitchen/knob",
                           .text = "",
                           .size = {120, 120},
                           .onClick = nullptr});
    return b;
}

// The panel's own name goes in front, so the cooktops of the two boiling steps can be told apart
// as long as their panels are named differently.
void cooktop(rt::Runtime& rt, rt::GameObject& panel) {
    kit::prop(rt, &panel,
              {.name = panel.name() + "Cooktop",
               .at = {0, -300, 0},
               .art = "kitchen/stove",
               .size = {620, 300}});
}

// The returned bowl does two jobs for sauceMixture and decorate: it is the spot that things are
// dropped on, and the parent of the pictures that appear inside it.
rt::GameObject& bowl(rt::Runtime& rt, rt::GameObject& panel, const std::string& name) {
    return kit::prop(rt, &panel,
                     {.name = name,
                      .at = {0, -200, 0},
                      .art = "kitchen/bowl",
                      .size = {390, 210},
                      .collider = {360, 220}});
}

// Makes a picture that a drop can reveal later. It is a child of the bowl, so its place counts
// from the bowl's centre: with the bowl at y -200, a content at y 46 lies at -154 on the panel.
rt::GameObject& inBowl(rt::Runtime& rt, rt::GameObject& bowlObject, const std::string& name,
                       rt::Vec3 at, const char* art, rt::Vec2 size,
                       rt::Color tint = rt::Color::white()) {
    return ck::later(rt, bowlObject,
                     {.name = name, .at = at, .art = art, .size = size, .tint = tint});
}

// Two touches in order: the knob is touch 0, the meat dropped into the water is touch 1. The fire,
// steam and water are stored in MainScriptP while building, so they are in place before the knob's
// click can reach OnClickButton.
void boilMeat(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "BoilMeet", 1, true, next);
    m.BoilMeet = s.panel;
    cooktop(rt, *s.panel);
    const Burner b = burner(rt, *s.panel, "First", -kBurnerX);
    m.Fire = b.fire;
    m.Smoke = b.smoke;
    m.waterBM = b.water;
    // The boiled meat is a child of the water, not of the panel, so it keeps its place in the pot.
    // Only the water's collider starts off; the object itself has to stay active for this child to
    // be seen.
    rt::GameObject& meatIn = ck::later(
        rt, *b.water,
        {.name = "MeatInPot", .at = {0, 10, 0}, .art = "kitchen/meat", .size = {150, 100}});
    rt::GameObject& meat = ck::carried(
        rt, *s.panel,
        {.name = "BoilMeat", .at = kRightShelf, .art = "kitchen/meat", .size = {180, 120}});
    // The knob has two listeners' worth of work: this click goes to MainScriptP, while buttonTouch
    // below counts the same press as the step's touch 0.
    b.knob->getComponent<rt::Button>()->onClick(kit::bind(m, &MainScriptP::OnClickButton));
    ck::buttonTouch(rt, s, *b.knob, 0);
    // The spot is the water, not the pot, because the pot has no collider of its own. The hint
    // delay of 2.1 is used for the two drops into a burner's water and for no other drop here, so
    // change both together.
    ck::drop(rt, s,
             {.thing = meat,
              .spot = *b.water,
              .touch = 1,
              .sound = ck::all({ck::board(&Board::Jug_sound), ck::board(&Board::P_Magic_Wall)}),
              .reveal = &meatIn,
              .hintDelay = 2.1f});
}

// Three drops on one bowl, in touch order: the jar shows the red sauce, the tomato shows its piece
// on top, and the spoon replaces them with the stirred mixture.
void sauceMixture(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "SauseMixture", 1, false, next);
    m.SauseMixture = s.panel;
    rt::GameObject& b = bowl(rt, *s.panel, "SauseBowl");
    rt::GameObject& red =
        inBowl(rt, b, "SauseInBowl", {0, 46, 0}, "kitchen/bowl_fill", {300, 64}, kSauce);
    rt::GameObject& tomatoIn =
        inBowl(rt, b, "SauseTomatoInBowl", {60, 66, 0}, "kitchen/tomato", {80, 74});
    // Slightly larger than the red fill so that it covers it. With pictures centred on their
    // places, the red spans x -150 to 150 and y 14 to 78, this one x -153 to 153 and y 14 to 82.
    rt::GameObject& stirred = inBowl(rt, b, "SauseStirred", {0, 48, 0}, "kitchen/bowl_fill",
                                     {306, 68}, rt::Color::rgb(0xc8302a));
    rt::GameObject& jar = ck::carried(
        rt, *s.panel,
        {.name = "ChiliJar", .at = kLeftShelf, .art = "kitchen/sauce_jar", .size = {132, 176}});
    rt::GameObject& tomato = ck::carried(
        rt, *s.panel,
        {.name = "SauseTomato", .at = kRightShelf, .art = "kitchen/tomato", .size = {120, 110}});
    rt::GameObject& spoon = ck::carried(rt, *s.panel,
                                        {.name = "SauseSpoon",
                                         .at = kHighRight,
                                         .art = "kitchen/spoon",
                                         .size = {63, 198},
                                         .turn = -30});
    ck::drop(rt, s,
             {.thing = jar,
              .spot = b,
              .touch = 0,
              .sound = ck::board(&Board::Pouring_Sound),
              .reveal = &red});
    ck::drop(rt, s,
             {.thing = tomato,
              .spot = b,
              .touch = 1,
              .sound = ck::board(&Board::cutting),
              .reveal = &tomatoIn});
    // Only the tomato piece has to be concealed: the red sauce stays shown underneath, hidden by
    // the larger stirred fill. Shrinking that fill would let the red show at the edges.
    ck::drop(rt, s,
             {.thing = spoon,
              .spot = b,
              .touch = 2,
              .sound = ck::board(&Board::Jug_sound),
              .reveal = &stirred,
              .conceal = &tomatoIn});
}

// Follows the same course as boilMeat, but on the right-hand burner and with its own set of
// MainScriptP fields (those ending in BH). Mixing up the two sets would make one knob act on the
// other step's burner. The resting pot is a picture without a collider, and no drop names it.
void boilCorn(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "BoilHarminary", 1, false, next);
    m.BoilHarminary = s.panel;
    cooktop(rt, *s.panel);
    // The meat's pot rests on the first burner, its lid on.
    kit::prop(rt, s.panel,
              {.name = "RestingPot",
               .at = {-kBurnerX, -140, 0},
               .art = "kitchen/pot",
               .size = {280, 220}});
    const Burner b = burner(rt, *s.panel, "Second", kBurnerX);
    m.FireBH = b.fire;
    m.SmokeBH = b.smoke;
    m.waterBH = b.water;
    // The loose corn is drawn as a tinted fill instead of the cob that was carried; makeStew uses
    // the same picture and tint for its corn, so the two should stay alike.
    rt::GameObject& cornIn = ck::later(rt, *b.water,
                                       {.name = "CornInPot",
                                        .at = {0, 10, 0},
                                        .art = "kitchen/bowl_fill",
                                        .size = {190, 44},
                                        .tint = rt::Color::rgb(0xfff1a8)});
    // Moved 40 units out from the shelf, to x 520. The 110-wide cob then begins at 465, which
    // leaves 185 units to the edge of the pot at 280 instead of 145.
    rt::GameObject& corn = ck::carried(rt, *s.panel,
                                       {.name = "BoilCorn",
                                        .at = kRightShelf + rt::Vec3{40, 0, 0},
                                        .art = "kitchen/corn",
                                        .size = {110, 200}});
    // This knob calls OnClickButton1, whereas the first burner's calls OnClickButton.
    b.knob->getComponent<rt::Button>()->onClick(kit::bind(m, &MainScriptP::OnClickButton1));
    ck::buttonTouch(rt, s, *b.knob, 0);
    ck::drop(rt, s,
             {.thing = corn,
              .spot = *b.water,
              .touch = 1,
              .sound = ck::all({ck::board(&Board::Jug_sound), ck::board(&Board::P_Magic_Wall)}),
              .reveal = &cornIn,
              .hintDelay = 2.1f});
}

// The pot is both drop spot and parent of its contents. Each table row gives one ingredient's look
// on the shelf, its look inside the pot and its sound, and the loop turns the row into a hidden
// picture, a carried thing and the drop that joins them.
void makeStew(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "MakePozole", 1, false, next);
    m.MakePozole = s.panel;
    rt::GameObject& pot = kit::prop(rt, s.panel,
                                    {.name = "StewPot",
                                     .at = {0, -190, 0},
                                     .art = "kitchen/pot_open",
                                     .size = {392, 280},
                                     .collider = {360, 280}});
    const struct {
        const char* name;
        const char* art;
        rt::Vec2 size;
        rt::Vec3 at;
        const char* inPotArt;
        rt::Vec2 inPotSize;
        // Counted from the pot's centre, unlike the shelf place above, which counts from the
        // panel. Meat at x -60 (120 wide) ends at 0 and corn at x 70 (110 wide) begins at 15, so
        // they lie side by side on the sauce.
        rt::Vec3 inPotAt;
        rt::Color tint;
        // Names a method without an object, so the table needs no sound board to exist while the
        // scene is being built.
        void (Board::*sound)();
    } rows[] = {
        {"StewSauce",
         "kitchen/sauce_jar",
         {132, 176},
         kLeftShelf,
         "kitchen/bowl_fill",
         {290, 50},
         {0, 74, 0},
         kStew,
         &Board::Pouring_Sound},
        {"StewMeat",
         "kitchen/meat",
         {180, 120},
         kRightShelf,
         "kitchen/meat",
         {120, 80},
         {-60, 90, 0},
         rt::Color::white(),
         &Board::Jug_sound},
        {"StewCorn",
         "kitchen/corn",
         {110, 200},
         kHighLeft,
         "kitchen/bowl_fill",
         {110, 30},
         {70, 92, 0},
         rt::Color::rgb(0xfff1a8),
         &Board::Jug_sound},
    };
    // Rows take their touch numbers from their order: sauce 0, meat 1, corn 2. Reordering the
    // table therefore reorders the step.
    int touch = 0;
    for (const auto& r : rows) {
        rt::GameObject& in = ck::later(rt, pot,
                                       {.name = std::string(r.name) + "InPot",
                                        .at = r.inPotAt,
                                        .art = r.inPotArt,
                                        .size = r.inPotSize,
                                        .tint = r.tint});
        rt::GameObject& thing =
            ck::carried(rt, *s.panel, {.name = r.name, .at = r.at, .art = r.art, .size = r.size});
        ck::drop(rt, s,
                 {.thing = thing,
                  .spot = pot,
                  .touch = touch++,
                  .sound = ck::board(r.sound),
                  .reveal = &in});
    }
    // Unlike a burner's steam, this is not built hidden and is not handed to MainScriptP.
    kit::prop(rt, s.panel,
              {.name = "StewSteam", .at = {0, 60, 0}, .art = "kitchen/steam", .size = {200, 200}});
}

// The bowl arrives with its stew already showing, as a plain prop and not a later one. The three
// toppings are then dropped in row order: lettuce, lime, tomato.
void decorate(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    const ck::Step s = ck::step(rt, "Decorate", 1, false, next);
    m.Decorate = s.panel;
    rt::GameObject& b = bowl(rt, *s.panel, "StewBowl");
    kit::prop(rt, &b,
              {.name = "StewInBowl",
               .at = {0, 46, 0},
               .art = "kitchen/bowl_fill",
               .size = {300, 64},
               .tint = kStew});
    const struct {
        const char* name;
        const char* art;
        rt::Vec2 size;
        // The first is the starting place on the panel, the second the resting place counted from
        // the bowl. This member shares its name with the inBowl function; the loop below uses
        // both.
        rt::Vec3 at, inBowl;
        void (Board::*sound)();
    } rows[] = {
        {"TopLettuce",
         "kitchen/lettuce",
         {150, 120},
         kLeftShelf,
         {-80, 68, 0},
         &Board::scerroirs_sound},
        {"TopLime", "kitchen/lime", {110, 100}, kRightShelf, {80, 68, 0}, &Board::cutting},
        {"TopTomato", "kitchen/tomato", {120, 110}, kHighLeft, {0, 80, 0}, &Board::cutting},
    };
    int touch = 0;
    for (const auto& r : rows) {
        // A topping shrinks to 0.6 of its carried size: the lettuce goes from 150 by 120 to 90 by
        // 72. Placed at x -80, 0 and 80, all three fit within the 300-wide stew.
        rt::GameObject& in = inBowl(rt, b, std::string(r.name) + "InBowl", r.inBowl, r.art,
                                    {r.size.x * 0.6f, r.size.y * 0.6f});
        rt::GameObject& thing =
            ck::carried(rt, *s.panel, {.name = r.name, .at = r.at, .art = r.art, .size = r.size});
        ck::drop(rt, s,
                 {.thing = thing,
                  .spot = b,
                  .touch = touch++,
                  .sound = ck::all({ck::board(r.sound), ck::board(&Board::P_Star_2)}),
                  .reveal = &in});
    }
}

// Three bowls in a row (the grid, below the step panel and its hand): the first tap chooses one
// (the others go, it glides to the middle and fills), the second serves it.
void chooseBowl(rt::Runtime& rt, MainScriptP& m, rt::GameObject& next) {
    // The bowls hang from this separate panel and not from the step's. Its order of 1 is why the
    // step below asks for 2, where the other steps ask for 1.
    rt::GameObject& grid = kit::panel(rt, nullptr, {.name = "BowlGrid", .art = "", .order = 1});
    m.grid = &grid;
    kit::prop(
        rt, &grid,
        {.name = "ServingPlate", .at = {0, -290, 0}, .art = "kitchen/plate", .size = {520, 160}});
    const ck::Step s = ck::step(rt, "SelectionOfbowl", 2, false, next);
    m.SelectionOfbowl = s.panel;
    // Exactly one row must have x 0, because the loop below picks out the middle bowl by that
    // value.
    const struct {
        const char* name;
        float x;
        rt::Color tint;
    } bowls[] = {{"BowlPink", -380, rt::Color::rgb(0xffb3d9)},
                 {"BowlBlue", 0, rt::Color::white()},
                 {"BowlGreen", 380, rt::Color::rgb(0xc8ffb0)}};
    std::vector<rt::Handle<rt::GameObject>> all;
    std::vector<TapSpot*> spots;
    for (const auto& row : bowls) {
        // This parent carries the collider and the taps, while its three children are complete
        // looks of the same bowl: empty, full and served. Only the empty one is built showing.
        rt::GameObject& b = kit::prop(
            rt, &grid,
            {.name = row.name, .at = {row.x, -200, 0}, .art = "", .collider = {340, 220}});
        rt::GameObject& empty = kit::prop(rt, &b,
                                          {.name = std::string(row.name) + "Empty",
                                           .art = "kitchen/bowl",
                                           .size = {330, 178},
                                           .tint = row.tint});
        // A holder without a picture of its own, so that bowl and stew appear and disappear
        // together as one look. The served holder works the same way.
        rt::GameObject& full =
            ck::later(rt, b, {.name = std::string(row.name) + "Full", .art = "", .size = {}});
        kit::prop(rt, &full,
                  {.name = "Bowl", .art = "kitchen/bowl", .size = {330, 178}, .tint = row.tint});
        kit::prop(rt, &full,
                  {.name = "Stew",
                   .at = {0, 60, 0},
                   .art = "kitchen/bowl_fill",
                   .size = {270, 64},
                   .tint = kStew});
        rt::GameObject& served =
            ck::later(rt, b, {.name = std::string(row.name) + "Served", .art = "", .size = {}});
        kit::prop(rt, &served,
                  {.name = "Bowl", .art = "kitchen/bowl", .size = {330, 178}, .tint = row.tint});
        kit::prop(rt, &served,
                  {.name = "Stew",
                   .at = {0, 60, 0},
                   .art = "kitchen/bowl_fill",
                   .size = {270, 64},
                   .tint = kStew});
        kit::prop(rt, &served,
                  {.name = "Lime", .at = {60, 80, 0}, .art = "kitchen/lime", .size = {66, 60}});
        kit::prop(rt, &served,
                  {.name = "Leaf", .at = {-50, 80, 0}, .art = "kitchen/lettuce", .size = {80, 64}});
        all.emplace_back(&b);
        // The order is the order of play: untouched, after the first tap, after the second. Two
        // taps need three looks.
        const std::vector<rt::GameObject*> looks{&empty, &full, &served};
        // Only the middle bowl is set up through ck::taps, with touch 0 as its first. The side
        // bowls get a bare TapSpot with the same task, so their tap count and looks have to be
        // filled in by hand and kept equal to the middle one's.
        if (row.x == 0) {
            spots.push_back(
                &ck::taps(rt, s, {.thing = b, .firstTouch = 0, .looks = looks, .sound = nullptr}));
        } else {
            auto& spot = b.addComponent<TapSpot>();
            spot.task = s.task;
            spot.taps = 2;
            for (rt::GameObject* look : looks) spot.looks.emplace_back(look);
            spots.push_back(&spot);
        }
    }
    // A second loop is needed because each callback copies the list of bowls. Set in the first
    // loop, BowlPink's copy would hold only itself, and choosing it would leave the other two
    // standing.
    for (TapSpot* spot : spots) {
        // The callback runs long after this function has returned, so it holds a handle and its
        // own copy of the list, not references to locals. If the spot is gone by then, it does
        // nothing.
        spot->onTap = [self = rt::Handle<TapSpot>(spot), all] {
            TapSpot* chosen = self.get();
            if (!chosen) return;
            // The count already includes the current tap, so 1 means the bowl has just been
            // chosen. The second tap goes to the other branch, which only plays the celebration
            // sounds.
            if (chosen->tapsTaken() == 1) {
                for (const auto& other : all)
                    if (rt::GameObject* o = other.get(); o && o != &chosen->gameObject())
                        o->setActive(false);
                // The glide belongs to the grid: the bowl's own squash on a quick second tap
                // must not stop it half-way.
                rt::GameObject& b = chosen->gameObject();
                // The target keeps the row's height of -200, so BowlPink slides level from x -380
                // to 0, while BowlBlue is there already. A bowl without a parent skips the glide
                // but still gets its sound.
                if (rt::Transform* holder = b.transform().parent())
                    rt::Sequence(holder->gameObject()).localMove(b, {0, -200, 0}, 0.3f).start();
                if (auto* board = SoundManager_Own::Instance.get()) board->Pouring_Sound();
            } else if (auto* board = SoundManager_Own::Instance.get()) {
                board->Celebration_s();
                board->P_Fire_Cracker_Boom();
            }
        };
    }
    // The grid is not part of the step's panel, so it has to be hidden separately until this step
    // comes. MainScriptP holds it in its grid field.
    grid.setActive(false);
}

}  // namespace

// Sets up the frame, MainScriptP and the lamps, then builds all the steps at once, in playing
// order. The steps do not know one another: each stores its panel in MainScriptP and receives the
// same Next button, whose click goes to OnClickNext.
void buildBoilingKitchen(rt::Runtime& rt) {
    const ck::Frame frame = ck::addFrame(rt, "bg/kitchen");
    auto& m = rt.createObject("MainScriptP").addComponent<MainScriptP>();
    rt::GameObject& next = *frame.next;
    m.next = &next;
    next.getComponent<rt::Button>()->onClick(kit::bind(m, &MainScriptP::OnClickNext));
    // Each burner's lights, top right: grey while off, orange while on; the second burner's
    // appear when its pot is needed.
    m.OnBM = &ck::lamp(rt, *frame.hud, "FirstBurnerOff", {520, 400, 0}, false, true);
    // Lies exactly on top of the grey lamp, so just one of the pair should be showing. The last
    // argument sets that at the start: true for the grey one, false for this one.
    m.IsOnBM = &ck::lamp(rt, *frame.hud, "FirstBurnerOn", {520, 400, 0}, true, false);
    // Both lamps of the second burner start hidden, so this corner place stays empty at first.
    m.OnBH = &ck::lamp(rt, *frame.hud, "SecondBurnerOff", {640, 400, 0}, false, false);
    m.IsOnBH = &ck::lamp(rt, *frame.hud, "SecondBurnerOn", {640, 400, 0}, true, false);

    boilMeat(rt, m, next);
    sauceMixture(rt, m, next);
    boilCorn(rt, m, next);
    makeStew(rt, m, next);
    decorate(rt, m, next);
    chooseBowl(rt, m, next);
}

}  // namespace scenes
