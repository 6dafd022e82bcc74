// Scene 11, the ice-cream box: three creams poured from a shelf into the open round tub below,
// then the tub's lid goes on and three stamps come down and print a fruit each on its front;
// on to serving the box (scene 12 opens this same tub, BoxRecord carries what was made).
//
// Both phases use the same three columns, mango on the left, strawberry in the middle and
// grape on the right, so the three hint hands (shared by the phases) tap the cream (or the
// stamp) of each column: a jar and the stamp above it overlap at the hint's fingertip.
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "interaction/DimWhenUsed.h"
#include "scenes/Kit.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/Effects.h"
#include "scenes/effects/EndMoment.h"
#include "scenes/families/DessertScene.h"
#include "stages/desserts/BoxRecord.h"
#include "stages/desserts/IceCreamBox.h"

namespace scenes {
namespace {

using dessert::kGrape;
using dessert::kMango;
using dessert::kStrawberry;

constexpr float kOffRight = 1700;  // trays wait here, off screen
constexpr float kShelfY = 110;
// A stamp's pad (the bottom of its picture) is 63 below its middle. Between presses each stamp
// hangs by its knob from a hook on the rack board above; pressed, it comes down so that its pad
// lands on the middle of its print on the band.
constexpr float kPadBelowMiddle = 63;
constexpr float kPrintY = -320;  // on the tub's blue band
constexpr float kStampRailY = kPrintY + kPadBelowMiddle - IceCreamBox::kStampDownY;
constexpr rt::Vec2 kStampSize{160, 200};
constexpr float kKnobTop = 90;  // above the stamp's middle
constexpr rt::Vec2 kHookSize{72, 84};
constexpr float kHookCurlX = 19;       // the hook's curl, right of its plate
constexpr float kHookCurlBottom = 32;  // below its middle
constexpr float kHookPlate = 16;       // its plate above its middle, on the rack board
constexpr rt::Vec3 kTubAt{0, -290, 0};
constexpr rt::Vec2 kTubSize{1000, 360};
// The cream heaped in the tub, per column: a mound behind and one in front (canvas units).
constexpr float kBackY = -150;
constexpr float kFrontY = -185;
constexpr rt::Vec2 kBackMound{280, 150};
constexpr rt::Vec2 kFrontMound{300, 160};
constexpr rt::Vec3 kLidAt{0, -144, 0};  // the lid's rim on the tub's rim
constexpr float kHintY = 180;  // where a column's jar (first phase) and stamp (second) overlap
constexpr rt::Vec3 kCornerButton{600, 360, 0};
// A plain band on the wall behind the shelf and the stamp rail: the parlour's painted jars
// never sit under something a child presses.
constexpr rt::Vec2 kBandSize{1500, 400};
constexpr float kBandY = 210;

struct Flavour {
    const char* name;
    float x;  // the column
    float backX, frontX;
    const char* container;
    const char* puree;
    const char* fruit;
    const char* print;
    rt::Color color;
    void (IceCreamBox::*pour)();
    void (IceCreamBox::*stamp)();
};

const std::array<Flavour, 3>& flavours() {
    static const std::array<Flavour, 3> table{{
        {.name = "Mango",
         .x = -300,
         .backX = -300,
         .frontX = -300,
         .container = "tools/container_mango",
         .puree = "fruit/puree_mango",
         .fruit = "fruit/mango",
         .print = "desserts/print_mango",
         .color = kMango,
         .pour = &IceCreamBox::MangoTopping,
         .stamp = &IceCreamBox::MangoStamp},
        {.name = "Strawberry",
         .x = 0,
         .backX = 0,
         .frontX = 0,
         .container = "tools/container_strawberry",
         .puree = "fruit/puree_strawberry",
         .fruit = "fruit/strawberry",
         .print = "desserts/print_strawberry",
         .color = kStrawberry,
         .pour = &IceCreamBox::StrawBerryTopping,
         .stamp = &IceCreamBox::StrawberryStamp},
        {.name = "Grape",
         .x = 300,
         .backX = 300,
         .frontX = 300,
         .container = "tools/container_grape",
         .puree = "fruit/puree_grape",
         .fruit = "fruit/grape",
         .print = "desserts/print_grape",
         .color = kGrape,
         .pour = &IceCreamBox::GrapeTopping,
         .stamp = &IceCreamBox::GrapeStamp},
    }};
    return table;
}

// The flavour's lists of the component, in the table's order (mango, strawberry, grape).
struct Lists {
    IceCreamBox::Objects* falling;
    IceCreamBox::Objects* filling;
    IceCreamBox::Buttons* buttons;
    IceCreamBox::Ref* box;
    IceCreamBox::Effect* burst;
};
Lists listsOf(IceCreamBox& c, std::size_t i) {
    switch (i) {
        case 0:
            return {.falling = &c.MangoFalling,
                    .filling = &c.MangoFilling,
                    .buttons = &c.MangoBtns,
                    .box = &c.MangoBox,
                    .burst = &c.firework1};
        case 1:
            return {.falling = &c.StrawberryFalling,
                    .filling = &c.StrawberryFilling,
                    .buttons = &c.StrawberryBtns,
                    .box = &c.strawberryBox,
                    .burst = &c.firework3};
        default:
            return {.falling = &c.GrapeFalling,
                    .filling = &c.GrapeFilling,
                    .buttons = &c.GrapeBtns,
                    .box = &c.GrapeBox,
                    .burst = &c.firework2};
    }
}

rt::GameObject& compartment(rt::Runtime& rt, rt::GameObject& panel, const std::string& name,
                            rt::Vec3 at, rt::Vec2 size, rt::Color color) {
    rt::GameObject& o = kit::prop(
        rt, &panel,
        {.name = name, .at = at, .art = "desserts/tub_cream", .size = size, .tint = color});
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
    fall.setEnabled(false);
    return o;
}

// A thing the child presses: a see-through button carrying its picture as a child, so the
// picture keeps its colours while the button waits locked, and dims only a little once used.
rt::GameObject& pressable(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                          rt::Vec3 at, const std::string& art, rt::Vec2 size,
                          std::function<void()> onClick) {
    rt::GameObject& b = kit::button(rt, &parent,
                                    {.name = name,
                                     .at = at,
                                     .art = "",
                                     .text = "",
                                     .size = size,
                                     .onClick = std::move(onClick),
                                     .interactable = false});
    b.getComponent<rt::Image>()->color = rt::Color{1, 1, 1, 0};
    rt::GameObject& picture =
        kit::prop(rt, &b, {.name = name + "Picture", .art = art, .size = size});
    b.addComponent<DimWhenUsed>().picture = &picture;
    return b;
}

void wallBand(rt::Runtime& rt, rt::GameObject& panel, float y) {
    kit::prop(rt, &panel,
              {.name = "WallBand", .at = {0, y, 0}, .art = "decor/wall_band", .size = kBandSize});
}

void buildToppingPanel(rt::Runtime& rt, IceCreamBox& c) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = "IceCreamPanel", .art = "bg/parlour"});
    c.IceCreamPanel = &panel;
    wallBand(rt, panel, kBandY);
    kit::prop(rt, &panel,
              {.name = "OpenBox", .at = kTubAt, .art = "desserts/tub_back", .size = kTubSize});

    // The shelf slides in to local x kSlideInX; its content is laid out around the columns.
    const float shelfX = -IceCreamBox::kSlideInX;
    rt::GameObject& shelf =
        kit::prop(rt, &panel, {.name = "IceCreamShelf", .at = {kOffRight, kShelfY, 0}, .art = ""});
    c.slide = &shelf;
    kit::prop(
        rt, &shelf,
        {.name = "ShelfBoard", .at = {shelfX, 0, 0}, .art = "desserts/tray", .size = {1000, 90}});

    const float dropY = 95;  // behind the container's middle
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
            &compartment(rt, panel, n + "Fill1", {f.backX, kBackY, 0}, kBackMound, f.color),
            &compartment(rt, panel, n + "Fill2", {f.frontX, kFrontY, 0}, kFrontMound, f.color),
        };
    }
    kit::prop(rt, &panel,
              {.name = "TubFront", .at = kTubAt, .art = "desserts/tub_front", .size = kTubSize});
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        rt::GameObject& b =
            pressable(rt, shelf, std::string(f.name) + "Cream", {f.x + shelfX, 128, 0}, f.container,
                      {180, 207}, kit::bind(c, f.pour));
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
    kit::hint(rt, &next, {.name = "NextHint", .from = {}, .to = {}, .shown = true});
    c.NextBtn = &next;
}

