/*
 * Runs two phases, each with three presses that can be made in any order: pouring the toppings,
 * then stamping the boxes. Each handler picks a row from a static table, and pour or stamp plays
 * that row through member pointers, so the three flavours share one path. Every pour reports to
 * TaskCompletion and every stamp to CheckBox, and the third report brings up the button that leads
 * on. StampingScene joins the phases behind a wipe. Delays and moves are chains on this object,
 * whose callbacks look the box up again before using it.
 */
#include "stages/desserts/IceCreamBox.h"

#include <array>
#include <string>

#include "audio/StageSound.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

namespace {

constexpr float kSlideSeconds = 1.9f;
// The move of Moveit holds back the step chained after it: the fills for 1 s here, the Next button
// for 3 s below.
constexpr float kToppingTimerX = 1;
constexpr float kToppingTimerSeconds = 1;
constexpr float kFillSeconds = 2;
constexpr float kNextTimerX = 2;
constexpr float kNextTimerSeconds = 3;
constexpr float kWipeSeconds = 0.4f;
constexpr float kSlide2Seconds = 1.8f;
constexpr float kStampDownSeconds = 1;
constexpr float kStampUpSeconds = 0.7f;

template <class T>
void setInteractable(const rt::Refs<T>& buttons, bool on) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (rt::Button* button = buttons.at(i).need()) button->interactable = on;
}

void play(const IceCreamBox::Effect& effect) {
    if (rt::ParticleSystem* p = effect.need()) p->play();
}

// Describes a tween limited to the given axes. With rt::axis::Y only the y of `to` counts, so the
// zeros the stamps pass for x and z do not move them sideways.
rt::Tweens::Setup along(rt::GameObject& target, rt::TweenProperty property, std::uint8_t axes,
                        rt::Vec3 to, float seconds) {
    rt::Tweens::Setup s;
    s.target = target.ref();
    s.property = property;
    s.axes = axes;
    s.to = to;
    s.duration = seconds;
    return s;
}

// Appends to the caller's chain: 1 covers the screen and 0 clears it.
void wipe(rt::Sequence& s, const IceCreamBox::Ref& cutScene, float amount) {
    s.fill(cutScene.part<rt::Image>("UI image"), amount, kWipeSeconds);
}

void showIndicators(const IceCreamBox& box) {
    box.Ind1.setActive(true);
    box.Ind2.setActive(true);
    box.Ind3.setActive(true);
}

}  // namespace

// One flavour of the topping phase.
struct IceCreamBox::Topping {
    // Pointers to members and not to objects, so that one static table serves any box; they are
    // resolved with ->* on the box at hand.
    Ref IceCreamBox::*indicator;
    Buttons IceCreamBox::*buttons;
    Objects IceCreamBox::*falling;
    Objects IceCreamBox::*filling;
    Effect IceCreamBox::*burst;
    bool countsWhenTimerEnds;  // otherwise at once, at the end of the handler
};

// One stamp of the stamping phase.
struct IceCreamBox::Stamp {
    Ref IceCreamBox::*indicator;
    std::size_t stamp;  // index into Stamps
    Ref IceCreamBox::*box;
    Effect IceCreamBox::*burst;
};

namespace {

const IceCreamBox::Topping& toppingRow(int row);
const IceCreamBox::Stamp& stampRow(int row);

}  // namespace

void IceCreamBox::start() {
    // Buttons and hints come on together, after the tray's 1.9 s slide has ended.
    chain()
        .localMoveX(slide, kSlideInX, kSlideSeconds)
        .call([self = rt::Handle<IceCreamBox>(this)] {
            IceCreamBox* box = self.get();
            if (!box) return;
            setInteractable(box->StrawberryBtns, true);
            setInteractable(box->GrapeBtns, true);
            setInteractable(box->MangoBtns, true);
            showIndicators(*box);
        })
        .start();
}

// Each call gives a new chain, independent of those already running, and nothing in it plays until
// start().
rt::Sequence IceCreamBox::chain() {
    return rt::Sequence(gameObject());
}

// ---- toppings ----

void IceCreamBox::StrawBerryTopping() {
    pour(toppingRow(0));
}
void IceCreamBox::MangoTopping() {
    pour(toppingRow(1));
}
void IceCreamBox::GrapeTopping() {
    pour(toppingRow(2));
}

