/*
 * Supplies the parts a dessert scene is assembled from: the frame, trays, tools and buttons, and
 * the shows that animate them. Layout functions create their objects at once, while a show is a
 * stored function that appends to a Sequence when it runs, so it holds its objects by handle and
 * adds nothing once they are gone. trayPhase, choicePhase and toppingPhase join both kinds into a
 * DessertSteps::Phase. A scene takes its Frame from addFrame, fills the phases of DessertSteps,
 * and only then calls finishSteps, which wires up the frame and the buttons those phases name.
 */
#include "scenes/families/DessertScene.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "scenes/SceneWorld.h"

#include <algorithm>
#include <utility>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "interaction/Drag.h"
#include "scenes/Kit.h"
#include "scenes/effects/Celebration.h"
#include "scenes/effects/Effects.h"
#include "scenes/effects/MadeRecorder.h"
#include "scenes/friend/Friend.h"
#include "shell/SceneIndex.h"

namespace scenes::dessert {
namespace {

constexpr rt::Color kWipeColor{1.f, 0.62f, 0.77f, 1.f};
constexpr float kEatSeconds = 0.35f;
constexpr float kDipSeconds = 0.45f;
// A button's tap hint presses a little above and left of its middle, so the hand below the
// fingertip stays on the button.
constexpr rt::Vec3 kOnButton{-30, 20, 0};

}  // namespace

Frame addFrame(rt::Runtime& rt, const std::optional<kit::FriendDef>& friendAt) {
    Frame f{};
    f.hud = addPlayHud(rt, friendAt);
    rt::GameObject& wipe =
        kit::panel(rt, nullptr, {.name = "CutScene", .art = "", .layer = "Overlay", .order = 0});
    // A plain coloured image over the whole screen, filled horizontally from 0: at 0 nothing of it
    // shows, and raising the amount draws the wipe across the picture. finishSteps hands it to
    // DessertSteps as CutScene.
    auto& image = wipe.addComponent<rt::Image>();
    image.size = kit::kScreen;
    image.color = kWipeColor;
    image.filled = true;
    image.fillMethod = rt::FillMethod::Horizontal;
    // The cover lies on the overlay for the whole scene, so it must let presses through to the
    // buttons beneath.
    image.raycastTarget = false;
    image.setFillAmount(0);
    f.cutScene = &wipe;
    f.ribbons = &kit::effect(rt, nullptr, "Ribbons", {0, 520, 0}, effects::ribbons());
    stickers::recordMaking(rt);  // what goes into the dessert, for its sticker
    return f;
}

// Order 5 has to agree with kWithTheDessert in DessertEating.cpp: setInFrontOfFriend puts a
// carried thing back to that order after its trip in front of the friend. The two numbers are
// separate, so change them together.
rt::GameObject& dessertCanvas(rt::Runtime& rt, const std::string& name) {
    return kit::panel(rt, nullptr, {.name = name, .art = "", .layer = "Default", .order = 5});
}

// A tray is laid 80 high; its picture (desserts/tray, 90 high) shows the board's top face, its
// light stripe, from 26 down: things stand there, about 17 above the tray's centre.
constexpr float kTrayHeight = 80;
constexpr float kBoardTop = kTrayHeight / 2 - kTrayHeight * 26 / 90;

// The returned object is an empty parent and the board is only a picture under it. Things are
// parented to the tray object itself, so one move of it carries the board and all that stands on
// it.
rt::GameObject& tray(rt::Runtime& rt, rt::GameObject& panel, const std::string& name,
                     rt::Vec3 start, rt::Vec3 boardAt, rt::Vec2 boardSize) {
    rt::GameObject& t = kit::prop(rt, &panel, {.name = name, .at = start, .art = ""});
    kit::prop(rt, &t,
              {.name = name + "Board", .at = boardAt, .art = "desserts/tray", .size = boardSize});
    return t;
}

// Starts without a click and not interactable; the click comes from bindButtons, once a step of
// some phase names the button.
rt::GameObject& stepButton(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                           rt::Vec3 at, const std::string& art, rt::Vec2 size) {
    return kit::button(rt, &parent,
                       {.name = name,
                        .at = at,
                        .art = art,
                        .text = "",
                        .size = size,
                        .onClick = {},
                        .interactable = false});
}

rt::GameObject& hitArea(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                        rt::Vec3 at, rt::Vec2 size) {
    rt::GameObject& b = stepButton(rt, parent, name, at, "", size);
    // Alpha 0 hides the image but leaves it in place as the area to press. It also keeps the area
    // out of the heights that approach in DessertEating.cpp measures, since reach skips images
    // with no alpha.
    b.getComponent<rt::Image>()->color = rt::Color{1, 1, 1, 0};
    return b;
}

// The press area is the parent and the picture its child, so the picture can be moved or turned by
// itself without shifting where the child has to press.
rt::GameObject& tool(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                     const std::string& art, rt::Vec2 size) {
    rt::GameObject& t = hitArea(rt, parent, name, at, size);
    kit::prop(rt, &t, {.name = name + "Picture", .art = art, .size = size});
    return t;
}

// Starts hidden; arrive is what places it and makes it active.
rt::GameObject& piece(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                      const std::string& art, rt::Vec2 size, float turn) {
    return kit::prop(
        rt, &parent,
        {.name = name, .at = at, .art = art, .size = size, .turn = turn, .shown = false});
}

rt::GameObject& finishButton(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                             rt::Vec3 at, const std::string& art, std::function<void()> onClick,
                             bool withHint) {
    rt::GameObject& b = kit::button(rt, &parent,
                                    {.name = name,
                                     .at = at,
                                     .art = art,
                                     .text = "",
                                     .size = {170, 170},
                                     .onClick = std::move(onClick)});
    // The hint is a child of the button with positions local to it, so it hides and shows together
    // with the button.
    if (withHint)
        kit::hint(rt, &b,
                  {.name = name + "Hint", .from = kOnButton, .to = kOnButton, .shown = true});
    return b;
}

// The spread throws crumbs up and to the sides. One thrown straight up at 260 against the gravity
// of -900 turns after about 0.29 s, some 38 units up, and has dropped below its start before its
// 0.7 s are over.
rt::EmitterSettings crumbs(rt::Color color) {
    rt::EmitterSettings e;
    e.shape = rt::ParticleShape::Circle;
    e.count = 24;
    e.lifetime = 0.7f;
    e.speed = 260;
    e.direction = 90;
    e.spread = 160;
    e.gravity = -900;
    e.size = 12;
    e.duration = 0.8f;
    e.colors = {color, rt::Color::rgb(0xd9a066)};
    return e;
}

// All pieces drop in together, each from its own rest plus `from`, which is an offset and not a
// position. The full scale is read from the piece when the show runs, so a piece that eat has
// shrunk to 0 needs its scale set back before it can arrive again.
DessertSteps::Show arrive(const std::vector<Piece>& pieces, rt::Vec3 from, float seconds) {
    struct Target {
        rt::Handle<rt::GameObject> piece;
        rt::Vec3 rest;
    };
    std::vector<Target> targets;
    for (const Piece& p : pieces) targets.push_back({p.piece, p.rest});
    return [targets, from, seconds](rt::Sequence& s) {
        std::vector<std::pair<Target, rt::Vec3>> live;  // with each piece's full scale
        for (const Target& t : targets)
            if (rt::GameObject* o = t.piece.get()) live.push_back({t, o->transform().localScale()});
        if (live.empty()) return;
        // The start pose is set inside the sequence, so the pieces stay hidden until their turn
        // comes. The full scales were collected beforehand, as this call halves them.
        s.call([live, from] {
            for (const auto& [t, full] : live)
                if (rt::GameObject* o = t.piece.get()) {
                    o->transform().setLocalPosition(t.rest + from);
                    o->transform().setLocalScale(full * 0.5f);
                    o->setActive(true);
                }
        });
        bool first = true;
        for (const auto& [t, full] : live) {
            rt::GameObject* o = t.piece.get();
            // Each later piece joins the tweens before it; without this the pieces would arrive
            // one after another.
            if (!first) s.with();
            first = false;
            s.localMove(*o, t.rest, seconds, rt::Ease::OutBounce)
                .with()
                .scale(*o, full, seconds * 0.6f, rt::Ease::OutBack);
        }
    };
}

DessertSteps::Show arrive(rt::GameObject& piece, rt::Vec3 rest, rt::Vec3 from, float seconds) {
    return arrive(std::vector<Piece>{{&piece, rest}}, from, seconds);
}

// The pieces shrink side by side and are hidden afterwards in one call. Their scale stays at 0,
// and pieces already gone are passed over.
DessertSteps::Show eat(const std::vector<rt::GameObject*>& pieces) {
    std::vector<rt::Handle<rt::GameObject>> targets(pieces.begin(), pieces.end());
    return [targets](rt::Sequence& s) {
        bool any = false;
        for (const auto& t : targets)
            if (rt::GameObject* o = t.get()) {
                // Joins only from the second living piece on: the first must follow what the
                // sequence already holds, not run alongside it.
                if (any) s.with();
                any = true;
                s.scale(*o, 0.f, kEatSeconds, rt::Ease::InBack);
            }
        if (!any) return;
        s.call([targets] {
            for (const auto& t : targets)
                if (rt::GameObject* o = t.get()) o->setActive(false);
        });
    };
}

DessertSteps::Show eat(rt::GameObject& piece) {
    return eat(std::vector<rt::GameObject*>{&piece});
}

// The bite's own steps are appended between the two moves, so the spoon stays at `dip` until they
// are done. Without a bite the trip takes 0.9 s, twice kDipSeconds.
DessertSteps::Show spoonful(rt::GameObject& spoon, rt::Vec3 spoonRest, rt::Vec3 dip,
                            DessertSteps::Show bite) {
    return [spoonHandle = rt::Handle<rt::GameObject>(&spoon), spoonRest, dip,
            bite = std::move(bite)](rt::Sequence& s) {
        rt::GameObject* sp = spoonHandle.get();
        if (!sp) return;
        s.localMove(*sp, dip, kDipSeconds, rt::Ease::InOutQuad);
        if (bite) bite(s);
        s.localMove(*sp, spoonRest, kDipSeconds, rt::Ease::InOutQuad);
    };
}

DessertSteps::Step step(rt::GameObject& button, rt::GameObject* hint, const std::string& sound,
                        DessertSteps::Show show, rt::ParticleSystem* burst, bool stopSoundAtEnd) {
    DessertSteps::Step st;
    st.button = button.getComponent<rt::Button>();
    st.hint = hint;
    st.sound = sound;
    st.stopSoundAtEnd = stopSoundAtEnd;
    st.show = std::move(show);
    st.burst = burst;
    return st;
}

namespace {

// The tray lies on the counter (its top at y -245), below the wall's shelves.
constexpr rt::Vec3 kTrayRest{-380, -280, 0};
// Same height as the rest place, so the tray slides in and out sideways.
constexpr rt::Vec3 kTrayAway{-1500, -280, 0};

// Both lists run parallel to the items: entry i of each belongs to item i. The phase comes without
// steps, for the caller to add.
struct LaidTray {
    DessertSteps::Phase phase;
    std::vector<rt::GameObject*> things;
    std::vector<rt::GameObject*> hints;
};

// The things stand on the tray's board in a row, each with a tap hint on it (on the HUD).
LaidTray layTray(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& hud,
                 const std::string& name, const std::vector<TrayItem>& items) {
    // More than three things stand closer together. Three take 190 each, at x -190, 0 and 190, on
    // a board 630 wide; four take 150 each, from -225 to 225, on one 660 wide.
    const float spacing = items.size() > 3 ? 150.f : 190.f;
    const float width = spacing * static_cast<float>(items.size());
    rt::GameObject& t = tray(rt, panel, name, kTrayAway, {}, {width + 60, kTrayHeight});
    LaidTray laid{.phase = {.panel = &panel,
                            .tray = &t,
                            .trayIn = kTrayRest,
                            .trayOut = kTrayAway,
                            .steps = {}},
                  .things = {},
                  .hints = {}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TrayItem& item = items[i];
        const float x =
            spacing * (static_cast<float>(i) - static_cast<float>(items.size() - 1) / 2);
        // Half the height is added because positions are of the middle: a tub 184 high stands at
        // about 17 + 92 = 109, with its bottom on the board.
        const rt::Vec3 at{x, kBoardTop + item.size.y / 2, 0};
        laid.things.push_back(&tool(rt, t, item.name, at, item.art, item.size));
        // The hint is on the HUD and does not travel with the tray, so it is placed where the
        // thing will be once the tray is at rest. This relies on the panel and the HUD sharing one
        // origin and scale.
        const rt::Vec3 onIt = kTrayRest + at + rt::Vec3{20, 0, 0};
        laid.hints.push_back(&kit::hint(
            rt, &hud,
            {.name = item.name + "Hint", .from = onIt, .to = onIt, .gesture = HintGesture::Tap}));
    }
    return laid;
}

}  // namespace

// One step per item, in the order of the list, which is also their order on the tray from left to
// right.
DessertSteps::Phase trayPhase(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& hud,
                              const std::string& name, const std::vector<TrayItem>& items,
                              rt::ParticleSystem* burst) {
    LaidTray laid = layTray(rt, panel, hud, name, items);
    for (std::size_t i = 0; i < items.size(); ++i)
        laid.phase.steps.push_back(step(*laid.things[i], laid.hints[i], items[i].sound,
                                        items[i].show, burst, items[i].stopSoundAtEnd));
    return laid.phase;
}

// Makes `count` steps that each offer every item. `showOf` is called here, while building, for
// each pair of step and item, and is not kept; the items' own shows are not used, and the sound is
// the first item's throughout.
DessertSteps::Phase choicePhase(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& hud,
                                const std::string& name, const std::vector<TrayItem>& items,
                                int count, const ChoiceShow& showOf, rt::ParticleSystem* burst) {
    LaidTray laid = layTray(rt, panel, hud, name, items);
    // Needed before the loop, which divides by the number of items and reads items[0].
    if (items.empty()) return laid.phase;
    for (int k = 0; k < count; ++k) {
        // The hint moves on by one item per step and wraps round: with three tubs, steps 0 to 3
        // hint at tubs 0, 1, 2 and 0 again.
        const std::size_t hinted = static_cast<std::size_t>(k) % items.size();
        DessertSteps::Step st = step(*laid.things[hinted], laid.hints[hinted], items[0].sound, {},
                                     burst, items[0].stopSoundAtEnd);
        for (std::size_t i = 0; i < items.size(); ++i)
            st.choices.push_back(
                {.button = laid.things[i]->getComponent<rt::Button>(), .show = showOf(k, i)});
        laid.phase.steps.push_back(std::move(st));
    }
    return laid.phase;
}

// However many toppings there are, the phase has a single step, and its button is the way on.
// Sticking toppings is the ToppingBoard's work, between the draggable things on the tray and
// `parts`. `hintTo` and `doneAt` are HUD positions.
ToppingPhase toppingPhase(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& hud,
                          const std::string& name, const std::vector<ToppingItem>& items,
                          const std::vector<ToppingBoard::Part>& parts, rt::Vec3 hintTo,
                          rt::Vec3 doneAt, rt::ParticleSystem* burst) {
    constexpr float kSpacing = 125;
    constexpr int kAboveTheDessert = 8;  // the carried topping draws over the dessert's canvas
    const float width = kSpacing * static_cast<float>(items.size());
    rt::GameObject& t = tray(rt, panel, name, kTrayAway, {}, {width + 40, kTrayHeight});
    auto& board = worldOf(rt).createObject(name + "Board", &panel).addComponent<ToppingBoard>();
    board.parts = parts;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ToppingItem& item = items[i];
        const float x =
            kSpacing * (static_cast<float>(i) - static_cast<float>(items.size() - 1) / 2);
        rt::GameObject& thing = kit::prop(rt, &t,
                                          {.name = item.name,
                                           .at = {x, kBoardTop + item.size.y / 2, 0},
                                           .art = item.art,
                                           .size = item.size,
                                           .collider = item.size,
                                           .canvas = true,
                                           .canvasOrder = kAboveTheDessert});
        thing.addComponent<Drag>();
        board.sources.push_back({.thing = &thing, .art = item.art, .size = item.stuckSize});
    }
    // The leftmost topping's place with the tray at rest, by the same formula as x above for i =
    // 0. An empty list has no items[0] to measure, so the tray's own place serves.
    const rt::Vec3 first =
        items.empty() ? kTrayRest
                      : kTrayRest + rt::Vec3{-kSpacing * static_cast<float>(items.size() - 1) / 2,
                                             kBoardTop + items[0].size.y / 2, 0};
    rt::GameObject& dragHint = kit::hint(
        rt, &hud,
        {.name = name + "Hint", .from = first, .to = hintTo, .gesture = HintGesture::Drag});
    rt::GameObject& done = kit::button(rt, &hud,
                                       {.name = name + "Done",
                                        .at = doneAt,
                                        .art = "ui/next",
                                        .size = {170, 170},
                                        .shown = false,
                                        .interactable = false});
    kit::hint(rt, &done,
              {.name = name + "DoneHint", .from = kOnButton, .to = kOnButton, .shown = true});
    // The board gets both the button and the drag hint, and the step below names the same two, so
    // they must stay the same objects in both.
    board.wayOn = &done;
    board.dragHint = &dragHint;
    DessertSteps::Phase phase{
        .panel = &panel, .tray = &t, .trayIn = kTrayRest, .trayOut = kTrayAway, .steps = {}};
    DessertSteps::Step st = step(done, &dragHint, "", {}, burst);
    // Once pressed, the way on shrinks away.
    st.show = [handle = rt::Handle<rt::GameObject>(&done)](rt::Sequence& s) {
        rt::GameObject* d = handle.get();
        if (!d) return;
        s.scale(*d, 0.f, 0.25f, rt::Ease::InBack).call([handle] {
            if (rt::GameObject* o = handle.get()) o->setActive(false);
        });
    };
    phase.steps.push_back(std::move(st));
    return {.phase = phase, .board = &board};
}

