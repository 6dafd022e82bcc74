/*
 * Builds the kitchen scenes' frame and the interactive plays of their steps out of props,
 * colliders and hint hands. A step is a panel with a CookingTask; the play builders attach a spot
 * component to an object, point it at that task, copy in touch numbers, looks and sounds, and
 * register a hint hand under the same touch numbers. Aim points are worked out in canvas units
 * while building, so objects have to stand in their places first. The call order matters: the
 * frame gives the next button a step needs, the step comes before its plays, and the hands are
 * raised above the panel once the plays have registered them.
 */
#include "scenes/families/CookingKit.h"

#include "audio/AudioManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "interaction/Drag.h"
#include "interaction/HintHand.h"
#include "interaction/JumpInto.h"
#include "minigames/CircleHint.h"
#include "minigames/TourHint.h"
#include "scenes/SceneWorld.h"
#include "scenes/effects/Celebration.h"
#include "scenes/friend/Friend.h"
#include "scenes/panels/EffectsBoard.h"
#include "scenes/panels/PlayHud.h"
#include "shell/ReturnTarget.h"
#include "shell/SceneIndex.h"

namespace scenes::cooking_kit {
namespace {

constexpr rt::Vec3 kNextAt{575, -315, 0};

// Where a finger aims at an object (its collider's centre, else its origin), in the canvas
// units of a panel laid out over the whole screen.
rt::Vec3 onScreen(const rt::GameObject& o) {
    // The collider wins over the origin because an object without a picture of its own may have
    // its touch area elsewhere. World positions are divided by the canvas scale here, so code that
    // places something in the world has to multiply the result by it again.
    rt::Vec3 at = o.transform().position();
    if (const auto* c = o.getComponent<rt::BoxCollider2D>()) {
        const rt::Rect r = c->worldBounds();
        at = {r.center.x, r.center.y, 0};
    }
    return at * (1 / kit::kCanvasScale);
}

// The next button's hand shows only while the button can be pressed (not in the pause after a
// press, before the next panel comes).
class PressableHint : public rt::Component {
public:
    // Both handles are filled in by addFrame. If either is empty, update does nothing and the
    // picture stays as it was made.
    rt::Handle<rt::Button> button;
    rt::Handle<rt::GameObject> picture;

protected:
    void update() override {
        const rt::Button* b = button.get();
        rt::GameObject* p = picture.get();
        // Compares first, so setActive runs on a change and not on each update. Only the child
        // picture is switched; the hand object that carries this component stays active.
        if (b && p && p->activeSelf() != b->interactable) p->setActive(b->interactable);
    }
};

// Files a hand under a touch number in two lists that run in parallel. Both grow as needed, so
// touches can be registered in any order: touch 2 on empty lists makes them three long, with empty
// handles and zero delays for 0 and 1. Registering a touch again replaces its hand and delay. The
// number is used as an index, so it must not be negative.
void setHint(CookingTask& task, int touch, rt::GameObject& hand, float delay) {
    const auto i = static_cast<std::size_t>(touch);
    if (task.hints.size() <= i) task.hints.resize(i + 1);
    if (task.hintDelays.size() <= i) task.hintDelays.resize(i + 1, 0.f);
    task.hints[i] = &hand;
    task.hintDelays[i] = delay;
}

// Where the friend's mouth is, in the world: what the dish is carried to (a place on the
// counter's left end in a scene without the friend).
rt::Vec3 mouthAt(rt::Runtime& rt) {
    // A mouth with both x and y at zero stands for no friend. The fallback is written in canvas
    // units and scaled, so both returns are world positions; feed() converts back to canvas units
    // for its prop and hand.
    const rt::Vec3 mouth = kit::friendMouth(rt);
    if (mouth.x != 0 || mouth.y != 0) return mouth;
    return rt::Vec3{-600, -290, 0} * kit::kCanvasScale;
}

// `from` and `to` are canvas units, as onScreen gives them. The hand belongs to the step's panel;
// it still has to be registered with setHint to be tied to a touch.
rt::GameObject& hand(rt::Runtime& rt, const Step& step, const std::string& name, rt::Vec3 from,
                     rt::Vec3 to) {
    return kit::hint(rt, step.panel, {.name = name, .from = from, .to = to});
}

// A width of zero or less means the caller wants no collider added. A collider that is already
// there is kept with its own size, so the size passed here is then ignored.
void addCollider(rt::GameObject& thing, rt::Vec2 size) {
    if (size.x <= 0 || thing.getComponent<rt::BoxCollider2D>()) return;
    auto& c = thing.addComponent<rt::BoxCollider2D>();
    c.size = size;
    c.isTrigger = true;
}

// Keeps the order and length of the list, since the spots take looks by position.
std::vector<rt::Handle<rt::GameObject>> handles(const std::vector<rt::GameObject*>& objects) {
    std::vector<rt::Handle<rt::GameObject>> out;
    for (rt::GameObject* o : objects) out.emplace_back(o);
    return out;
}

}  // namespace

// The stand is a child of the panel, not of the thing, which is why it stays behind when the thing
// is carried off. It is made before the caller can make the thing at the returned place.
rt::Vec3 standOn(rt::Runtime& rt, rt::GameObject& panel, const Stand& stand, float x,
                 float thingHeight, const std::string& name) {
    kit::prop(rt, &panel,
              {.name = name + "Stand",
               .at = onCounter(x, stand.size.y),
               .art = stand.art,
               .size = stand.size});
    // The centre of the thing, not its foot: on kBoard something 80 tall gets y = -205 + 34 + 40 =
    // -131, while the board's own centre is at -205 + 33 = -172.
    return {x, kCounterTop + stand.top + thingHeight / 2, 0};
}

Frame addFrame(rt::Runtime& rt, const std::string& background) {
    kit::background(rt, background);
    // The friend stands on its step stool at the counter's left end.
    const PlayHud hud = addPlayHud(rt, kit::FriendDef{.at = {-640, -393, 0}, .scale = 0.75f});
    addEffectsBoard(rt);
    // The flow ends through the loading screen: from here on it goes back to the main menu.
    worldOf(rt).createObject("ReturnTarget").addComponent<ReturnTarget>().buildIndex =
        scene::MainMenu;
    // Starts hidden and without a handler. Each step's task is handed this same button as its
    // `next`, so one button serves the whole flow.
    rt::GameObject& next = kit::button(rt, hud.hud,
                                       {.name = "next",
                                        .at = kNextAt,
                                        .art = "ui/next",
                                        .text = "",
                                        .size = {190, 190},
                                        .onClick = nullptr,
                                        .shown = false});
    // The hand presses on next whenever it shows: the step is done, on to the next one.
    rt::GameObject& hand = kit::hint(rt, &next, {.name = "nextHint", .shown = true});
    // The picture is looked up by the hint's name plus "Picture", so renaming "nextHint" means
    // changing the string in find() too. If it isn't found, the hand is simply not switched with
    // the button.
    auto& pressable = hand.addComponent<PressableHint>();
    pressable.button = next.getComponent<rt::Button>();
    if (rt::Transform* picture = hand.transform().find("nextHintPicture"))
        pressable.picture = &picture->gameObject();
    return {hud.hud, &next};
}

// Captures just the member pointer and looks the board up on each call, so the handler can be
// built before the board exists or outlive it. With no board it does nothing.
std::function<void()> board(void (SoundManager_Own::*op)()) {
    return [op] {
        if (auto* b = rt::need(SoundManager_Own::Instance, "SoundManager_Own.Instance")) (b->*op)();
    };
}

// The target's place is read when the burst runs, not when it is built, so the effect lands where
// the food is by then. If the food or the effect is gone, the move is skipped but `op` still runs;
// without a board nothing happens.
std::function<void()> burstOn(void (SoundManager_Own::*op)(),
                              SoundManager_Own::Effect SoundManager_Own::*effect,
                              rt::GameObject& at) {
    return [op, effect, target = rt::Handle<rt::GameObject>(&at)] {
        auto* b = rt::need(SoundManager_Own::Instance, "SoundManager_Own.Instance");
        if (!b) return;
        const rt::GameObject* on = target.get();
        if (rt::ParticleSystem* p = (b->*effect).get(); p && on)
            p->transform().setPosition(onScreen(*on) * kit::kCanvasScale);
        (b->*op)();
    };
}

// Empty handlers are skipped, so an optional sound left at nullptr can be put in the list
// unchecked.
std::function<void()> all(std::vector<std::function<void()>> handlers) {
    return [handlers = std::move(handlers)] {
        for (const auto& h : handlers)
            if (h) h();
    };
}

// `on` just picks the tint at creation. Nothing here changes a lamp afterwards.
rt::GameObject& lamp(rt::Runtime& rt, rt::GameObject& hud, const std::string& name, rt::Vec3 at,
                     bool on, bool shown) {
    return kit::prop(rt, &hud,
                     {.name = name,
                      .at = at,
                      .art = "kitchen/lamp",
                      .size = {90, 90},
                      .tint = on ? rt::Color::rgb(0xff8a2e) : rt::Color::rgb(0x9aa0b4),
                      .shown = shown});
}

// The group has no picture of its own and exists so that showing or hiding the returned object
// does the same to its three flames. With `apart` 50 they stand at -50, 0 and 50 from `at`.
rt::GameObject& fire(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                     float apart, bool shown) {
    rt::GameObject& fire =
        kit::prop(rt, &parent, {.name = name + "Fire", .art = "", .shown = shown});
    for (float dx : {-apart, 0.f, apart})
        kit::prop(rt, &fire,
                  {.name = name + "Flame",
                   .at = at + rt::Vec3{dx, 0, 0},
                   .art = "kitchen/flame",
                   .size = {54, 62}});
    return fire;
}

rt::GameObject& steam(rt::Runtime& rt, rt::GameObject& parent, const std::string& name, rt::Vec3 at,
                      float size, bool shown) {
    rt::GameObject& steam = kit::prop(
        rt, &parent,
        {.name = name, .at = at, .art = "kitchen/steam", .size = {size, size}, .shown = shown});
    // The steam has to be at its place already, because bob takes the current height as its lowest
    // point.
    bob(steam, 14, 1.6f);
    return steam;
}

rt::GameObject& knob(rt::Runtime& rt, rt::GameObject& parent, const std::string& name,
                     rt::Vec3 at) {
    return kit::button(rt, &parent,
                       {.name = name,
                        .at = at,
                        .art = "kitchen/knob",
                        .text = "",
                        .size = {96, 96},
                        .onClick = nullptr});
}

// `next` is kept by the task, and a step not shown has its panel switched off at once. The
// returned pointers are what the play builders below take.
Step step(rt::Runtime& rt, const std::string& name, int order, bool shown, rt::GameObject& next) {
    rt::GameObject& panel = kit::panel(rt, nullptr, {.name = name, .art = "", .order = order});
    auto& task = panel.addComponent<CookingTask>();
    task.next = &next;
    if (!shown) panel.setActive(false);
    // A default finish: a sound and the board's effect, each skipped if its manager is absent.
    // sparklesOn assigns the same field, so it must be called after step() and has to play the
    // sound again itself.
    task.onFinished = [] {
        if (auto* r = AudioManager::instance.get()) r->Play("wow");
        if (auto* b = SoundManager_Own::Instance.get()) b->SceneCompelete();
    };
    return {&panel, &task};
}

// Goes through the hands registered so far, so call it after the step's plays are built; a hand
// added later stays in the panel's own order. Each hand gets a canvas on the panel's sorting
// layer, one order higher.
void handsOnTop(rt::GameObject& panel) {
    const auto* own = panel.getComponent<rt::Canvas>();
    const auto* task = panel.getComponent<CookingTask>();
    if (!own || !task) return;
    for (const auto& h : task->hints) {
        rt::GameObject* hand = h.get();
        // One hand often serves several touches and so appears several times in the list. Skipping
        // those that already have a canvas avoids adding a second one, and makes a repeated call
        // harmless.
        if (!hand || hand->getComponent<rt::Canvas>()) continue;
        auto& c = hand->addComponent<rt::Canvas>();
        c.sortingLayerName = own->sortingLayerName;
        c.sortingOrder = own->sortingOrder + 1;
    }
}

void sparklesOn(const Step& step, rt::GameObject& food) {
    step.task->onFinished = [burst = burstOn(&SoundManager_Own::SceneCompelete,
                                             &SoundManager_Own::vfx_thick_star, food)] {
        if (auto* r = AudioManager::instance.get()) r->Play("wow");
        burst();
    };
}

rt::GameObject& carried(rt::Runtime& rt, rt::GameObject& parent, kit::PropDef def, bool ready) {
    // Without a collider size of its own, the thing can be grabbed over its whole picture size.
    if (def.collider.x <= 0) def.collider = def.size;
    def.colliderEnabled = ready;
    rt::GameObject& thing = kit::prop(rt, &parent, def);
    auto& drag = thing.addComponent<Drag>();
    drag.isTranslate = true;
    // `ready` governs both the collider and the drag. To make a thing carriable later, both have
    // to be switched on.
    drag.setEnabled(ready);
    return thing;
}

// The spot recognises the thing by its name, taken here, so the thing must not be renamed
// afterwards and its name should tell it apart from the step's other carried things.
DropSpot& drop(rt::Runtime& rt, const Step& step, const Drop& d) {
    auto& spot = d.spot.addComponent<DropSpot>();
    spot.accepts = d.thing.name();
    spot.task = step.task;
    spot.touch = d.touch;
    spot.onDrop = d.sound;
    spot.keepItem = d.keepThing;
    spot.reveal = d.reveal;
    spot.conceal = d.conceal;
    spot.landing = d.landing;
    // The hand ends at `landing` when there is one, else at the spot itself. Both ends are fixed
    // now, from where the objects stand while the scene is built.
    rt::GameObject& hand = kit::hint(rt, step.panel,
                                     {.name = d.thing.name() + "Hint",
                                      .from = onScreen(d.thing),
                                      .to = onScreen(d.landing ? *d.landing : d.spot)});
    setHint(*step.task, d.touch, hand, d.hintDelay);
    return spot;
}

// The first look is the untouched state, so the number of taps is one less than the number of
// looks: three looks with firstTouch 4 give two taps, touches 4 and 5. A single look gives no taps
// and registers no hint.
TapSpot& taps(rt::Runtime& rt, const Step& step, const Taps& t) {
    // Leave `collider` at zero for a thing that already has one, since this adds without looking.
    // It has to come before onScreen below, which aims at the collider's centre.
    if (t.collider.x > 0) {
        auto& c = t.thing.addComponent<rt::BoxCollider2D>();
        c.size = t.collider;
        c.isTrigger = true;
    }
    auto& spot = t.thing.addComponent<TapSpot>();
    spot.task = step.task;
    spot.firstTouch = t.firstTouch;
    spot.taps = static_cast<int>(t.looks.size()) - 1;
    for (rt::GameObject* look : t.looks) spot.looks.emplace_back(look);
    spot.onTap = t.sound;
    const rt::Vec3 at = onScreen(t.thing);
    rt::GameObject& hand =
        kit::hint(rt, step.panel, {.name = t.thing.name() + "Hint", .from = at, .to = at});
    // The same hand is filed under each of the touches, so it keeps showing until the last tap is
    // done.
    for (int k = 0; k < spot.taps; ++k) setHint(*step.task, t.firstTouch + k, hand, 0);
    return spot;
}

void buttonTouch(rt::Runtime& rt, const Step& step, rt::GameObject& button, int touch,
                 float hintDelay) {
    const rt::Vec3 at = onScreen(button);
    rt::GameObject& hand =
        kit::hint(rt, step.panel, {.name = button.name() + "Hint", .from = at, .to = at});
    setHint(*step.task, touch, hand, hintDelay);
    // The task is held by handle, so a press after the step is gone does nothing. An object
    // without a Button still gets its hand, but its touch must then be reported by other code.
    if (auto* b = button.getComponent<rt::Button>())
        b->onClick([task = rt::Handle<CookingTask>(step.task), touch] {
            if (auto* t = task.get()) t->Done(touch);
        });
}

// Adds no collider, so the bowl must bring its own. That collider's centre is also where the hint
// circle is measured from.
StirSpot& stir(rt::Runtime& rt, const Step& step, const Stir& s) {
    auto& spot = s.bowl.addComponent<StirSpot>();
    spot.task = step.task;
    spot.touch = s.touch;
    spot.turns = s.turns;
    spot.spoon = s.spoon;
    spot.mix = s.mix;
    spot.conceal = s.conceal;
    spot.onTurn = s.sound;
    const rt::Vec3 at = onScreen(s.bowl);
    rt::GameObject& h = hand(rt, step, s.bowl.name() + "StirHint", at, at);
    // Path gesture leaves the movement to CircleHint. Its ellipse spans 90 to either side of the
    // aim point and from 16 to 84 above it (50 less or plus 34).
    if (auto* glide = h.getComponent<HintHand>()) glide->gesture = HintGesture::Path;
    auto& circle = h.addComponent<CircleHint>();
    circle.centre = at + rt::Vec3{0, 50, 0};  // round the top of what is in the bowl
    circle.radii = {90, 34};
    setHint(*step.task, s.touch, h, 0);
    return spot;
}

HoldSpot& hold(rt::Runtime& rt, const Step& step, const Hold& h) {
    // Comes first so that the aim point below is the collider's centre.
    addCollider(h.thing, h.collider);
    auto& spot = h.thing.addComponent<HoldSpot>();
    spot.task = step.task;
    spot.firstTouch = h.firstTouch;
    // One press for each look after the first, as with taps: looks {ball, flat} make one press and
    // one touch.
    spot.presses = static_cast<int>(h.looks.size()) - 1;
    spot.seconds = h.seconds;
    spot.spread = h.spread;
    spot.looks = handles(h.looks);
    spot.onPress = h.sound;
    const rt::Vec3 at = onScreen(h.thing);
    rt::GameObject& hd = hand(rt, step, h.thing.name() + "HoldHint", at, at);
    if (auto* press = hd.getComponent<HintHand>()) {
        press->glideSeconds = 1.0f;  // a slow press down and up: hold it
        press->restSeconds = 0.3f;
    }
    for (int k = 0; k < spot.presses; ++k) setHint(*step.task, h.firstTouch + k, hd, 0);
    return spot;
}

// Counts strokes as looks less one and files one hand under all of their touches. `reveal` and
// `conceal` are passed on to the spot as they are, and may be null.
SwipeSpot& swipe(rt::Runtime& rt, const Step& step, const Swipe& s) {
    addCollider(s.thing, s.collider);
    auto& spot = s.thing.addComponent<SwipeSpot>();
    spot.task = step.task;
    spot.firstTouch = s.firstTouch;
    spot.swipes = static_cast<int>(s.looks.size()) - 1;
    spot.looks = handles(s.looks);
    spot.onSwipe = s.sound;
    spot.reveal = s.reveal;
    spot.conceal = s.conceal;
    const rt::Vec3 at = onScreen(s.thing);
    // Across the thing, a knife's stroke: from above left to below right.
    rt::GameObject& h = hand(rt, step, s.thing.name() + "SwipeHint", at + rt::Vec3{-110, 60, 0},
                             at + rt::Vec3{110, -40, 0});
    if (auto* glide = h.getComponent<HintHand>()) {
        glide->glideSeconds = 0.6f;
        glide->carries = false;  // the stroke goes across the thing, which stays
    }
    for (int k = 0; k < spot.swipes; ++k) setHint(*step.task, s.firstTouch + k, h, 0);
    return spot;
}

// A flick is a single touch, so there is no list of looks: the change is made through `reveal` and
// `conceal`. The hand rises 170 units straight up from the thing.
FlickSpot& flick(rt::Runtime& rt, const Step& step, const Flick& f) {
    addCollider(f.thing, f.collider);
    auto& spot = f.thing.addComponent<FlickSpot>();
    spot.task = step.task;
    spot.touch = f.touch;
    spot.reveal = f.reveal;
    spot.conceal = f.conceal;
    spot.onFlip = f.sound;
    const rt::Vec3 at = onScreen(f.thing);
    rt::GameObject& h = hand(rt, step, f.thing.name() + "FlickHint", at, at + rt::Vec3{0, 170, 0});
    if (auto* glide = h.getComponent<HintHand>()) {
        glide->glideSeconds = 0.35f;  // quick: a flick
        glide->restSeconds = 0.8f;
        glide->carries = false;
    }
    setHint(*step.task, f.touch, h, 0);
    return spot;
}

PourSpot& pour(rt::Runtime& rt, const Step& step, const Pour& p) {
    auto& spot = p.bottle.addComponent<PourSpot>();
    spot.task = step.task;
    spot.touch = p.touch;
    spot.over = &p.into;
    spot.seconds = p.seconds;
    spot.stream = p.stream;
    // The stream's local position doubles as the spout, so the stream must be a direct child of
    // the bottle, as stream() makes it. Without a stream the spot keeps its own default spout.
    if (p.stream) spot.spout = p.stream->transform().localPosition();
    spot.fill = p.fill;
    spot.onPour = p.sound;
    const rt::Vec3 into = onScreen(p.into);
    // Over the pan, a little to the bottle's side, and stays there while it pours.
    const rt::Vec3 from = onScreen(p.bottle);
    // The hand stops on the side the bottle comes from: with the bottle at x -300 and the pan at 0
    // it ends at -60, and 170 above the pan. A bottle straight above or to the right gives +60.
    const float side = from.x < into.x ? -60.f : 60.f;
    rt::GameObject& h =
        hand(rt, step, p.bottle.name() + "PourHint", from, into + rt::Vec3{side, 170, 0});
    if (auto* glide = h.getComponent<HintHand>()) glide->restSeconds = 1.2f;
    setHint(*step.task, p.touch, h, p.hintDelay);
    return spot;
}

// Made hidden and as a child of the bottle, so it moves along with it. `at` matters twice, since
// pour() reads it back as the spout.
rt::GameObject& stream(rt::Runtime& rt, rt::GameObject& bottle, rt::Color colour, rt::Vec3 at) {
    return later(rt, bottle,
                 {.name = bottle.name() + "Stream",
                  .at = at,
                  .art = "kitchen/stream",
                  .size = {36, 150},
                  .tint = colour});
}

FeedSpot& feed(rt::Runtime& rt, const Step& step, const Feed& f) {
    // Canvas units, for the prop and the hand alike. The spot moves to the friend once it is
    // parented there, but the hand's end stays at this value, where the mouth is while building.
    const rt::Vec3 mouth = mouthAt(rt) * (1 / kit::kCanvasScale);
    rt::GameObject& spot =
        kit::prop(rt, step.panel,
                  {.name = "FriendMouthSpot", .at = mouth, .art = "", .collider = {150, 150}});
    // The mouth is the friend's own: it goes where the friend goes.
    if (rt::GameObject* pal = kit::findFriend(rt))
        spot.transform().setParent(&pal->transform(), true);
    auto& feedSpot = spot.addComponent<FeedSpot>();
    feedSpot.accepts = f.dish.name();
    feedSpot.task = step.task;
    feedSpot.firstTouch = f.firstTouch;
    feedSpot.bites = f.bites;
    feedSpot.looks = handles(f.looks);
    feedSpot.onBite = f.sound;
    rt::GameObject& h = hand(rt, step, f.dish.name() + "FeedHint", onScreen(f.dish), mouth);
    // Touches are counted by `bites`, not by the looks, which may be empty: firstTouch 2 with 3
    // bites takes touches 2, 3 and 4.
    for (int k = 0; k < feedSpot.bites; ++k) setHint(*step.task, f.firstTouch + k, h, 0);
    return feedSpot;
}

// Adds just the hand. Reporting the touch to the task is left to the choices' own handlers. With
// no choices nothing is registered.
void tourHint(rt::Runtime& rt, const Step& step, int touch,
              const std::vector<rt::GameObject*>& choices) {
    if (choices.empty()) return;
    const rt::Vec3 first = onScreen(*choices.front());
    rt::GameObject& h = hand(rt, step, choices.front()->name() + "ChoiceHint", first, first);
    if (auto* glide = h.getComponent<HintHand>()) glide->gesture = HintGesture::Path;
    auto& tour = h.addComponent<TourHint>();
    // The points keep the order of `choices`, and are where the choices stand now, not where they
    // may move later.
    for (const rt::GameObject* c : choices) tour.points.push_back(onScreen(*c));
    setHint(*step.task, touch, h, 0);
}

// The celebration receives `showNext` and must call it for the next button to appear. The sticker
// is copied into the handler, but the runtime is held by reference and so has to outlive the task.
void celebrateWhenEaten(rt::Runtime& rt, const Step& step, const std::string& sticker) {
    step.task->beforeNext = [&rt, sticker](std::function<void()> showNext) {
        kit::celebrate(rt, sticker, std::move(showNext));
    };
}

void friendOpensMouth(rt::Runtime& rt) {
    kit::friendCue(rt, kit::FriendCue::OpenMouth);
}
void friendChews(rt::Runtime& rt) {
    kit::friendCue(rt, kit::FriendCue::Chew);
}

// Builds a pictureless thing on a board with two looks under it, whole and cut, which makes it
// exactly one stroke and one touch. The pieces are made separately as a hidden child of `into`, so
// they belong to the bowl from the start.
void cutInto(rt::Runtime& rt, const Step& step, rt::GameObject& into, const std::string& name,
             const char* art, rt::Vec2 size, float x, rt::Vec3 inside, int touch,
             std::function<void()> sound) {
    const rt::Vec3 at = standOn(rt, *step.panel, kBoard, x, size.y, name);
    rt::GameObject& thing = kit::prop(rt, step.panel, {.name = name, .at = at, .art = ""});
    rt::GameObject& whole =
        kit::prop(rt, &thing, {.name = name + "Whole", .art = art, .size = size});
    rt::GameObject& cut = later(rt, thing, {.name = name + "Cut", .art = ""});
    // Each half is the whole picture at 0.6 of its size. For a size of 100 by 50 they are 60 by
    // 30, centred 28 to the left and right and 10 below the middle.
    for (float dx : {-0.28f, 0.28f})
        kit::prop(rt, &cut,
                  {.name = name + "Half",
                   .at = {dx * size.x, -size.y * 0.2f, 0},
                   .art = art,
                   .size = size * 0.6f});
    rt::GameObject& pieces =
        later(rt, into, {.name = name + "InBowl", .at = inside, .art = art, .size = size * 0.6f});
    auto& spot = swipe(rt, step,
                       {.thing = thing,
                        .firstTouch = touch,
                        .looks = {&whole, &cut},
                        .sound = std::move(sound),
                        .collider = {size.x + 60, size.y + 60}});
    // Cut: the halves jump from the board into the bowl and show there.
    auto& jump = thing.addComponent<JumpInto>();
    jump.into = &pieces;
    // swipe() has already stored the sound in onSwipe, so it is wrapped together with the jump
    // instead of being overwritten: the sound runs first, then the jump.
    spot.onSwipe = all({spot.onSwipe, kit::bind(jump, &JumpInto::Jump)});
}

// Moves between the current local height and `height` above it, never below the start, so place
// the thing before calling. One leg takes half of `seconds`: the steam's 14 units over 1.6 seconds
// mean 0.8 up and 0.8 down.
void bob(rt::GameObject& thing, float height, float seconds) {
    const float y = thing.transform().localPosition().y;
    rt::tween::localMoveY(thing, y + height, seconds / 2).loops(-1, rt::LoopType::PingPong);
}

// Takes the definition by value and overrides `shown`, so whatever the caller set there has no
// effect.
rt::GameObject& later(rt::Runtime& rt, rt::GameObject& parent, kit::PropDef def) {
    def.shown = false;
    return kit::prop(rt, &parent, def);
}

}  // namespace scenes::cooking_kit