// Plays one flavour. The falling pieces are set going at the press, the compartments fill from 1 s
// to 3 s, and the falling images go off when a fill ends. The flavour's buttons are locked at the
// press, so that it counts once towards the three TaskCompletion waits for.
void IceCreamBox::pour(const Topping& t) {
    (this->*t.indicator).setActive(false);
    stage_sound::play("cream");
    stage_sound::play("Clicked");
    setInteractable(this->*t.buttons, false);
    const Objects& falling = this->*t.falling;
    for (std::size_t i = 0; i < falling.size(); ++i)
        if (auto* animator = falling.at(i).part<rt::Animator>("animator").need())
            animator->setEnabled(true);

    // The row is captured by reference, which holds because the rows are static and outlive the
    // chain.
    chain()
        .moveX(Moveit, kToppingTimerX, kToppingTimerSeconds)
        .call([self = rt::Handle<IceCreamBox>(this), &t] {
            IceCreamBox* box = self.get();
            if (!box) return;
            box->fillCompartments(t);
            if (t.countsWhenTimerEnds) {
                play(box->*t.burst);
                box->TaskCompletion();
            }
        })
        .start();

    // Mango and grape count at the press, strawberry 1 s later when the timer ends. If mango comes
    // last, Next is due 3 s after the press, just as its fill ends; if strawberry comes last, it
    // is due at 4 s.
    if (!t.countsWhenTimerEnds) {
        play(this->*t.burst);
        TaskCompletion();
    }
}

// Each compartment gets a chain of its own, so all of them fill during the same 2 s and not one
// after another. Each chain's end does the same clean-up, and repeating it changes nothing: the
// images are already off.
void IceCreamBox::fillCompartments(const Topping& t) {
    const Objects& filling = this->*t.filling;
    for (std::size_t c = 0; c < filling.size(); ++c) {
        auto* image = filling.at(c).part<rt::Image>("UI image").need();
        // A compartment without an image is passed over and the others still fill.
        if (!image) continue;
        chain()
            .fill(*image, 1, kFillSeconds)
            .call([self = rt::Handle<IceCreamBox>(this), &t] {
                IceCreamBox* box = self.get();
                if (!box) return;
                const Objects& falling = box->*t.falling;
                for (std::size_t i = 0; i < falling.size(); ++i) {
                    stage_sound::stop("cream");
                    if (auto* img = falling.at(i).part<rt::Image>("UI image").need())
                        img->setEnabled(false);
                }
            })
            .start();
    }
}

// Counts one finished flavour. The calls that make Counter 1 and 2 return, and the one that makes
// it 3 starts the wait for the Next button. Counter stays at 3 during that wait and goes back to 0
// at its end.
void IceCreamBox::TaskCompletion() {
    ++Counter;
    if (Counter != 3) return;
    chain()
        .moveX(Moveit, kNextTimerX, kNextTimerSeconds)
        .call([self = rt::Handle<IceCreamBox>(this)] {
            IceCreamBox* box = self.get();
            if (!box) return;
            box->Counter = 0;
            play(box->ribbon);
            box->NextBtn.setActive(true);
            stage_sound::play("wow");
        })
        .start();
}

// ---- stamping ----

void IceCreamBox::StampingScene() {
    // The Next button stays on screen during the wipe; a second press would run the stamping
    // opening twice and could unlock a stamp already pressed, so the button locks here.
    if (rt::GameObject* next = NextBtn.need())
        if (auto* button = next->getComponent<rt::Button>()) button->interactable = false;

    // The order matters: the panels change at 0.4 s, when the wipe covers them, the screen is
    // clear again at 0.8 s, and the stamps unlock at 2.6 s, once their tray is in.
    rt::Sequence s = chain();
    wipe(s, CutScene, 1);
    s.call([self = rt::Handle<IceCreamBox>(this)] {
        if (IceCreamBox* box = self.get()) {
            box->IceCreamPanel.setActive(false);
            box->StampingPanel.setActive(true);
        }
    });
    wipe(s, CutScene, 0);
    s.localMoveX(slide2, kSlide2InX, kSlide2Seconds);
    s.call([self = rt::Handle<IceCreamBox>(this)] {
         if (IceCreamBox* box = self.get()) {
             setInteractable(box->Stamps, true);
             showIndicators(*box);
         }
     }).start();
}

