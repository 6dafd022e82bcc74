// Scene 8, the chocolate cone: three creams fill the cone's scoops, three decorations rain
// toppings on it, then the child bites the finished cones. The cone stands at the right of the
// middle; each phase's buttons come in on a tray at the left, under the same three hints.
#include "scenes/Scene08ChocolateCone.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "interaction/EndPointMover.h"
#include "runtime/Animator.h"
#include "runtime/Canvas.h"
#include "runtime/Image.h"
#include "runtime/Runtime.h"
#include "runtime/SpriteRenderer.h"
#include "scenes/Effects.h"
#include "scenes/Kit.h"
#include "scenes/PlayHud.h"
#include "stages/desserts/ChocolateCone.h"

namespace scenes {
namespace {

using Object = ChocolateCone::Object;

// The cone and its three scoops, bottom to top (strawberry, mango, grape), in canvas units.
constexpr rt::Vec3 kConeAt{150, -270, 0};
constexpr rt::Vec2 kConeSize{182, 286};
constexpr std::array<rt::Vec3, 3> kScoopAt{{{150, -110, 0}, {150, -25, 0}, {150, 60, 0}}};
// Scoops are 168 high but their centres are 85 apart, so each overlaps the one below it by 83
// units and the three read as one stack.
constexpr rt::Vec2 kScoopSize{192, 168};
constexpr std::array<const char*, 3> kFlavours{"strawberry", "mango", "grape"};

// The trays end with their buttons in one column at x -449; the cream tray's buttons are
// strawberry, mango, grape from the top, and the hints Ind1, Ind2, Ind3 point at those spots.
constexpr float kColumnX = -449;
constexpr std::array<float, 3> kRowY{230, 0, -230};
// The outer rows sit at 230 and -230, so a button 170 high reaches 315 from the middle and stays
// inside the board's half height of 360.
constexpr rt::Vec2 kTraySize{260, 720};
constexpr rt::Vec3 kFingertip{40, -35, 0};  // from a button's centre

// Joins kind and flavour into a picture path: ("scoop", 1) gives "desserts/scoop_mango". The
// flavour indexes kFlavours unchecked and must be below 3.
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
    // The square root spreads the spots evenly by area instead of crowding them at the centre.
    // With i below n the result stays under 1: for n = 5 it runs from 0.316 to 0.949. An n of 0
    // would divide by zero.
    const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(n));
    // The golden angle in radians, about 137.5 degrees, which keeps successive spots from lining
    // up in spokes.
    const float a = 2.39996f * static_cast<float>(i);
    const rt::Vec3 c = kScoopAt[scoop];
    // The spiral is flattened to an ellipse reaching 72 sideways and 42 up and down, centred 8
    // above the scoop's middle, so spots stay within the 192 by 168 picture. Scoop 1, i = 0, n = 5
    // gives about (172.8, -17).
    return {c.x + 72 * r * std::cos(a), c.y + 8 + 42 * r * std::sin(a), 0};
}

// Adds a cone and its scoops from bottom to top. The prefix keeps object names apart between
// panels ("EmptyScoop1", "FullScoop1"), which matters because the making panel finds its scoops
// again by name.
rt::GameObject& coneWithScoops(rt::Runtime& rt, rt::GameObject& panel, const std::string& prefix) {
    rt::GameObject& cone = kit::prop(rt, &panel,
                                     {.name = prefix + "Cone",
                                      .at = kConeAt,
                                      .art = "desserts/cone_chocolate",
                                      .size = kConeSize});
    for (std::size_t f = 0; f < kFlavours.size(); ++f)
        kit::prop(rt, &panel,
                  {.name = prefix + "Scoop" + std::to_string(f + 1),
                   .at = kScoopAt[f],
                   .art = flavourArt("scoop", f),
                   .size = kScoopSize});
    return cone;
}

// A tray of three buttons in a rig that puts the tray's end position on the column.
rt::GameObject& tray(rt::Runtime& rt, rt::GameObject& panel, const char* name, float endX,
                     float startX) {
    // The rig's offset cancels endX, so a tray moved to local x endX lands on the column whatever
    // that value is. For Slide the rig is at -449 + 199 = -250, and -250 - 199 = -449; for Slide2
    // it is at -444, and -444 - 5 = -449.
    rt::GameObject& rig =
        kit::prop(rt, &panel, {.name = std::string(name) + "Rig", .at = {kColumnX - endX, 0, 0}});
    // The tray begins at startX inside the rig; endX is used for placing the rig and is not stored
    // on the tray.
    rt::GameObject& t = kit::prop(rt, &rig, {.name = name, .at = {startX, 0, 0}});
    kit::prop(rt, &t, {.name = std::string(name) + "Board", .art = "ui/panel", .size = kTraySize});
    return t;
}

