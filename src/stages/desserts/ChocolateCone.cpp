/*
 * Takes a cone through three creams and three decorations to being eaten. Each button has a table
 * row of member pointers, so pour and decorate serve three buttons each, and tween sequences
 * supply the timing. Two counters end the first phases: Counter when the third pour finishes,
 * DecorateCounter when the topping passes add up to kDecorationsDone, which shows the button to
 * the eating panel. After the cones arrive, update turns pointer presses inside them into bites
 * and shows Complete when there are enough.
 */
#include "stages/desserts/ChocolateCone.h"

#include <array>
#include <string>

#include "audio/StageSound.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/NamedTweens.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/SpriteRenderer.h"
#include "interaction/EndPointMover.h"
#include "runtime/RatePrompt.h"
#include "runtime/Runtime.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "shell/SettingController.h"

using Ref = ChocolateCone::Ref;
using Refs = ChocolateCone::Refs;

namespace {

constexpr float kTrayInSeconds = 2;
constexpr float kCreamTrayX = -199;
constexpr float kCreamTrayOutX = -1500;
constexpr float kCreamTrayOutSeconds = 2.5f;
constexpr float kDecorationTrayX = -5;
constexpr float kTimerSeconds = 1;  // Moveit's move before a pour fills, or toppings pop in
constexpr float kFillSeconds = 2.4f;
constexpr float kDecorationWipeSeconds = 0.8f;
constexpr float kEatingWipeSeconds = 0.6f;
constexpr float kConesInSeconds = 1;
constexpr float kPopInSeconds = 0.2f;
constexpr float kPopInGap = 0.1f;       // between the pop-ins of one button
constexpr float kPassTimerSeconds = 2;  // Moveit's move after a pop-in, ending a pass

}  // namespace

// Pointers to members rather than to objects, so one static table serves whichever instance
// handles the press.
struct ChocolateCone::CreamRow {
    const char* sounds[2];
    Ref ChocolateCone::*indicator;
    std::size_t button;
    Ref ChocolateCone::*cream;
    Ref ChocolateCone::*layer;
    rt::Ref<rt::ParticleSystem> ChocolateCone::*burst;
};

// The falling pieces start moving at the press; the popIn ones scale up on the finished cone from
// one second later.
struct ChocolateCone::DecorationRow {
    Ref ChocolateCone::*indicator;
    std::size_t button;
    Refs ChocolateCone::*falling;
    Refs ChocolateCone::*popIn;
};

// The three creams and the three decorations. Each decoration button hides the indicator of
// the position its button has on the second tray, which is not the cream button's.
using C = ChocolateCone;
// The table must outlive every sequence, since the delayed callbacks keep a reference to their
// row; static storage gives it that.
static const std::array<C::CreamRow, 3> kCreams{{
    {.sounds = {"Clicked", "cream"},
     .indicator = &C::Ind1,
     .button = 0,
     .cream = &C::StrawberryCream,
     .layer = &C::ConeStrawberry,
     .burst = &C::Firework3},
    {.sounds = {"cream", "Clicked"},
     .indicator = &C::Ind2,
     .button = 1,
     .cream = &C::MangoCream,
     .layer = &C::ConeMango,
     .burst = &C::Firework2},
    {.sounds = {"cream", "Clicked"},
     .indicator = &C::Ind3,
     .button = 2,
     .cream = &C::GrapeCream,
     .layer = &C::ConeGrapes,
     .burst = &C::Firework1},
}};

static const std::array<C::DecorationRow, 3> kDecorations{{
    {.indicator = &C::Ind2,
     .button = 0,
     .falling = &C::Falling1Decorations,
     .popIn = &C::MangoDecorations},
    {.indicator = &C::Ind3,
     .button = 1,
     .falling = &C::Falling2Decorations,
     .popIn = &C::GrapeDecorations},
    {.indicator = &C::Ind1,
     .button = 2,
     .falling = &C::Falling3Decorations,
     .popIn = &C::StrawberryDecorations},
}};

void ChocolateCone::setButtons(const rt::Refs<rt::Button>& buttons, bool interactable) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (rt::Button* b = buttons.at(i).need()) b->interactable = interactable;
}

void ChocolateCone::showIndicators() {
    Ind1.setActive(true);
    Ind2.setActive(true);
    Ind3.setActive(true);
}

// ---- opening ----

void ChocolateCone::start() {
    runtime().ratePrompt().countEvent();
    rt::Sequence(gameObject())
        .localMoveX(Slide, kCreamTrayX, kTrayInSeconds)
        .call(then([](ChocolateCone& c) {
            // Runs when the 2 s slide is over, so the indicators appear with the tray already in
            // place.
            setButtons(c.CreamBtns, true);
            c.showIndicators();
        }))
        .start();
}

// ---- phase 1: the creams ----