// Only buttons found in the phases at this moment get a click, so the phases must be complete by
// now. Which step a press belongs to is left to PressButton; the click passes on just the button.
void bindButtons(DessertSteps& steps) {
    std::vector<rt::Button*> bound;
    const auto bindOnce = [&](rt::Button* b) {
        // Steps of a choicePhase repeat the same buttons: three tubs over three steps are named 12
        // times, as main button and as choices, yet are bound three times.
        if (!b || std::find(bound.begin(), bound.end(), b) != bound.end()) return;
        bound.push_back(b);
        b->onClick(kit::bind(steps, [button = rt::Handle<rt::Button>(b)](DessertSteps& d) {
            if (rt::Button* pressed = button.get()) d.PressButton(*pressed);
        }));
    };
    for (const auto& phase : steps.phases)
        for (const auto& st : phase.steps) {
            bindOnce(st.button.get());
            for (const auto& c : st.choices) bindOnce(c.button.get());
        }
}

// Comes after all phases are in place, because it binds their buttons first. The corner button
// starts hidden and is handed over as Finish; pressing it leaves for the selection scene.
void finishSteps(rt::Runtime& rt, DessertSteps& steps, const Frame& frame, rt::Vec3 cornerAt,
                 const std::string& sticker) {
    bindButtons(steps);
    rt::GameObject& complete =
        finishButton(rt, *frame.hud.hud, "CompleteButton", cornerAt, "ui/complete",
                     kit::bind(steps, [](DessertSteps& d) { d.Leave(scene::Selection); }));
    complete.setActive(false);
    steps.Finish = &complete;
    steps.leaveButtons = {complete.getComponent<rt::Button>()};
    steps.CutScene = frame.cutScene;
    steps.settingBtn = frame.hud.settingBtn;
    steps.ribbons = frame.ribbons;
    // The runtime is captured by reference and must outlive `steps`, while the sticker's name is
    // copied. `then` goes on to celebrate and is not called here.
    steps.reward = [&rt, sticker](std::function<void()> then) {
        kit::friendCue(rt, kit::FriendCue::Happy);
        kit::celebrate(rt, sticker, std::move(then));
    };
}