rt::ParticleSystem& burst(rt::Runtime& rt, rt::GameObject& parent, const char* name, rt::Vec3 at,
                          rt::Color colour) {
    return kit::effect(rt, &parent, name, at, effects::stars(colour));
}

// ---- phase 1 ----

void buildMakingPanel(rt::Runtime& rt, ChocolateCone& c) {
    // The making panel is the first phase, so it is the one of the three panels built without
    // .shown = false.
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "IceCreamMakingPanel"});
    c.IceCreamMakingPanel = &panel;
    coneWithScoops(rt, panel, "Empty");
    // The scoops of this panel are the layers: they are repainted over the empty look as
    // each fills from the bottom.
    const std::array<Object ChocolateCone::*, 3> layers{
        &ChocolateCone::ConeStrawberry, &ChocolateCone::ConeMango, &ChocolateCone::ConeGrapes};
    const std::array<const char*, 3> layerNames{"ConeStrawberry", "ConeMango", "ConeGrapes"};
    // The loop index is the flavour, so the member and name arrays above must keep the order of
    // kFlavours; a swapped entry would paint one flavour and hand its object to another's member.
    for (std::size_t f = 0; f < 3; ++f) {
        // coneWithScoops must have run already, as the scoops are looked up by the names it gave
        // them. They are faded to 22 percent opacity and stay as a faint guide under the layers,
        // which share their place and size.
        if (auto* shadow = rt.findIncludingInactive("EmptyScoop" + std::to_string(f + 1)))
            shadow->getComponent<rt::Image>()->color = {1, 1, 1, 0.22f};
        rt::GameObject& layer = kit::prop(rt, &panel,
                                          {.name = layerNames[f],
                                           .at = kScoopAt[f],
                                           .art = flavourArt("scoop", f),
                                           .size = kScoopSize});
        auto* image = layer.getComponent<rt::Image>();
        image->filled = true;
        image->fillMethod = rt::FillMethod::Vertical;
        // A fill of 0 hides the layer although the object is active, so only the faint scoop is
        // seen until the amount is raised.
        image->setFillAmount(0);
        c.*layers[f] = &layer;
    }

    // The piping bags wait above the cone; the pressed one wiggles while it pours.
    const std::array<Object ChocolateCone::*, 3> creams{
        &ChocolateCone::StrawberryCream, &ChocolateCone::MangoCream, &ChocolateCone::GrapeCream};
    const std::array<const char*, 3> creamNames{"StrawberryCream", "MangoCream", "GrapeCream"};
    for (std::size_t f = 0; f < 3; ++f) {
        // The bags fan out around the cone's x: for f = 0, 1, 2 they hang at x -20, 150 and 320
        // with turns of 14, 0 and -14, so the middle one is straight and the outer two tilt in
        // opposite directions.
        rt::GameObject& bag =
            kit::prop(rt, &panel,
                      {.name = creamNames[f],
                       .at = {kConeAt.x + 170 * (static_cast<float>(f) - 1), 325, 0},
                       .art = flavourArt("piping_bag", f),
                       .size = {119, 187},
                       .turn = -14 * (static_cast<float>(f) - 1)});
        auto& squeeze = bag.addComponent<rt::Animator>();
        squeeze.motion = rt::Motion::Wiggle;
        squeeze.speed = 2.5f;
        // The wiggle is configured now but switched off, so the bags hang still until the Animator
        // is enabled.
        squeeze.setEnabled(false);
        c.*creams[f] = &bag;
    }

    // Local positions inside the rig: the tray starts at -1100, which is x -1350 on the canvas,
    // and is meant to stop at -199.
    rt::GameObject& slide = tray(rt, panel, "Slide", -199, -1100);
    c.Slide = &slide;
    const std::array<void (ChocolateCone::*)(), 3> handlers{&ChocolateCone::StrawberryCreambtn,
                                                            &ChocolateCone::MangoCreambtn,
                                                            &ChocolateCone::GrapeCreambtn};
    const std::array<const char*, 3> buttonNames{"StrawberryCreamButton", "MangoCreamButton",
                                                 "GrapeCreamButton"};
    for (std::size_t f = 0; f < 3; ++f) {
        // Buttons start without taking presses, so a tap while the tray is still out of place does
        // nothing. CreamBtns receives them in flavour order, which is also the order of the rows
        // from the top.
        rt::GameObject& b = kit::button(rt, &slide,
                                        {.name = buttonNames[f],
                                         .at = {0, kRowY[f], 0},
                                         .art = flavourArt("cream", f),
                                         .size = {180, 170},
                                         .onClick = kit::bind(c, handlers[f]),
                                         .interactable = false});
        c.CreamBtns.emplace_back(b.getComponent<rt::Button>());
    }
    // The firework numbers run against the scoop order: Firework3 sits on the bottom strawberry
    // scoop and Firework1 on the top grape scoop.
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
    // Pointers to members, so one building loop can fill a different pair of ChocolateCone's lists
    // for each decoration.
    std::vector<Object> ChocolateCone::*falling;
    std::vector<Object> ChocolateCone::*popIn;
    const char* toppingName;
    std::vector<const char*> toppingArt;  // taken in turn
    rt::Vec2 toppingSize;
    // Must be at least 2, because the falling toppings are spaced by dividing by fallingCount - 1.
    std::size_t fallingCount;
    std::size_t popInCount;
    std::size_t scoop;  // where the pop-ins land
};