// The rail of stamps that slides in from the right: a board with a hook over each stamp, the
// stamp's knob hanging on the hook.
void addStampRail(rt::Runtime& rt, rt::GameObject& panel, IceCreamBox& c) {
    const float railX = -IceCreamBox::kSlide2InX;
    rt::GameObject& rail =
        kit::prop(rt, &panel, {.name = "StampRail", .at = {kOffRight, kStampRailY, 0}, .art = ""});
    c.slide2 = &rail;
    // The rack: a board with a hook over each stamp, the stamp's knob hanging on the hook.
    const float hookY = IceCreamBox::kStampUpY + kKnobTop + kHookCurlBottom - 8;
    kit::prop(rt, &rail,
              {.name = "RailBoard",
               .at = {railX, hookY + kHookPlate, 0},
               .art = "desserts/tray",
               .size = {1000, 90}});
    for (const Flavour& f : flavours())
        kit::prop(rt, &rail,
                  {.name = std::string(f.name) + "StampHook",
                   .at = {f.x + railX - kHookCurlX, hookY, 0},
                   .art = "decor/hook",
                   .size = kHookSize});
    c.Stamps.assign(3, {});
    const std::array<std::size_t, 3> stampIndex{0, 1, 2};  // mango, strawberry, grape
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        rt::GameObject& s = pressable(rt, rail, std::string(f.name) + "Stamp",
                                      {f.x + railX, IceCreamBox::kStampUpY, 0}, "desserts/stamp",
                                      kStampSize, kit::bind(c, f.stamp));
        // The sign goes on the picture, so it dims with it.
        kit::prop(rt, &s.transform().children().front()->gameObject(),
                  {.name = std::string(f.name) + "StampSign",
                   .at = {0, -30, 0},
                   .art = f.fruit,
                   .size = {64, 64}});
        c.Stamps[stampIndex[i]] = s.getComponent<rt::Button>();
    }
}

