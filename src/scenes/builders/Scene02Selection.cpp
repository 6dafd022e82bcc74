// Scene 2, the product selection: four dessert pages slide sideways; the dessert on a page is
// its choice button. The ice-cream van drives along the bottom by itself and honks when tapped.

#include <array>

#include "engine/AudioSource.h"
#include "engine/World.h"
#include "interaction/MoveLeftRight.h"
#include "interaction/UnlockOnArrival.h"
#include "scenes/Kit.h"
#include "scenes/SceneWorld.h"
#include "scenes/panels/PlayHud.h"
#include "stages/desserts/PagingArrows.h"
#include "stages/desserts/Selection.h"

namespace scenes {
namespace {

// Every page waits one screen to the right (world x 15) until it slides into view; the first
// waits already on the counter at the right, so the stall is never empty as the child arrives.
constexpr rt::Vec3 kWaitingPage{1500, 0, 0};
constexpr rt::Vec3 kFirstPageWaits{500, 0, 0};
// The paging arrows on the counter's front, below the desserts' plates: a page slides by above
// them, never under them. The van drives between them.
constexpr float kArrowY = -330;   // its bottom clear of a wrist resting on the edge
constexpr float kArrowX = 600;    // clear of a wrist on the side
constexpr float kVanRange = 230;  // its way between the arrows, clear of the friend
constexpr rt::Vec3 kStandAt{0, -200, 0};
// Lies inside the plate, which is 148 high around y -200 and so spans -274 to -126. Move it
// together with kStandAt, or the desserts will float or sink.
constexpr float kStandTop = -185;  // where a dessert stands on the plate

// What differs from one dessert page to the next; the rest of a page is the same for all and is
// built by page().
struct Page {
    const char* name;
    const char* choice;  // the dessert's button
    const char* art;
    rt::Vec2 size;
    // A member pointer, because the table is constant and no Selection exists yet; page() binds it
    // to the real one.
    void (Selection::*choose)();
};

// The order is also the order of Selection::Scenes, so the first entry is the page whose arrival
// unlocks the next button.
constexpr std::array<Page, 4> kPages{{
    {.name = "ChocolateConePage",
     .choice = "ChocolateConeChoice",
     .art = "desserts/dessert_chocolate_cone",
     .size = {270, 450},
     .choose = &Selection::ChocolateCone},
    {.name = "ConePage",
     .choice = "ConeChoice",
     .art = "desserts/dessert_cone",
     .size = {270, 420},
     .choose = &Selection::Cone},
    {.name = "CupPage",
     .choice = "CupChoice",
     .art = "desserts/dessert_cup",
     .size = {330, 396},
     .choose = &Selection::IceCreamCup},
    {.name = "BoxPage",
     .choice = "BoxChoice",
     .art = "desserts/dessert_box",
     .size = {448, 368},
     .choose = &Selection::IceCreamBox},
}};

rt::GameObject& page(rt::Runtime& rt, const Page& p, Selection& selection, rt::Vec3 waits) {
    rt::GameObject& root = kit::panel(rt, nullptr, {.name = p.name, .at = waits, .order = 1});
    kit::prop(rt, &root,
              {.name = std::string(p.name) + "Glow",
               .at = {0, 40, 0},
               .art = "icons/sparkle",
               .size = {560, 560},
               .tint = {1, 1, 1, 0.55f}});
    kit::prop(rt, &root,
              {.name = std::string(p.name) + "Stand",
               .at = kStandAt,
               .art = "kitchen/plate",
               .size = {480, 148}});
    kit::button(rt, &root,
                {.name = p.choice,
                 .at = {0, kStandTop + p.size.y / 2, 0},
                 .art = p.art,
                 .size = p.size,
                 .onClick = kit::bind(selection, p.choose)});
    kit::hint(rt, &root,
              {.name = std::string(p.name) + "Hint",
               .from = {40, -20, 0},
               .to = {40, -20, 0},
               .shown = true});
    return root;
}

// The van faces left: a positive x scale goes with driving left.
void iceCreamVan(rt::Runtime& rt) {
    constexpr float kVanScale = 0.5f;
    rt::GameObject& street = kit::panel(rt, nullptr, {.name = "Street", .at = {0, -341, 0}});
    rt::GameObject& van = kit::button(rt, &street,
                                      {.name = "IceCreamVan",
                                       .at = {250, 0, 0},
                                       .art = "vehicles/van_icecream",
                                       .size = {520, 300}});
    van.transform().setLocalScale({kVanScale, kVanScale, 1});
    auto& mover = van.addComponent<MoveLeftRight>();
    mover.Left_X_Pos = -kVanRange;
    mover.Right_X_Pos = kVanRange;
    mover.tempScale = kVanScale;
    mover.MovingSpeed = 220;
    mover.tyre1 = &kit::prop(
        rt, &van,
        {.name = "FrontWheel", .at = {-140, -100, 0}, .art = "vehicles/wheel", .size = {96, 96}});
    mover.tyre2 = &kit::prop(
        rt, &van,
        {.name = "BackWheel", .at = {140, -100, 0}, .art = "vehicles/wheel", .size = {96, 96}});
    rt::EmitterSettings puffs;
    puffs.kind = rt::EmitterKind::Flow;
    puffs.shape = rt::ParticleShape::Puff;
    puffs.count = 6;
    puffs.lifetime = 1.2f;
    puffs.speed = 60;
    puffs.spread = 30;
    puffs.direction = 20;
    puffs.gravity = 40;
    puffs.size = 26;
    puffs.colors = {rt::Color::rgb(0xf2f0f7), rt::Color::rgb(0xdcd8e8)};
    mover.Smoke = &kit::effect(rt, &van, "Smoke", {285, -60, 0}, puffs);
    auto& horn = van.addComponent<rt::AudioSource>();
    horn.clip = {"van horn"};
    mover.carHorn = &horn;
    van.getComponent<rt::Button>()->onClick(kit::bind(mover, &MoveLeftRight::PlayCarHorn));
}

}  // namespace

void buildSelection(rt::Runtime& rt) {
    const PlayHud hud = addPlayHud(rt, kit::FriendDef{.at = {-430, -240, 0}, .scale = 0.7f});
    kit::background(rt, "bg/selection");
    iceCreamVan(rt);

    auto& selection = worldOf(rt).createObject("Selection").addComponent<Selection>();
    for (const Page& p : kPages)
        selection.Scenes.emplace_back(
            &page(rt, p, selection, &p == &kPages.front() ? kFirstPageWaits : kWaitingPage));

    rt::GameObject& next =
        kit::button(rt, hud.hud,
                    {.name = "NextButton",
                     .at = {kArrowX, kArrowY, 0},
                     .art = "ui/next",
                     .size = {170, 170},
                     .onClick = kit::bind(selection, [](Selection& s) { s.Movenext(true); }),
                     .interactable = false});
    rt::GameObject& previous =
        kit::button(rt, hud.hud,
                    {.name = "PreviousButton",
                     .at = {-kArrowX, kArrowY, 0},
                     .art = "ui/back",
                     .size = {170, 170},
                     .onClick = kit::bind(selection, [](Selection& s) { s.Movenext(false); }),
                     .interactable = false});
    selection.next = next.getComponent<rt::Button>();
    selection.previous = previous.getComponent<rt::Button>();

    // Next waits for the first page: pressed while it slides in, it would stack two desserts.
    auto& unlock = next.addComponent<UnlockOnArrival>();
    unlock.button = selection.next;
    unlock.watched = selection.Scenes.front();
    unlock.arriveAt = {0, 0, 0};
    auto& arrows = selection.gameObject().addComponent<PagingArrows>();
    arrows.selection = &selection;
    arrows.next = &next;
    arrows.previous = &previous;
}

}  // namespace scenes