// Pop-ins x falling toppings: 5 x 11 + 10 x 22 + 15 x 22 = 605 calls of DecorateCheck, so the
// next button shows once all three have been used.
const std::array<Decoration, 3>& decorations() {
    // Entries are in handler order 1, 2, 3, while their rows are 1, 2 and 0: from the top the tray
    // shows candy, sprinkles, chips. In each entry the row equals the scoop index, so the candy at
    // the top decorates the bottom scoop. Changing a count here also changes the 605 worked out
    // above.
    static const std::array<Decoration, 3> table{{
        {"SprinklesButton",
         "desserts/sprinkles",
         {170, 170},
         1,
         &ChocolateCone::Decoration1btn,
         &ChocolateCone::Falling1Decorations,
         &ChocolateCone::MangoDecorations,
         "Sprinkle",
         {"desserts/sprinkle"},
         {46, 18},
         11,
         5,
         1},
        {"ChocoChipsButton",
         "desserts/choco_chip",
         {150, 150},
         2,
         &ChocolateCone::Decoration2btn,
         &ChocolateCone::Falling2Decorations,
         &ChocolateCone::GrapeDecorations,
         "ChocoChip",
         {"desserts/choco_chip"},
         {34, 34},
         22,
         10,
         2},
        {"CandyButton",
         "desserts/candy_heart",
         {165, 150},
         0,
         &ChocolateCone::Decoration3btn,
         &ChocolateCone::Falling3Decorations,
         &ChocolateCone::StrawberryDecorations,
         "Candy",
         {"desserts/candy_heart", "desserts/candy_star"},
         {34, 32},
         22,
         15,
         0},
    }};
    return table;
}

const std::array<rt::Color, 5> kSprinkleColours{rt::Color::rgb(0xff5c8a), rt::Color::rgb(0x3ec1d3),
                                                rt::Color::rgb(0x7bd389), rt::Color::rgb(0xffd23f),
                                                rt::Color::rgb(0x9b6bff)};