void ChocolateCone::StrawberryCreambtn() {
    pour(kCreams[0]);
}
void ChocolateCone::MangoCreambtn() {
    pour(kCreams[1]);
}
void ChocolateCone::GrapeCreambtn() {
    pour(kCreams[2]);
}

void ChocolateCone::pour(const CreamRow& row) {
    stage_sound::play(row.sounds[0]);
    stage_sound::play(row.sounds[1]);
    (this->*row.indicator).setActive(false);
    // Nothing unlocks a cream button again after this, so each cream is counted once and a count
    // of three means three different creams.
    if (rt::Button* b = CreamBtns.at(row.button).need()) b->interactable = false;
    if (auto* pouring = (this->*row.cream).part<rt::Animator>("animator").need())
        pouring->setEnabled(true);
    // Where Moveit ends up does not matter here; its move only fills one second. With the 2.4 s
    // fill after it, pourEnded runs 3.4 s after the press.
    rt::Sequence(gameObject())
        .moveX(Moveit, 1, kTimerSeconds)
        .fill((this->*row.layer).part<rt::Image>("image"), 1, kFillSeconds)
        .call(then([&row](ChocolateCone& c) { c.pourEnded(row); }))
        .start();
}

void ChocolateCone::pourEnded(const CreamRow& row) {
    stage_sound::stop("cream");
    const Ref& cream = this->*row.cream;
    // The pouring animation and its picture go together, leaving the filled layer on the cone to
    // show the cream.
    if (auto* pouring = cream.part<rt::Animator>("animator").need()) pouring->setEnabled(false);
    if (auto* picture = cream.part<rt::Image>("image").need()) picture->setEnabled(false);
    if (auto* burst = (this->*row.burst).need()) burst->play();
    CounterCheck();
}

void ChocolateCone::CounterCheck() {
    // The first two calls leave here with 1 and 2. Pours may overlap and end in any order;
    // whichever is last carries on.
    if (++Counter != 3) return;
    if (auto* ribbons = Ribbons.need()) ribbons->play();
    stage_sound::play("wow");
    Counter = 0;
    rt::Sequence(gameObject())
        .localMoveX(Slide, kCreamTrayOutX, kCreamTrayOutSeconds)
        .call(then([](ChocolateCone& c) { c.settingbtn.setActive(false); }))
        .fill(CutScene.part<rt::Image>("image"), 1, kDecorationWipeSeconds)
        .call(then([](ChocolateCone& c) {
            // The panels are swapped while the wipe is completely filled, so the change is not
            // seen. The settings button is away from before the wipe closes until it has opened
            // again.
            c.IceCreamMakingPanel.setActive(false);
            c.DecorationPanel.setActive(true);
        }))
        .fill(CutScene.part<rt::Image>("image"), 0, kDecorationWipeSeconds)
        .call(then([](ChocolateCone& c) { c.settingbtn.setActive(true); }))
        .localMoveX(Slide2, kDecorationTrayX, kTrayInSeconds)
        .call(then([](ChocolateCone& c) {
            setButtons(c.DecorationBtns, true);
            c.showIndicators();
        }))
        .start();
}

// ---- phase 2: the decorations ----

void ChocolateCone::Decoration1btn() {
    decorate(kDecorations[0]);
}
void ChocolateCone::Decoration2btn() {
    decorate(kDecorations[1]);
}
void ChocolateCone::Decoration3btn() {
    decorate(kDecorations[2]);
}

void ChocolateCone::decorate(const DecorationRow& row) {
    stage_sound::play("sprinkle");
    stage_sound::play("Clicked");
    (this->*row.indicator).setActive(false);
    // Stays locked from here on, so each decoration adds its passes to DecorateCounter only once.
    if (rt::Button* b = DecorationBtns.at(row.button).need()) b->interactable = false;
    const Refs& falling = this->*row.falling;
    for (std::size_t i = 0; i < falling.size(); ++i)
        if (auto* mover = falling.at(i).part<EndPointMover>("EndPointMover").need())
            mover->setEnabled(true);
    rt::Sequence(gameObject())
        .moveX(Moveit, 1, kTimerSeconds)
        .call(then([&row](ChocolateCone& c) { c.popIn(row); }))
        .start();
}

// One chain per pop-in topping: it pops in after its delay, and the pass it ends runs 2 s later.
void ChocolateCone::popIn(const DecorationRow& row) {
    const Refs& popIns = this->*row.popIn;
    // The chains run side by side. Topping i ends its pass after 0.1 * i + 0.2 + 2 seconds: 2.2 s
    // for the first and 2.4 s for the third.
    for (std::size_t i = 0; i < popIns.size(); ++i)
        rt::Sequence(gameObject())
            .wait(kPopInGap * static_cast<float>(i))
            .scale(popIns.at(i), 1, kPopInSeconds)
            .moveY(Moveit, 1, kPassTimerSeconds)
            .call(then([&row](ChocolateCone& c) { c.toppingPass(row); }))
            .start();
}

