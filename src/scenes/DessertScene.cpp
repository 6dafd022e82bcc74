/*
 * Builds the objects of a dessert scene and the shows that play on them. A show is a function that
 * appends tweens to a sequence when its step is played, so it keeps handles and looks its pieces
 * up at that moment, skipping those that are gone. `step` joins a button, hint, sound and show,
 * `trayPhase` lines up a whole tray of such steps, and `bindButtons` connects the buttons once the
 * phases are filled in.
 */
#include "scenes/DessertScene.h"

#include <algorithm>
#include <utility>

#include "runtime/Canvas.h"
#include "runtime/Image.h"
#include "scenes/Effects.h"
#include "scenes/Kit.h"

namespace scenes::dessert {
namespace {

constexpr rt::Color kWipeColor{1.f, 0.62f, 0.77f, 1.f};
constexpr float kEatSeconds = 0.35f;
constexpr float kDipSeconds = 0.45f;

}  // namespace

Frame addFrame(rt::Runtime& rt) {
    Frame f{};
    f.hud = addPlayHud(rt);
    rt::GameObject& wipe =
        kit::panel(rt, nullptr, {.name = "CutScene", .art = "", .layer = "Overlay", .order = 0});
    auto& image = wipe.addComponent<rt::Image>();
    image.size = kit::kScreen;
    image.color = kWipeColor;
    image.filled = true;
    image.fillMethod = rt::FillMethod::Horizontal;
    // The wipe spans the screen on the layer above the HUD, so as a touch target it would stand
    // between the finger and the buttons.
    image.raycastTarget = false;
    // The wipe stays active but draws nothing until its fill grows.
    image.setFillAmount(0);
    f.cutScene = &wipe;
    f.ribbons = &kit::effect(rt, nullptr, "Ribbons", {0, 520, 0}, effects::ribbons());
    return f;
}

rt::GameObject& dessertCanvas(rt::Runtime& rt, const std::string& name) {
    return kit::panel(rt, nullptr, {.name = name, .art = "", .layer = "Default", .order = 5});
}

rt::GameObject& tray(rt::Runtime& rt, rt::GameObject& panel, const std::string& name,
                     rt::Vec3 start, rt::Vec3 boardAt, rt::Vec2 boardSize) {
    // The root has no picture of its own: it is what moves, taking along the board and whatever is
    // later put on it. The board goes in first so that those things are drawn over it.
    rt::GameObject& t = kit::prop(rt, &panel, {.name = name, .at = start, .art = ""});
    kit::prop(rt, &t,
              {.name = name + "Board", .at = boardAt, .art = "desserts/tray", .size = boardSize});
    return t;
}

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
    // Only the alpha goes to zero. The image itself stays, because it gives the button an area to
    // be pressed.
    b.getComponent<rt::Image>()->color = rt::Color{1, 1, 1, 0};
    return b;
}

rt::GameObject& tool(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                     const std::string& art, rt::Vec2 size) {
    rt::GameObject& t = hitArea(rt, parent, name, at, size);
    // As a child at the local origin, the picture follows the hit area wherever a show moves it.
    kit::prop(rt, &t, {.name = name + "Picture", .art = art, .size = size});
    return t;
}

rt::GameObject& piece(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                      const std::string& art, rt::Vec2 size, float turn) {
    // Hidden until an `arrive` show switches it on; the scale it has by then is taken as its full
    // size.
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
    // The hint is the button's child and both its ends are the local origin, so the hand stays on
    // the button instead of gliding.
    if (withHint) kit::hint(rt, &b, {.name = name + "Hint", .from = {}, .to = {}, .shown = true});
    return b;
}

rt::EmitterSettings crumbs(rt::Color color) {
    rt::EmitterSettings e;
    e.shape = rt::ParticleShape::Circle;
    e.count = 24;
    e.lifetime = 0.7f;
    e.speed = 260;
    // Thrown upwards in a wide fan and pulled down hard: at speed 260 against gravity 900 a crumb
    // climbs only about 38 units before it falls.
    e.direction = 90;
    e.spread = 160;
    e.gravity = -900;
    e.size = 12;
    e.duration = 0.8f;
    e.colors = {color, rt::Color::rgb(0xd9a066)};
    return e;
}