// Makes one topping whose picture, tint and turn all follow from k, so the scatter looks random
// but is the same on each run. The art list must not be empty, since front() and the remainder by
// its size both need an entry.
rt::GameObject& topping(rt::Runtime& rt, rt::GameObject& panel, const Decoration& d,
                        const std::string& name, std::size_t k, rt::Vec3 at) {
    // Comparing with a std::string compares the text; two plain char pointers would compare
    // addresses. Sprinkles cycle through five tints, and the other toppings keep their own colours
    // with white.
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

// Builds the second phase hidden: a finished cone, the tray, and for each decoration a button, its
// resting toppings and its falling ones. All toppings exist from the start, so the handlers have
// only to grow or release them.
void buildDecorationPanel(rt::Runtime& rt, ChocolateCone& c) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "DecorationPanel", .shown = false});
    c.DecorationPanel = &panel;
    coneWithScoops(rt, panel, "Full");

    rt::GameObject& slide = tray(rt, panel, "Slide2", -5, -1000);
    c.Slide2 = &slide;
    for (const Decoration& d : decorations()) {
        // These too start without taking presses. DecorationBtns follows the table's order, not
        // the rows, so index 0 is the sprinkles button in the middle row.
        rt::GameObject& b = kit::button(rt, &slide,
                                        {.name = d.button,
                                         .at = {0, kRowY[d.row], 0},
                                         .art = d.buttonArt,
                                         .size = d.buttonSize,
                                         .onClick = kit::bind(c, d.handler),
                                         .interactable = false});
        c.DecorationBtns.emplace_back(b.getComponent<rt::Button>());

        // Pop-ins are created at their final spots on one scoop, named like "SprinkleOn1".
        for (std::size_t k = 0; k < d.popInCount; ++k) {
            rt::GameObject& t =
                topping(rt, panel, d, d.toppingName + std::string("On") + std::to_string(k + 1), k,
                        spotOnScoop(d.scoop, k, d.popInCount));
            // Zero scale keeps the topping invisible while it is active and in place; growing the
            // scale is enough to make it appear.
            t.transform().setLocalScale({0, 0, 0});
            (c.*d.popIn).emplace_back(&t);
        }
        // The falling toppings wait above the top edge and land on the three scoops.
        for (std::size_t k = 0; k < d.fallingCount; ++k) {
            // Spreads the start points evenly from x 40 to x 260, centred on the cone. With 11
            // sprinkles the step is 22, so k = 5 starts at exactly 150.
            const float x = kConeAt.x - 110 +
                            220 * static_cast<float>(k) / static_cast<float>(d.fallingCount - 1);
            // k + 3 shifts the choice of picture, tint and turn, so a falling topping does not
            // mirror the pop-in of the same number. The remainder by 4 staggers the start heights
            // over 560, 600, 640 and 680.
            rt::GameObject& t = topping(
                rt, panel, d, d.toppingName + std::string("Falling") + std::to_string(k + 1), k + 3,
                {x, 560 + 40 * static_cast<float>(k % 4), 0});
            auto& fall = t.addComponent<EndPointMover>();
            // The end point is in the panel's own units, like the values from spotOnScoop, so the
            // mover has to work in local space.
            fall.islocal = true;
            // k % 3 deals the toppings out over the three scoops in turn, while k still runs over
            // the whole count, so each scoop gets spots from the inner to the outer part of the
            // spiral.
            fall.EndPoint = spotOnScoop(k % 3, k, d.fallingCount);
            fall.EaseType = rt::Ease::OutBounce;
            fall.time = 1.1f;
            // Delays repeat in six steps from 0 to 0.25, so the toppings come down as a shower and
            // not as one row.
            fall.delay = 0.05f * static_cast<float>(k % 6);
            // Disabled here so that the fall does not begin while the panel is being built;
            // enabling the mover releases the topping.
            fall.setEnabled(false);
            (c.*d.falling).emplace_back(&t);
        }
    }

    // The button is built hidden and ChocolateCone gets its address through NextBtn.
    rt::GameObject& next = kit::button(rt, &panel,
                                       {.name = "NextButton",
                                        .at = {600, -330, 0},
                                        .art = "ui/next",
                                        .size = {180, 180},
                                        .onClick = kit::bind(c, &ChocolateCone::Nextbtn),
                                        .shown = false});
    raise(next, 12);
    // The hint is a child of the hidden button and is itself marked shown, so it appears together
    // with the button and needs no switching of its own. Equal from and to points keep it in one
    // place.
    kit::hint(rt, &next, {.name = "NextHint", .from = kFingertip, .to = kFingertip, .shown = true});
    c.NextBtn = &next;
}

// ---- phase 3 ----

