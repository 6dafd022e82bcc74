// Scene 11, the ice-cream box: three creams poured from a shelf into the open box below, then
// three stamps coming down onto three closed boxes; on to serving the box.
//
// Both phases use the same three columns, mango on the left, strawberry in the middle and
// grape on the right, so the three hint hands (shared by the phases) point down each column:
// from a cream (or a stamp) to the box below it.
#include <array>
#include <string>

#include "runtime/Animator.h"
#include "runtime/Image.h"
#include "scenes/DessertScene.h"
#include "scenes/Effects.h"
#include "scenes/IceCreamScenes.h"
#include "scenes/Kit.h"
#include "stages/desserts/IceCreamBox.h"

namespace scenes {
namespace {

using dessert::kGrape;
using dessert::kMango;
using dessert::kStrawberry;

constexpr float kOffRight = 1700;  // trays wait here, off screen
constexpr float kShelfY = 110;
constexpr float kStampRailY = -397;
constexpr rt::Vec3 kBoxAt{0, -280, 0};
// The box art is 330 high, so its top edge lies 165 above the centre at -280, which is -115. The
// back row then comes to -198 and the front row to -272. The fills and the fall distances of the
// drops both follow from these values, so a box of another height needs a new 165 here.
constexpr float kBoxTop = kBoxAt.y + 165;
// Back and front compartments of the open box, per column (canvas units).
constexpr float kBackY = kBoxTop - 83;
constexpr float kFrontY = kBoxTop - 157;
constexpr float kClosedBoxY = -330;
// Shared by the next button of the pouring panel and the complete button of the stamping panel, so
// the way on stays in one place through both phases.
constexpr rt::Vec3 kCornerButton{600, 360, 0};

// One row holds what differs between the columns in both phases, which lets the builders loop
// instead of repeating themselves. The front compartment sits a little further out than the back
// one (310 against 295 for grape) because it is drawn wider, 282 against 262.
struct Flavour {
    const char* name;
    float x;  // the column
    float backX, frontX;
    const char* container;
    const char* puree;
    const char* fruit;
    const char* print;
    rt::Color color;
    // Pointers to member functions of the component. kit::bind joins them to the scene's
    // IceCreamBox when a button is made, so a single loop can give the columns different handlers.
    void (IceCreamBox::*pour)();
    void (IceCreamBox::*stamp)();
};

// The table is built on the first call and the same array is returned afterwards, so references to
// its rows stay valid. The row order is a contract: listsOf, stampIndex and the hint array in
// buildIceCreamBoxScene go by the same indexes and must change with it.
const std::array<Flavour, 3>& flavours() {
    static const std::array<Flavour, 3> table{{
        {"Mango", -300, -295, -310, "tools/container_mango", "fruit/puree_mango", "fruit/mango",
         "desserts/stamp_heart", kMango, &IceCreamBox::MangoTopping, &IceCreamBox::MangoStamp},
        {"Strawberry", 0, 0, 0, "tools/container_strawberry", "fruit/puree_strawberry",
         "fruit/strawberry", "desserts/stamp_star", kStrawberry, &IceCreamBox::StrawBerryTopping,
         &IceCreamBox::StrawberryStamp},
        {"Grape", 300, 295, 310, "tools/container_grape", "fruit/puree_grape", "fruit/grape",
         "desserts/stamp_smile", kGrape, &IceCreamBox::GrapeTopping, &IceCreamBox::GrapeStamp},
    }};
    return table;
}

// The flavour's lists of the component, in the table's order (mango, strawberry, grape).
struct Lists {
    // These are addresses of the component's own members, not copies, so an assignment such as
    // *l.falling = {...} fills the component itself. The struct owns nothing.
    IceCreamBox::Objects* falling;
    IceCreamBox::Objects* filling;
    IceCreamBox::Buttons* buttons;
    IceCreamBox::Object* box;
    rt::Handle<rt::ParticleSystem>* burst;
};
// Hides the fact that the component's numbering does not run left to right: strawberry, index 1,
// has firework3, while grape, index 2, has firework2.
Lists listsOf(IceCreamBox& c, std::size_t i) {
    switch (i) {
        case 0:
            return {&c.MangoFalling, &c.MangoFilling, &c.MangoBtns, &c.MangoBox, &c.firework1};
        case 1:
            return {&c.StrawberryFalling, &c.StrawberryFilling, &c.StrawberryBtns, &c.strawberryBox,
                    &c.firework3};
        // Index 2 is meant, but a larger index would land here too. A fourth row in the table
        // would therefore overwrite grape's lists unless it got a case of its own.
        default:
            return {&c.GrapeFalling, &c.GrapeFilling, &c.GrapeBtns, &c.GrapeBox, &c.firework2};
    }
}

// Makes one part of the open box as a tinted picture whose visible share is set by its fill
// amount. It starts at 0, so the box looks empty, and raising the amount towards 1 makes the cream
// rise vertically without moving or scaling the object.
rt::GameObject& compartment(rt::Runtime& rt, rt::GameObject& panel, const std::string& name,
                            rt::Vec3 at, rt::Vec2 size, rt::Color color) {
    rt::GameObject& o = kit::prop(
        rt, &panel,
        {.name = name, .at = at, .art = "desserts/box_fill", .size = size, .tint = color});
    auto* image = o.getComponent<rt::Image>();
    image->filled = true;
    image->fillMethod = rt::FillMethod::Vertical;
    image->setFillAmount(0);
    return o;
}

// A cream drop that waits hidden behind its container and falls `reach` units when poured.
rt::GameObject& drop(rt::Runtime& rt, rt::GameObject& tray, const std::string& name, rt::Vec3 at,
                     const char* puree, float reach) {
    rt::GameObject& o =
        kit::prop(rt, &tray, {.name = name, .at = at, .art = puree, .size = {130, 80}});
    auto& fall = o.addComponent<rt::Animator>();
    fall.motion = rt::Motion::Fall;
    fall.reach = reach;
    fall.speed = 1;
    // Switched off after it is set up, so the drop stays put behind the container. Enabling the
    // animator is what starts the fall.
    fall.setEnabled(false);
    return o;
}

// Builds the first phase and stores its objects in the component. The fills belong to the panel
// because they stay with the box, while the drops and containers belong to the shelf and travel
// with it.
void buildToppingPanel(rt::Runtime& rt, IceCreamBox& c) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "IceCreamPanel", .art = "bg/parlour"});
    c.IceCreamPanel = &panel;
    kit::prop(rt, &panel,
              {.name = "OpenBox", .at = kBoxAt, .art = "desserts/box_open", .size = {1000, 330}});

    // The shelf slides in to local x kSlideInX; its content is laid out around the columns.
    const float shelfX = -IceCreamBox::kSlideInX;
    // Children carry an x offset of -kSlideInX to cancel the shelf's final position. A container
    // in the mango column has local x -300 - kSlideInX, so once the shelf stands at kSlideInX it
    // is at -300, straight above its compartments.
    rt::GameObject& shelf =
        kit::prop(rt, &panel, {.name = "IceCreamShelf", .at = {kOffRight, kShelfY, 0}, .art = ""});
    c.slide = &shelf;
    kit::prop(
        rt, &shelf,
        {.name = "ShelfBoard", .at = {shelfX, 0, 0}, .art = "desserts/tray", .size = {1000, 90}});

    const float dropY = 95;  // behind the container's middle
    // The fall distance is the drop's resting height minus the height of its compartment. The back
    // drop goes 110 + 95 + 198 = 403 units, and the front one, hung 20 lower, goes 110 + 75 + 272
    // = 457. Drop and fill are listed back first, so equal positions in the two lists belong
    // together.
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        const Lists l = listsOf(c, i);
        const std::string n = f.name;
        *l.falling = {
            &drop(rt, shelf, n + "Drop1", {f.backX + shelfX, dropY, 0}, f.puree,
                  kShelfY + dropY - kBackY),
            &drop(rt, shelf, n + "Drop2", {f.frontX + shelfX, dropY - 20, 0}, f.puree,
                  kShelfY + dropY - 20 - kFrontY),
        };
        *l.filling = {
            &compartment(rt, panel, n + "Fill1", {f.backX, kBackY, 0}, {262, 56}, f.color),
            &compartment(rt, panel, n + "Fill2", {f.frontX, kFrontY, 0}, {282, 60}, f.color),
        };
    }
    // The containers are made after the drops, so they come later among the shelf's children and
    // cover them. The buttons start locked, and a tap does nothing until they are made
    // interactable. The burst has no parent and is placed at y -220, between the two rows of
    // compartments, so it does not move with the shelf.
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        rt::GameObject& b = kit::button(rt, &shelf,
                                        {.name = std::string(f.name) + "Cream",
                                         .at = {f.x + shelfX, 128, 0},
                                         .art = f.container,
                                         .text = "",
                                         .size = {180, 207},
                                         .onClick = kit::bind(c, f.pour),
                                         .interactable = false});
        *listsOf(c, i).buttons = {b.getComponent<rt::Button>()};
        *listsOf(c, i).burst = &kit::effect(rt, nullptr, std::string(f.name) + "Burst",
                                            {f.x, -220, 0}, effects::stars(f.color));
    }

    rt::GameObject& next = kit::button(rt, &panel,
                                       {.name = "NextButton",
                                        .at = kCornerButton,
                                        .art = "ui/next",
                                        .text = "",
                                        .size = {170, 170},
                                        .onClick = kit::bind(c, &IceCreamBox::StampingScene),
                                        .shown = false});
    // The hand is a child of the hidden button and is itself shown, so it appears together with
    // the button. Its start and end are the same point, which keeps it on the button.
    kit::hint(rt, &next, {.name = "NextHint", .from = {}, .to = {}, .shown = true});
    c.NextBtn = &next;
}