void IceCreamBox::StrawberryStamp() {
    stamp(stampRow(0));
}
void IceCreamBox::MangoStamp() {
    stamp(stampRow(1));
}
void IceCreamBox::GrapeStamp() {
    stamp(stampRow(2));
}

// Lowers the stamp for 1 s, shows the stamped box at the lowest point, then raises it for 0.7 s,
// so CheckBox hears of it 1.7 s after the press. The button is locked before the chain starts, so
// a stamp cannot count twice.
void IceCreamBox::stamp(const Stamp& row) {
    (this->*row.indicator).setActive(false);
    stage_sound::play("Clicked");
    rt::Button* button = Stamps.at(row.stamp).need();
    if (!button) return;
    button->interactable = false;
    // The button sits on the stamp itself, so its own object is what moves.
    rt::GameObject& stampObject = button->gameObject();
    chain()
        .tween(along(stampObject, rt::TweenProperty::LocalPosition, rt::axis::Y,
                     {0, kStampDownY, 0}, kStampDownSeconds))
        .call([self = rt::Handle<IceCreamBox>(this), &row] {
            IceCreamBox* box = self.get();
            if (!box) return;
            (box->*row.box).setActive(true);
            play(box->*row.burst);
            stage_sound::play("box");
        })
        .tween(along(stampObject, rt::TweenProperty::LocalPosition, rt::axis::Y, {0, kStampUpY, 0},
                     kStampUpSeconds))
        .call([self = rt::Handle<IceCreamBox>(this)] {
            if (IceCreamBox* box = self.get()) box->CheckBox();
        })
        .start();
}

// Counts stamps that have risen again, not presses. Stamps may overlap, and the ending waits for
// the third to come back up.
void IceCreamBox::CheckBox() {
    ++BoxCounter;
    if (BoxCounter != 3) return;
    BoxCounter = 0;
    play(ribbon);
    stage_sound::play("wow");
    CompleteBtn.setActive(true);
}

void IceCreamBox::Completebtn() {
    stage_sound::play("Clicked");
    shell::routeTo(runtime(), scene::Finale);
}

namespace {

// Row 0 is strawberry, 1 mango and 2 grape, as the handlers pass them. The index is not checked,
// so it must stay within 0 to 2.
const IceCreamBox::Topping& toppingRow(int row) {
    using B = IceCreamBox;
    // Static, since running chains keep references to a row after the handler has returned.
    static const std::array<B::Topping, 3> rows{{
        {.indicator = &B::Ind3,
         .buttons = &B::StrawberryBtns,
         .falling = &B::StrawberryFalling,
         .filling = &B::StrawberryFilling,
         .burst = &B::firework3,
         .countsWhenTimerEnds = true},
        {.indicator = &B::Ind1,
         .buttons = &B::MangoBtns,
         .falling = &B::MangoFalling,
         .filling = &B::MangoFilling,
         .burst = &B::firework1,
         .countsWhenTimerEnds = false},
        {.indicator = &B::Ind2,
         .buttons = &B::GrapeBtns,
         .falling = &B::GrapeFalling,
         .filling = &B::GrapeFilling,
         .burst = &B::firework2,
         .countsWhenTimerEnds = false},
    }};
    return rows[static_cast<std::size_t>(row)];
}

// The rows follow the same flavour order as the toppings, but .stamp follows the order of Stamps,
// where mango comes first: row 0, strawberry, uses Stamps[1], and row 1, mango, uses Stamps[0].
// Reordering Stamps means changing these numbers too.
const IceCreamBox::Stamp& stampRow(int row) {
    using B = IceCreamBox;
    static const std::array<B::Stamp, 3> rows{{
        {.indicator = &B::Ind3, .stamp = 1, .box = &B::strawberryBox, .burst = &B::firework3},
        {.indicator = &B::Ind1, .stamp = 0, .box = &B::MangoBox, .burst = &B::firework1},
        {.indicator = &B::Ind2, .stamp = 2, .box = &B::GrapeBox, .burst = &B::firework2},
    }};
    return rows[static_cast<std::size_t>(row)];
}

}  // namespace