// The order matters: a row's index is the place of its tub on the tray and the `cream` number that
// scoopFill looks up.
const std::array<Cream, 3>& creams() {
    static constexpr std::array<Cream, 3> table{{
        {.tub = "StrawberryTub",
         .tubArt = "tools/container_strawberry",
         .scoopArt = "desserts/scoop_strawberry"},
        {.tub = "MangoTub", .tubArt = "tools/container_mango", .scoopArt = "desserts/scoop_mango"},
        {.tub = "GrapeTub", .tubArt = "tools/container_grape", .scoopArt = "desserts/scoop_grape"},
    }};
    return table;
}

// The shows are left empty, as these items are meant for choicePhase, which asks its ChoiceShow
// (scoopFill, for example) for them.
std::vector<TrayItem> creamTubs() {
    std::vector<TrayItem> tubs;
    for (const Cream& c : creams())
        tubs.push_back({.name = c.tub,
                        .art = c.tubArt,
                        .size = {160, 184},
                        .sound = "cream",
                        .stopSoundAtEnd = true,
                        .show = {}});
    return tubs;
}

// The step picks the scoop and the choice picks its flavour: step 1 with cream 2 gives scoops[1]
// the grape picture and drops it to rests[1]. The scoops must still exist when choicePhase calls
// this; after that the show holds its scoop by handle.
ChoiceShow scoopFill(const std::array<rt::GameObject*, 3>& scoops,
                     const std::array<rt::Vec3, 3>& rests, rt::Vec3 from) {
    return [scoops, rests, from](int step, std::size_t cream) {
        const auto k = static_cast<std::size_t>(step);
        // A negative step turns into a huge index in the cast above, so this one comparison
        // catches it too.
        if (k >= scoops.size() || cream >= creams().size() || !scoops[k])
            return DessertSteps::Show([](rt::Sequence&) {});  // a choice the table lacks
        rt::GameObject& scoop = *scoops[k];
        const DessertSteps::Show fall = arrive(scoop, rests[k], from);
        return DessertSteps::Show(
            [handle = rt::Handle<rt::GameObject>(&scoop), cream, fall](rt::Sequence& s) {
                // The picture is set as the show starts, ahead of the fall that makes the scoop
                // visible, so it never appears in another flavour. The scoop must have an Image.
                if (rt::GameObject* o = handle.get())
                    o->getComponent<rt::Image>()->sprite = {creams()[cream].scoopArt};
                fall(s);
            });
    };
}

}  // namespace scenes::dessert