void buildStampingPanel(rt::Runtime& rt, IceCreamBox& c) {
    rt::GameObject& panel =
        kit::panel(rt, nullptr, {.name = "StampingPanel", .art = "bg/parlour", .shown = false});
    c.StampingPanel = &panel;
    wallBand(rt, panel, kBandY);
    // The same tub, its lid on: each stamp prints its fruit on the tub's band.
    kit::prop(rt, &panel,
              {.name = "ClosedTub", .at = kTubAt, .art = "desserts/tub_front", .size = kTubSize});
    kit::prop(rt, &panel,
              {.name = "TubLid", .at = kLidAt, .art = "desserts/tub_lid", .size = {1000, 180}});
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        const std::string n = f.name;
        rt::GameObject& stamped = kit::prop(
            rt, &panel, {.name = n + "Box", .at = {f.x, kPrintY, 0}, .art = "", .shown = false});
        kit::prop(rt, &stamped, {.name = n + "Print", .art = f.print, .size = {120, 120}});
        *listsOf(c, i).box = &stamped;
    }

    addStampRail(rt, panel, c);

    rt::GameObject& done = kit::button(rt, &panel,
                                       {.name = "CompleteButton",
                                        .at = kCornerButton,
                                        .art = "ui/next",
                                        .text = "",
                                        .size = {170, 170},
                                        .onClick = kit::bind(c, &IceCreamBox::Completebtn),
                                        .shown = false});
    kit::hint(rt, &done, {.name = "CompleteHint", .from = {}, .to = {}, .shown = true});
    c.CompleteBtn = &done;
    // The moment shows the child's own tub as it is then: its lid and the prints it stamped.
    kit::momentBeforeWayOn(done, {.pictures = {{.art = "desserts/dessert_box",
                                                .size = {620, 258},
                                                .takenFrom = {"ClosedTub", "TubLid", "MangoBox",
                                                              "StrawberryBox", "GrapeBox"}}}});
}

}  // namespace

void buildIceCreamBoxScene(rt::Runtime& rt) {
    const dessert::Frame frame =
        dessert::addFrame(rt, kit::FriendDef{.at = {-600, -470, 0}, .scale = 0.8f});
    auto& c = worldOf(rt).createObject("IceCreamBox").addComponent<IceCreamBox>();
    c.Moveit = &kit::prop(rt, nullptr, {.name = "Moveit", .art = ""});
    buildToppingPanel(rt, c);
    buildStampingPanel(rt, c);

    // One hint per column, from the cream (or stamp) down to the box.
    IceCreamBox::Ref* inds[] = {&c.Ind1, &c.Ind3, &c.Ind2};  // mango, strawberry, grape
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        const Flavour& f = flavours()[i];
        *inds[i] = &kit::hint(rt, frame.hud.hud,
                              {.name = std::string(f.name) + "Hint",
                               .from = {f.x + 20, kHintY, 0},
                               .to = {f.x + 20, kHintY, 0}});
    }

    auto& recorder = c.gameObject().addComponent<BoxRecorder>();
    for (std::size_t i = 0; i < flavours().size(); ++i) {
        recorder.filling[i] = listsOf(c, i).filling->front();
        recorder.print[i] = *listsOf(c, i).box;
    }
    c.CutScene = frame.cutScene;
    c.ribbon = frame.ribbons;
}

}  // namespace scenes