void buildEatingPanel(rt::Runtime& rt, ChocolateCone& c) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "EatingPanel", .shown = false});
    c.EatingPanel = &panel;
    // The cones wait one screen to the right (world x 15) and drive in to the middle.
    rt::GameObject& holder = kit::prop(rt, &panel, {.name = "EatingCones", .at = {1500, 0, 0}});
    c.EatingCones = &holder;
    const std::array<Object ChocolateCone::*, 3> cones{&ChocolateCone::cone1, &ChocolateCone::cone2,
                                                       &ChocolateCone::cone3};
    for (std::size_t i = 0; i < 3; ++i) {
        // The three cones stand at x -380, 0 and 380 inside the holder, so moving the holder moves
        // them together and leaves their spacing alone.
        rt::GameObject& cone = kit::prop(rt, &holder,
                                         {.name = "Cone" + std::to_string(i + 1),
                                          .at = {380 * (static_cast<float>(i) - 1), -60, 0}});
        auto& look = cone.addComponent<rt::SpriteRenderer>();
        look.sprite = {"desserts/dessert_chocolate_cone"};
        look.size = {234, 390};
        // Sprite orders within this panel are 1 for a cone, 2 for its toppings and 3 for the bite
        // mark, so a bite covers both.
        look.sortingOrder = 1;
        // The toppings are named after their cone ("Cone2Cherry"): spots a finger may bite.
        const std::array<std::tuple<const char*, const char*, rt::Vec3>, 4> toppings{{
            {"Cherry", "desserts/cherry", {6, 178, 0}},
            {"Heart", "desserts/candy_heart", {-48, 20, 0}},
            {"Chip", "desserts/choco_chip", {42, 70, 0}},
            {"Star", "desserts/candy_star", {40, -12, 0}},
        }};
        // Positions are offsets from the cone's centre, so the same four values serve all three
        // cones.
        for (const auto& [what, art, at] : toppings) {
            rt::GameObject& t =
                kit::prop(rt, &cone, {.name = "Cone" + std::to_string(i + 1) + what, .at = at});
            auto& s = t.addComponent<rt::SpriteRenderer>();
            s.sprite = {art};
            s.size = {44, 44};
            s.sortingOrder = 2;
        }
        c.*cones[i] = &cone;
    }

    // One mark is made, hidden and outside the holder, so it does not travel with the cones.
    rt::GameObject& mark = kit::prop(rt, &panel, {.name = "BiteMark", .shown = false});
    auto& bite = mark.addComponent<rt::SpriteRenderer>();
    bite.sprite = {"desserts/bite_mark"};
    bite.size = {90, 90};
    bite.sortingOrder = 3;
    bite.color = {0.9f, 0.86f, 0.98f, 1};  // the parlour's wall shows through the bite
    c.biteSprite = &mark;

    // The target is the middle cone's resting centre, (0, -60), plus the fingertip offset, which
    // gives (40, -95). It assumes the holder has arrived at x 0.
    rt::GameObject& tap = kit::hint(rt, &panel,
                                    {.name = "TapHint",
                                     .from = rt::Vec3{0, -60, 0} + kFingertip,
                                     .to = rt::Vec3{0, -60, 0} + kFingertip,
                                     .shown = true});
    raise(tap, 12);
    c.tap = &tap;

    rt::GameObject& complete = kit::button(rt, &panel,
                                           {.name = "CompleteButton",
                                            .at = {610, -330, 0},
                                            .art = "ui/complete",
                                            .size = {180, 180},
                                            .onClick = kit::bind(c, &ChocolateCone::Completebtn),
                                            .shown = false});
    // Buttons and hints of this panel need a raised canvas because the cones are sprites, not
    // canvas images.
    raise(complete, 12);
    kit::hint(rt, &complete,
              {.name = "CompleteHint", .from = kFingertip, .to = kFingertip, .shown = true});
    c.Complete = &complete;
}

}  // namespace

// The HUD comes first because its settings button and canvas are used below, and the ChocolateCone
// component comes before the panels because each builder writes object pointers and button
// handlers into it.
void buildChocolateCone(rt::Runtime& rt) {
    const PlayHud hud = addPlayHud(rt);
    kit::background(rt, "bg/parlour");
    auto& cone = rt.createObject("ChocolateCone").addComponent<ChocolateCone>();
    cone.settingbtn = hud.settingBtn;
    cone.Moveit = &rt.createObject("Moveit");
    buildMakingPanel(rt, cone);
    buildDecorationPanel(rt, cone);
    buildEatingPanel(rt, cone);

    const std::array<Object ChocolateCone::*, 3> hints{&ChocolateCone::Ind1, &ChocolateCone::Ind2,
                                                       &ChocolateCone::Ind3};
    // The hints hang on the HUD and not on a panel, so the same three serve both trays and survive
    // a panel switch. They stand at x -409 and y 195, -35 and -265, one for each row.
    for (std::size_t i = 0; i < 3; ++i) {
        const rt::Vec3 at = rt::Vec3{kColumnX, kRowY[i], 0} + kFingertip;
        cone.*hints[i] =
            &kit::hint(rt, hud.hud, {.name = "Ind" + std::to_string(i + 1), .from = at, .to = at});
    }

    // The wipe: a full-screen picture over everything, filled from the left.
    rt::GameObject& wipe =
        kit::prop(rt, nullptr, {.name = "CutScene", .art = "ui/fade", .size = kit::kScreen});
    // The separate Overlay layer puts the wipe above the UI layer used by the raised buttons.
    auto& wipeCanvas = wipe.addComponent<rt::Canvas>();
    wipeCanvas.sortingLayerName = "Overlay";
    auto* wipeImage = wipe.getComponent<rt::Image>();
    wipeImage->filled = true;
    wipeImage->fillMethod = rt::FillMethod::Horizontal;
    // An empty fill leaves the screen clear while the object stays active; raising the amount
    // draws the wipe across.
    wipeImage->setFillAmount(0);
    cone.CutScene = &wipe;

    // With no parent panel, the ribbons are not hidden when one phase's panel replaces another.
    cone.Ribbons = &kit::effect(rt, nullptr, "Ribbons", {0, 520, 0}, effects::ribbons());
}

}  // namespace scenes