// Every falling topping of the button, in order: one DecorateCheck each (also for a missing
// one, so the count of the pass stays whole), and the topping ends its fall where it is.
void ChocolateCone::toppingPass(const DecorationRow& row) {
    // Each pop-in topping walks this whole list, so a button adds the product of its two list
    // sizes: 3 pop-ins and 5 falling pieces make 15 checks. Changing the length of either list
    // therefore changes the total that kDecorationsDone has to match. Passes after the first find
    // the pictures already off and matter for the count.
    const Refs& falling = this->*row.falling;
    for (std::size_t i = 0; i < falling.size(); ++i) {
        DecorateCheck();
        stage_sound::stop("sprinkle");
        if (auto* picture = falling.at(i).part<rt::Image>("image").need())
            picture->setEnabled(false);
        if (rt::GameObject* topping = falling[i].get()) rt::named::stop(*topping);
    }
}

void ChocolateCone::DecorateCheck() {
    // An exact match, so the ribbons and the next button come once, on the call that reaches the
    // total; calls beyond it do nothing.
    if (++DecorateCounter != kDecorationsDone) return;
    if (auto* ribbons = Ribbons.need()) ribbons->play();
    stage_sound::play("wow");
    NextBtn.setActive(true);
}

// ---- phase 3: eating ----

void ChocolateCone::Nextbtn() {
    stage_sound::play("play");
    NextBtn.setActive(false);
    // Hidden before the wipe and shown after it, so the pause panel cannot be opened from this
    // button while the panels change.
    settingbtn.setActive(false);
    rt::Sequence(gameObject())
        .fill(CutScene.part<rt::Image>("image"), 1, kEatingWipeSeconds)
        .call(then([](ChocolateCone& c) {
            c.DecorationPanel.setActive(false);
            c.EatingPanel.setActive(true);
        }))
        .fill(CutScene.part<rt::Image>("image"), 0, kEatingWipeSeconds)
        .call(then([](ChocolateCone& c) { c.settingbtn.setActive(true); }))
        .moveX(EatingCones, 0, kConesInSeconds)
        .call(then([](ChocolateCone& c) { c.IsConeReached = true; }))
        .start();
}

void ChocolateCone::update() {
    // Looked up afresh on each update, so no pointer to the settings object is kept that could
    // outlive it.
    const auto* settings = world().findObjectOfType<SettingController>();
    if (!settings) {
        // Without the scene's settings the eating phase cannot tell whether play is paused.
        if (!noSettingsLogged_)
            log().info("missing reference: ChocolateCone SettingController of the scene");
        // Limits the message to one line, where otherwise each frame would log it.
        noSettingsLogged_ = true;
        return;
    }
    // Presses count only with the game running, the cones in place and the bite limit not yet
    // reached.
    if (settings->paused() || !IsConeReached || bites >= kLastCountedBite) return;
    // Handled before the check below, so the press that reaches the total is celebrated in the
    // same update.
    if (world().input().pointerWentDown()) bite();
    // Once, when the bites first reach 10: a press inside two cones at once may count two.
    if (bites >= kBitesToComplete && !completeShown_) {
        // The comparison stays true once reached, so this flag is what limits the celebration to
        // one.
        completeShown_ = true;
        if (auto* ribbons = Ribbons.need()) ribbons->play();
        stage_sound::play("wow");
        Complete.setActive(true);
    }
}

void ChocolateCone::bite() {
    // Goes at the first press that gets here, even one that misses the cones.
    tap.setActive(false);
    const rt::Vec3 world = runtime().screenToWorld(runtime().input().pointerPosition());
    // Depth is dropped so the marks lie in the z 0 plane; the hit test uses x and y alone.
    const rt::Vec3 at{world.x, world.y, 0};
    for (const Ref* cone : {&cone1, &cone2, &cone3}) {
        auto* renderer = cone->part<rt::SpriteRenderer>("sprite renderer").need();
        // The test is against the renderer's bounds, not the drawn outline, so a press in an empty
        // corner of them is also a bite.
        if (!renderer || !renderer->bounds().contains({at.x, at.y})) continue;
        stage_sound::play("bite");
        ++bites;
        if (rt::GameObject* mark = biteSprite.need()) {
            // A copy per bite leaves the earlier marks standing. It is activated explicitly, so
            // the original can stay hidden as a template.
            rt::GameObject& copy = gameObject().world().instantiate(*mark);
            copy.transform().setPosition(at);
            copy.transform().setEulerAngles({0, 0, 0});
            copy.setActive(true);
        }
    }
}

void ChocolateCone::Completebtn() {
    stage_sound::play("Clicked");
    shell::routeTo(runtime(), scene::Selection);
}
