// Scene 12, serving the box made in scene 11: the stamped box is opened, its six compartments
// are eaten spoon by spoon, a trophy celebrates, and the child makes another dessert (the
// selection) or goes home (the main menu).
#include <array>
#include <string>
#include <vector>

#include "runtime/Image.h"
#include "scenes/DessertScene.h"
#include "scenes/Effects.h"
#include "scenes/IceCreamScenes.h"
#include "scenes/Kit.h"
#include "shell/SceneIndex.h"

namespace scenes {
namespace {

using dessert::Piece;

constexpr rt::Vec3 kBoxAt{0, -230, 0};
constexpr rt::Vec3 kOpenBoxAt{0, -280, 0};
// The same sum as in scene 11: -280 + 165 = -115. With the offsets 157 and 83 in the table, the
// rows fall at -272 and -198, so the box looks the same here as when it was filled. Change both
// scenes together.
constexpr float kOpenBoxTop = kOpenBoxAt.y + 165;
constexpr rt::Vec3 kSpoonRest{620, -120, 0};
constexpr rt::Vec3 kSpoonAway{1700, -120, 0};
// Added to a compartment's position to get the spoon's position. For the front mango part at
// (-310, -272) the spoon goes to (-310, -342), which brings its bowl, not its middle, onto the ice
// cream.
constexpr rt::Vec3 kBowlToSpoon{0, -70, 0};  // the spoon's bowl is near its top
constexpr float kScoopOutSeconds = 0.35f;

struct Compartment {
    const char* name;
    rt::Vec3 at;
    rt::Vec2 size;
    rt::Color color;
};

// Front row first: that is where a spoon goes in first.
const std::array<Compartment, 6>& compartments() {
    // The row order is the order of eating, and the index also ties a row to its fill object in
    // buildServeBoxScene, so both must be read from this one table.
    static const std::array<Compartment, 6> table{{
        {"MangoFront", {-310, kOpenBoxTop - 157, 0}, {282, 60}, dessert::kMango},
        {"StrawberryFront", {0, kOpenBoxTop - 157, 0}, {282, 60}, dessert::kStrawberry},
        {"GrapeFront", {310, kOpenBoxTop - 157, 0}, {282, 60}, dessert::kGrape},
        {"MangoBack", {-295, kOpenBoxTop - 83, 0}, {262, 56}, dessert::kMango},
        {"StrawberryBack", {0, kOpenBoxTop - 83, 0}, {262, 56}, dessert::kStrawberry},
        {"GrapeBack", {295, kOpenBoxTop - 83, 0}, {262, 56}, dessert::kGrape},
    }};
    return table;
}

// The compartment's ice cream scooped out: its fill runs down to nothing.
DessertSteps::Show scoopOut(rt::GameObject& compartment) {
    // The show runs long after the scene is built, so it keeps a handle and looks the object up at
    // that moment. If the object or its image is gone, nothing is added to the sequence and the
    // bite goes on without it.
    return [target = rt::Handle<rt::GameObject>(&compartment)](rt::Sequence& s) {
        rt::GameObject* o = target.get();
        rt::Image* image = o ? o->getComponent<rt::Image>() : nullptr;
        if (image) s.fill(*image, 0, kScoopOutSeconds, rt::Ease::InQuad);
    };
}

// The lid comes off, turning, and flies up out of the way.
DessertSteps::Show liftLid(rt::GameObject& lid) {
    // Move and turn are joined by with(), so they share the same 0.8 seconds. Without it the lid
    // would fly off first and turn afterwards. The handle is checked when the show runs, as in
    // scoopOut.
    return [target = rt::Handle<rt::GameObject>(&lid)](rt::Sequence& s) {
        if (rt::GameObject* o = target.get())
            s.localMove(*o, {1000, 800, 0}, 0.8f, rt::Ease::InOutQuad)
                .with()
                .localRotate(*o, {0, 0, -40}, 0.8f);
    };
}

}  // namespace

// Sets up two phases of steps, opening and eating, and hands them to one DessertSteps component,
// followed by the finish panel that offers the ways out.
void buildServeBoxScene(rt::Runtime& rt) {
    const dessert::Frame frame = dessert::addFrame(rt);
    rt::GameObject& hud = *frame.hud.hud;
    auto& steps = rt.createObject("ServeSteps").addComponent<DessertSteps>();

    // Phase 0: the stamped box, closed; its lid comes off and the ice cream peeks out.
    rt::GameObject& openPanel = kit::panel(rt, nullptr, {.name = "OpenPanel", .art = "bg/parlour"});
    // The scoops are made before the box picture, so the box covers their lower parts. Its top
    // edge is at -230 + 200 = -30, while a scoop 168 high standing at y 0 reaches from -84 to 84
    // and shows its upper part.
    const std::array<Piece, 3> peeks{{
        {&dessert::piece(rt, openPanel, "MangoPeek", {}, "desserts/scoop_mango", {192, 168}),
         {-150, -30, 0}},
        {&dessert::piece(rt, openPanel, "StrawberryPeek", {}, "desserts/scoop_strawberry",
                         {192, 168}),
         {0, 0, 0}},
        {&dessert::piece(rt, openPanel, "GrapePeek", {}, "desserts/scoop_grape", {192, 168}),
         {150, -30, 0}},
    }};
    kit::prop(rt, &openPanel,
              {.name = "StampedBox", .at = kBoxAt, .art = "desserts/ice_box", .size = {560, 400}});
    const char* prints[] = {"desserts/stamp_heart", "desserts/stamp_star", "desserts/stamp_smile"};
    // i - 1 gives -1, 0 and 1, so the prints stand at x -150, 0 and 150, in the same heart, star,
    // smile order as the columns of scene 11.
    for (int i = 0; i < 3; ++i)
        kit::prop(rt, &openPanel,
                  {.name = "BoxPrint" + std::to_string(i + 1),
                   .at = kBoxAt + rt::Vec3{150.f * static_cast<float>(i - 1), -40, 0},
                   .art = prints[i],
                   .size = {100, 100}});
    // Made after the box so that it lies over the box's edge. It rests at y -230 + 160 = -70,
    // which is also where the hint hand starts.
    rt::GameObject& lid = dessert::tool(rt, openPanel, "BoxLid", kBoxAt + rt::Vec3{0, 160, 0},
                                        "desserts/box_lid", {580, 140});
    rt::GameObject& lidHint =
        kit::hint(rt, &hud, {.name = "LidHint", .from = {40, -70, 0}, .to = {360, 180, 0}});
    DessertSteps::Show peek = dessert::arrive({peeks.begin(), peeks.end()}, {0, -120, 0}, 0.7f);
    rt::ParticleSystem& stars =
        kit::effect(rt, nullptr, "BoxStars", {0, -20, 0}, effects::stars(dessert::kStrawberry));
    // The tray fields stay empty because the box and its lid are already in place, so nothing has
    // to slide in for this phase.
    DessertSteps::Phase opening{
        .panel = &openPanel, .tray = {}, .trayIn = {}, .trayOut = {}, .steps = {}};
    // One step carries both effects: the lid's movement is put into the sequence first, then the
    // scoops. The two shows are captured by value because the local variables are gone by the time
    // the player touches the lid.
    opening.steps.push_back(dessert::step(
        lid, &lidHint, "play",
        [lift = liftLid(lid), peek](rt::Sequence& s) {
            lift(s);
            peek(s);
        },
        &stars));

    // Phase 1: the open box from above, eaten spoon by spoon.
    rt::GameObject& eatPanel =
        kit::panel(rt, nullptr, {.name = "EatBoxPanel", .art = "bg/playroom", .shown = false});
    kit::prop(
        rt, &eatPanel,
        {.name = "OpenBox", .at = kOpenBoxAt, .art = "desserts/box_open", .size = {1000, 330}});
    // Collected in table order, so that fills[i] is the picture of compartments()[i]. Their fill
    // amount is not set to 0 here as it is in scene 11, since this box starts with ice cream in
    // it.
    std::vector<rt::GameObject*> fills;
    for (const Compartment& c : compartments()) {
        rt::GameObject& f = kit::prop(rt, &eatPanel,
                                      {.name = c.name,
                                       .at = c.at,
                                       .art = "desserts/box_fill",
                                       .size = c.size,
                                       .tint = c.color});
        auto* image = f.getComponent<rt::Image>();
        image->filled = true;
        image->fillMethod = rt::FillMethod::Vertical;
        fills.push_back(&f);
    }
    rt::GameObject& spoon =
        dessert::tool(rt, eatPanel, "Spoon", kSpoonAway, "kitchen/spoon", {84, 264});
    rt::GameObject& spoonHint = kit::hint(
        rt, &hud, {.name = "SpoonHint", .from = kSpoonRest, .to = {20, kOpenBoxTop - 120, 0}});
    rt::ParticleSystem& crumbs = kit::effect(rt, nullptr, "BoxCrumbs", {0, kOpenBoxTop - 100, 0},
                                             dessert::crumbs(dessert::kMango));
    // The spoon is both the tray and the tool of this phase: it comes in from x 1700 to its rest
    // at 620, serves for all six bites and goes back out the same way.
    DessertSteps::Phase eating{.panel = &eatPanel,
                               .tray = &spoon,
                               .trayIn = kSpoonRest,
                               .trayOut = kSpoonAway,
                               .steps = {}};
    // Each compartment gives one step, sharing spoon, hint and crumbs. Only the target and the
    // fill to empty change, so a further row in the table adds a further bite.
    for (std::size_t i = 0; i < fills.size(); ++i)
        eating.steps.push_back(
            dessert::step(spoon, &spoonHint, "bite",
                          dessert::spoonful(spoon, kSpoonRest, compartments()[i].at + kBowlToSpoon,
                                            scoopOut(*fills[i])),
                          &crumbs));

    // The phases are copied in here, so later changes to opening or eating would not reach the
    // component. bindButtons is given nothing but steps, so it has to come after this line.
    steps.phases = {opening, eating};
    dessert::bindButtons(steps);

    // The celebration: a trophy and the two ways on.
    rt::GameObject& finish =
        kit::prop(rt, &hud, {.name = "FinishPanel", .at = {}, .art = "", .shown = false});
    kit::prop(rt, &finish,
              {.name = "Trophy", .at = {0, 230, 0}, .art = "icons/trophy", .size = {200, 220}});
    kit::effect(rt, &finish, "TrophyStars", {0, 230, 0}, effects::stars(dessert::kMango));
    rt::GameObject& again =
        dessert::finishButton(rt, finish, "AnotherDessertButton", {-150, 20, 0}, "ui/replay",
                              kit::bind(steps, [](DessertSteps& d) { d.Leave(scene::Selection); }));
    rt::GameObject& home = dessert::finishButton(
        rt, finish, "GoHomeButton", {150, 20, 0}, "ui/home",
        kit::bind(steps, [](DessertSteps& d) { d.Leave(scene::MainMenu); }), false);
    steps.Finish = &finish;
    // The same two buttons are also listed here, so the component can reach them as a group as
    // well as through their own click handlers.
    steps.leaveButtons = {again.getComponent<rt::Button>(), home.getComponent<rt::Button>()};
    steps.CutScene = frame.cutScene;
    steps.settingBtn = frame.hud.settingBtn;
    steps.ribbons = frame.ribbons;
}

}  // namespace scenes