DessertSteps::Show arrive(const std::vector<Piece>& pieces, rt::Vec3 from, float seconds) {
    struct Target {
        rt::Handle<rt::GameObject> piece;
        rt::Vec3 rest;
    };
    std::vector<Target> targets;
    for (const Piece& p : pieces) targets.push_back({p.piece, p.rest});
    return [targets, from, seconds](rt::Sequence& s) {
        std::vector<std::pair<Target, rt::Vec3>> live;  // with each piece's full scale
        // The full scale is read while the sequence is being built, before the call below halves
        // it; read afterwards, the pieces would settle at half size.
        for (const Target& t : targets)
            if (rt::GameObject* o = t.piece.get()) live.push_back({t, o->transform().localScale()});
        if (live.empty()) return;
        // Placing and showing the pieces is itself a step of the sequence, so they stay hidden
        // while earlier steps run, such as a spoon's dip. With `rest` at y 40 and `from` at y 300,
        // a piece appears at y 340.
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
            // The first move waits for the call above; each later one joins it, so all pieces land
            // together.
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

DessertSteps::Show eat(const std::vector<rt::GameObject*>& pieces) {
    std::vector<rt::Handle<rt::GameObject>> targets(pieces.begin(), pieces.end());
    return [targets](rt::Sequence& s) {
        bool any = false;
        for (const auto& t : targets)
            if (rt::GameObject* o = t.get()) {
                // Only the pieces after the first join in, so the shrinking as a whole starts
                // after whatever the sequence already holds.
                if (any) s.with();
                any = true;
                s.scale(*o, 0.f, kEatSeconds, rt::Ease::InBack);
            }
        if (!any) return;
        // Hiding waits for the shrinking to end. The pieces keep scale 0, so one that is to
        // `arrive` again needs its scale set back first.
        s.call([targets] {
            for (const auto& t : targets)
                if (rt::GameObject* o = t.get()) o->setActive(false);
        });
    };
}

DessertSteps::Show eat(rt::GameObject& piece) {
    return eat(std::vector<rt::GameObject*>{&piece});
}

DessertSteps::Show spoonful(rt::GameObject& spoon, rt::Vec3 spoonRest, rt::Vec3 dip,
                            DessertSteps::Show bite) {
    return [spoonHandle = rt::Handle<rt::GameObject>(&spoon), spoonRest, dip,
            bite = std::move(bite)](rt::Sequence& s) {
        rt::GameObject* sp = spoonHandle.get();
        // Without the spoon the bite is left out too, so its pieces stay as they are.
        if (!sp) return;
        s.localMove(*sp, dip, kDipSeconds, rt::Ease::InOutQuad);
        // The bite appends its own steps between the two moves, which keeps the spoon down until
        // it is over. With `eat` as the bite the show lasts 0.45 + 0.35 + 0.45 = 1.25 s. An empty
        // bite gives just the dip and the return.
        if (bite) bite(s);
        s.localMove(*sp, spoonRest, kDipSeconds, rt::Ease::InOutQuad);
    };
}

DessertSteps::Step step(rt::GameObject& button, rt::GameObject* hint, const std::string& sound,
                        DessertSteps::Show show, rt::ParticleSystem* burst, bool stopSoundAtEnd) {
    DessertSteps::Step st;
    // Without a button component this stays empty, and `bindButtons` passes the step over.
    st.button = button.getComponent<rt::Button>();
    st.hint = hint;
    st.sound = sound;
    st.stopSoundAtEnd = stopSoundAtEnd;
    st.show = std::move(show);
    st.burst = burst;
    return st;
}

DessertSteps::Phase trayPhase(rt::Runtime& rt, rt::GameObject& panel, rt::GameObject& hud,
                              const std::string& name, const std::vector<TrayItem>& items,
                              rt::ParticleSystem* burst) {
    constexpr rt::Vec3 kRest{-380, -120, 0};
    constexpr rt::Vec3 kAway{-1500, -120, 0};
    constexpr float kBoardTop = 40;  // things stand on the board with their bottoms here
    // More than three items stand closer together: three make a board of 3 * 190 + 60 = 630, four
    // one of 4 * 150 + 60 = 660.
    const float spacing = items.size() > 3 ? 150.f : 190.f;
    const float width = spacing * static_cast<float>(items.size());
    rt::GameObject& t = tray(rt, panel, name, kAway, {}, {width + 60, 80});
    DessertSteps::Phase phase{
        .panel = &panel, .tray = &t, .trayIn = kRest, .trayOut = kAway, .steps = {}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TrayItem& item = items[i];
        // Centres the row on the tray: three items stand at -190, 0 and 190, four at -225, -75, 75
        // and 225. An empty list never gets here, so `size() - 1` cannot wrap round.
        const float x =
            spacing * (static_cast<float>(i) - static_cast<float>(items.size() - 1) / 2);
        const rt::Vec3 at{x, kBoardTop + item.size.y / 2, 0};
        rt::GameObject& b = stepButton(rt, t, item.name, at, item.art, item.size);
        rt::GameObject& hint = kit::hint(rt, &hud,
                                         {.name = item.name + "Hint",
                                          .from = kRest + at + rt::Vec3{20, 0, 0},
                                          .to = item.hintTo + rt::Vec3{20, 0, 0},
                                          .gesture = HintGesture::Tap});
        phase.steps.push_back(step(b, &hint, item.sound, item.show, burst, item.stopSoundAtEnd));
    }
    return phase;
}

// Call this after the phases are complete, since steps added later get no handler. A button may
// serve several steps, as a spoon does, but is bound only once; otherwise one press would count
// several times. The handler therefore passes on the button, not a step number, and leaves finding
// the step to `PressButton`.
void bindButtons(DessertSteps& steps) {
    std::vector<rt::Button*> bound;
    for (const auto& phase : steps.phases)
        for (const auto& st : phase.steps) {
            rt::Button* b = st.button.get();
            if (!b || std::find(bound.begin(), bound.end(), b) != bound.end()) continue;
            bound.push_back(b);
            b->onClick(kit::bind(steps, [button = rt::Handle<rt::Button>(b)](DessertSteps& d) {
                if (rt::Button* pressed = button.get()) d.PressButton(*pressed);
            }));
        }
}

}  // namespace scenes::dessert
