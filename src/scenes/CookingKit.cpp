/*
 * Builds the playable parts of a kitchen step and ties each touch to the `CookingTask` on the
 * step's panel. A scene makes the frame first, because `step` needs its next button, and then
 * hands the returned `Step` to `drop`, `taps` and `buttonTouch`. Those three put a hint hand on
 * the panel and file it in the task under the touch's number, which is the one key that links
 * hand, delay and finished touch. Hint positions are worked out during these calls, so things must
 * already be in place, with their colliders.
 */
#include "scenes/CookingKit.h"

#include "audio/AudioManager.h"
#include "interaction/Drag.h"
#include "runtime/BoxCollider2D.h"
#include "scenes/EffectsBoard.h"
#include "scenes/PlayHud.h"
#include "shell/ReturnTarget.h"
#include "shell/SceneIndex.h"

namespace scenes::cooking_kit {
namespace {

constexpr rt::Vec3 kNextAt{590, -390, 0};

// Where a finger aims at an object (its collider's centre, else its origin), in the canvas
// units of a panel laid out over the whole screen.
rt::Vec3 onScreen(const rt::GameObject& o) {
    rt::Vec3 at = o.transform().position();
    if (const auto* c = o.getComponent<rt::BoxCollider2D>()) {
        const rt::Rect r = c->worldBounds();
        // A collider may sit off its object's origin, so its centre wins. Depth is dropped here;
        // without a collider the origin's own depth is kept.
        at = {r.center.x, r.center.y, 0};
    }
    return at * (1 / kit::kCanvasScale);
}

// Keeps `hints` and `hintDelays` in step, both indexed by touch, which must not be negative.
// Touches may come in any order: filing touch 2 into empty lists grows both to three entries,
// leaving 0 and 1 without a hand and with no delay until they are filed. Filing a touch again
// replaces its hand and delay.
void setHint(CookingTask& task, int touch, rt::GameObject& hand, float delay) {
    const auto i = static_cast<std::size_t>(touch);
    if (task.hints.size() <= i) task.hints.resize(i + 1);
    if (task.hintDelays.size() <= i) task.hintDelays.resize(i + 1, 0.f);
    task.hints[i] = &hand;
    task.hintDelays[i] = delay;
}

}  // namespace

Frame addFrame(rt::Runtime& rt, const std::string& background) {
    kit::background(rt, background);
    const PlayHud hud = addPlayHud(rt);
    addEffectsBoard(rt);
    // The flow ends through the loading screen: from here on it goes back to the main menu.
    rt.createObject("ReturnTarget").addComponent<ReturnTarget>().buildIndex = scene::MainMenu;
    rt::GameObject& next = kit::button(rt, hud.hud,
                                       {.name = "next",
                                        .at = kNextAt,
                                        .art = "ui/next",
                                        .text = "",
                                        .size = {190, 190},
                                        .onClick = nullptr,
                                        .shown = false});
    return {hud.hud, &next};
}

std::function<void()> board(void (SoundManager_Own::*op)()) {
    // Only the operation is captured. The board is looked up at each run, so the handler can be
    // made before the board exists.
    return [op] {
        if (auto* b = rt::need(SoundManager_Own::Instance, "SoundManager_Own.Instance")) (b->*op)();
    };
}

std::function<void()> all(std::vector<std::function<void()>> handlers) {
    return [handlers = std::move(handlers)] {
        for (const auto& h : handlers)
            if (h) h();
    };
}

rt::GameObject& lamp(rt::Runtime& rt, rt::GameObject& hud, const std::string& name, rt::Vec3 at,
                     bool on, bool shown) {
    // The colour is fixed here from `on`, while `shown` is separate: a glowing lamp can be built
    // hidden and revealed later.
    return kit::prop(rt, &hud,
                     {.name = name,
                      .at = at,
                      .art = "kitchen/lamp",
                      .size = {90, 90},
                      .tint = on ? rt::Color::rgb(0xff8a2e) : rt::Color::rgb(0x9aa0b4),
                      .shown = shown});
}

Step step(rt::Runtime& rt, const std::string& name, int order, bool shown, rt::GameObject& next) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = name, .art = "", .order = order});
    auto& task = panel.addComponent<CookingTask>();
    task.next = &next;
    if (!shown) panel.setActive(false);
    // Both sounds are optional: whichever manager is absent when the task finishes is passed over.
    task.onFinished = [] {
        if (auto* r = AudioManager::instance.get()) r->Play("wow");
        if (auto* b = SoundManager_Own::Instance.get()) b->SceneCompelete();
    };
    return {&panel, &task};
}