// Builds the second phase, hidden at first, in the same columns. The plain boxes are visible from
// the start, and stamping has only to show a print on top of them.
void buildStampingPanel(rt::Runtime& rt, IceCreamBox& c) {
    rt::GameObject& panel =
        kit::panel(rt, nullptr, {.name = "StampingPanel", .art = "bg/parlour", .shown = false});
    c.StampingPanel = &panel;
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        const std::string n = f.name;
        kit::prop(rt, &panel,
                  {.name = n + "PlainBox",
                   .at = {f.x, kClosedBoxY, 0},
                   .art = "desserts/ice_box",
                   .size = {280, 200}});
        kit::prop(rt, &panel,
                  {.name = n + "Lid",
                   .at = {f.x, kClosedBoxY + 80, 0},
                   .art = "desserts/box_lid",
                   .size = {290, 70}});
        // A holder without a picture of its own: the print is its child, so showing this one
        // object makes the stamped mark appear on the plain box already standing there.
        rt::GameObject& stamped =
            kit::prop(rt, &panel,
                      {.name = n + "Box", .at = {f.x, kClosedBoxY, 0}, .art = "", .shown = false});
        kit::prop(rt, &stamped,
                  {.name = n + "Print", .at = {0, -25, 0}, .art = f.print, .size = {104, 104}});
        *listsOf(c, i).box = &stamped;
    }

    // The same offset trick as on the shelf, with the rail's own stopping point. The board sits
    // 122 above the stamps: with heights of 90 and 200 its lower edge is at +77 and the stamp's
    // top at +100, so they overlap by 23 and the stamps seem to hang from it.
    const float railX = -IceCreamBox::kSlide2InX;
    rt::GameObject& rail =
        kit::prop(rt, &panel, {.name = "StampRail", .at = {kOffRight, kStampRailY, 0}, .art = ""});
    c.slide2 = &rail;
    kit::prop(rt, &rail,
              {.name = "RailBoard",
               .at = {railX, IceCreamBox::kStampUpY + 122, 0},
               .art = "desserts/tray",
               .size = {1000, 90}});
    // The list gets its three places first because the loop below writes by index instead of
    // appending.
    c.Stamps.assign(3, {});
    const std::array<std::size_t, 3> stampIndex{0, 1, 2};  // mango, strawberry, grape
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        rt::GameObject& s = kit::button(rt, &rail,
                                        {.name = std::string(f.name) + "Stamp",
                                         .at = {f.x + railX, IceCreamBox::kStampUpY, 0},
                                         .art = "desserts/stamp",
                                         .text = "",
                                         .size = {160, 200},
                                         .onClick = kit::bind(c, f.stamp),
                                         .interactable = false});
        // The fruit is a child of the stamp button, so it moves with the stamp as it comes down
        // and tells the player which flavour it belongs to.
        kit::prop(rt, &s,
                  {.name = std::string(f.name) + "StampSign",
                   .at = {0, -30, 0},
                   .art = f.fruit,
                   .size = {64, 64}});
        c.Stamps[stampIndex[i]] = s.getComponent<rt::Button>();
    }

    rt::GameObject& done = kit::button(rt, &panel,
                                       {.name = "CompleteButton",
                                        .at = kCornerButton,
                                        .art = "ui/complete",
                                        .text = "",
                                        .size = {170, 170},
                                        .onClick = kit::bind(c, &IceCreamBox::Completebtn),
                                        .shown = false});
    kit::hint(rt, &done, {.name = "CompleteHint", .from = {}, .to = {}, .shown = true});
    c.CompleteBtn = &done;
}

}  // namespace

// The component is created before the panels because their buttons are bound to it and the
// builders write into its fields.
void buildIceCreamBoxScene(rt::Runtime& rt) {
    const dessert::Frame frame = dessert::addFrame(rt);
    auto& c = rt.createObject("IceCreamBox").addComponent<IceCreamBox>();
    c.Moveit = &kit::prop(rt, nullptr, {.name = "Moveit", .art = ""});
    buildToppingPanel(rt, c);
    buildStampingPanel(rt, c);

    // One hint per column, from the cream (or stamp) down to the box.
    IceCreamBox::Object* inds[] = {&c.Ind1, &c.Ind3, &c.Ind2};  // mango, strawberry, grape
    // The hands hang on the HUD and not on a panel, so they survive the change from pouring to
    // stamping. The mango hand, for example, runs from (-280, 150) down to (-280, -230). The
    // target array is crossed: strawberry takes Ind3 and grape takes Ind2.
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        *inds[i] = &kit::hint(rt, frame.hud.hud,
                              {.name = std::string(f.name) + "Hint",
                               .from = {f.x + 20, 150, 0},
                               .to = {f.x + 20, -230, 0}});
    }
    c.CutScene = frame.cutScene;
    c.ribbon = frame.ribbons;
}

}  // namespace scenes