rt::GameObject& carried(rt::Runtime& rt, rt::GameObject& parent, kit::PropDef def, bool ready) {
    // Only the width decides: without a positive one, the whole collider becomes the picture's
    // size.
    if (def.collider.x <= 0) def.collider = def.size;
    def.colliderEnabled = ready;
    rt::GameObject& thing = kit::prop(rt, &parent, def);
    auto& drag = thing.addComponent<Drag>();
    drag.isTranslate = true;
    // Collider and drag start in the same state, so a thing built with `ready` false needs both
    // switched on before it can be carried.
    drag.setEnabled(ready);
    return thing;
}

DropSpot& drop(rt::Runtime& rt, const Step& step, const Drop& d) {
    auto& spot = d.spot.addComponent<DropSpot>();
    // The spot knows its thing by name, taken now, so the thing must have its final name before
    // this call.
    spot.accepts = d.thing.name();
    spot.task = step.task;
    spot.touch = d.touch;
    spot.onDrop = d.sound;
    spot.keepItem = d.keepThing;
    spot.reveal = d.reveal;
    spot.conceal = d.conceal;
    spot.landing = d.landing;
    // The hand ends at `landing` when there is one, since that is where the thing comes to rest,
    // else at the spot itself.
    rt::GameObject& hand = kit::hint(rt, step.panel,
                                     {.name = d.thing.name() + "Hint",
                                      .from = onScreen(d.thing),
                                      .to = onScreen(d.landing ? *d.landing : d.spot)});
    setHint(*step.task, d.touch, hand, d.hintDelay);
    return spot;
}

TapSpot& taps(rt::Runtime& rt, const Step& step, const Taps& t) {
    // The collider is added before `onScreen` is asked below, so that the hand aims at its centre.
    if (t.collider.x > 0) {
        auto& c = t.thing.addComponent<rt::BoxCollider2D>();
        c.size = t.collider;
        c.isTrigger = true;
    }
    auto& spot = t.thing.addComponent<TapSpot>();
    spot.task = step.task;
    spot.firstTouch = t.firstTouch;
    // The first look is the untouched state, so three looks make two taps. A single look makes
    // none, and then no hint is filed.
    spot.taps = static_cast<int>(t.looks.size()) - 1;
    for (rt::GameObject* look : t.looks) spot.looks.emplace_back(look);
    spot.onTap = t.sound;
    const rt::Vec3 at = onScreen(t.thing);
    rt::GameObject& hand =
        kit::hint(rt, step.panel, {.name = t.thing.name() + "Hint", .from = at, .to = at});
    // The taps share one hand: with `firstTouch` 3 and three looks, touches 3 and 4 both point to
    // it.
    for (int k = 0; k < spot.taps; ++k) setHint(*step.task, t.firstTouch + k, hand, 0);
    return spot;
}

void buttonTouch(rt::Runtime& rt, const Step& step, rt::GameObject& button, int touch,
                 float hintDelay) {
    const rt::Vec3 at = onScreen(button);
    rt::GameObject& hand =
        kit::hint(rt, step.panel, {.name = button.name() + "Hint", .from = at, .to = at});
    setHint(*step.task, touch, hand, hintDelay);
    if (auto* b = button.getComponent<rt::Button>())
        b->onClick([task = rt::Handle<CookingTask>(step.task), touch] {
            if (auto* t = task.get()) t->Done(touch);
        });
}

rt::GameObject& later(rt::Runtime& rt, rt::GameObject& parent, kit::PropDef def) {
    // Overrides whatever the caller put in `shown`; `def` is a copy, so the caller's own stays as
    // it was.
    def.shown = false;
    return kit::prop(rt, &parent, def);
}

}  // namespace scenes::cooking_kit
