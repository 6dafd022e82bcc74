#include "stages/desserts/ChocolateCone.h"

#include <array>
#include <string>

#include "audio/StageSound.h"
#include "interaction/EndPointMover.h"
#include "runtime/Animator.h"
#include "runtime/Image.h"
#include "runtime/NamedTweens.h"
#include "runtime/Runtime.h"
#include "runtime/SpriteRenderer.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "shell/SettingController.h"
#include "stages/desserts/ConeSteps.h"

namespace cs = cone_steps;
using Object = ChocolateCone::Object;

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

struct ChocolateCone::CreamRow {
    const char* sounds[2];
    Object ChocolateCone::*indicator;
    const char* indicatorField;
    std::size_t button;
    Object ChocolateCone::*cream;
    const char* creamField;
    Object ChocolateCone::*layer;
    const char* layerField;
    rt::Handle<rt::ParticleSystem> ChocolateCone::*burst;
    const char* burstField;
};

struct ChocolateCone::DecorationRow {
    Object ChocolateCone::*indicator;
    const char* indicatorField;
    std::size_t button;
    std::vector<Object> ChocolateCone::*falling;
    const char* fallingField;
    std::vector<Object> ChocolateCone::*popIn;
    const char* popInField;
};

// The three creams and the three decorations. Each decoration button hides the indicator of
// the position its button has on the second tray, which is not the cream button's.
static const std::array<ChocolateCone::CreamRow, 3> kCreams{{
    {{"Clicked", "cream"},
     &ChocolateCone::Ind1,
     "Ind1",
     0,
     &ChocolateCone::StrawberryCream,
     "StrawberryCream",
     &ChocolateCone::ConeStrawberry,
     "ConeStrawberry",
     &ChocolateCone::Firework3,
     "Firework3"},
    {{"cream", "Clicked"},
     &ChocolateCone::Ind2,
     "Ind2",
     1,
     &ChocolateCone::MangoCream,
     "MangoCream",
     &ChocolateCone::ConeMango,
     "ConeMango",
     &ChocolateCone::Firework2,
     "Firework2"},
    {{"cream", "Clicked"},
     &ChocolateCone::Ind3,
     "Ind3",
     2,
     &ChocolateCone::GrapeCream,
     "GrapeCream",
     &ChocolateCone::ConeGrapes,
     "ConeGrapes",
     &ChocolateCone::Firework1,
     "Firework1"},
}};

static const std::array<ChocolateCone::DecorationRow, 3> kDecorations{{
    {&ChocolateCone::Ind2, "Ind2", 0, &ChocolateCone::Falling1Decorations, "Falling1Decorations",
     &ChocolateCone::MangoDecorations, "MangoDecorations"},
    {&ChocolateCone::Ind3, "Ind3", 1, &ChocolateCone::Falling2Decorations, "Falling2Decorations",
     &ChocolateCone::GrapeDecorations, "GrapeDecorations"},
    {&ChocolateCone::Ind1, "Ind1", 2, &ChocolateCone::Falling3Decorations, "Falling3Decorations",
     &ChocolateCone::StrawberryDecorations, "StrawberryDecorations"},
}};

void ChocolateCone::setButtons(const std::vector<rt::Handle<rt::Button>>& buttons,
                               const char* field, bool interactable) {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (rt::Button* b = rt::need(
                buttons[i], std::string("ChocolateCone.") + field + " " + std::to_string(i)))
            b->interactable = interactable;
}

void ChocolateCone::showIndicators() {
    cs::setActive(Ind1, true, "Ind1");
    cs::setActive(Ind2, true, "Ind2");
    cs::setActive(Ind3, true, "Ind3");
}

// ---- opening ----

void ChocolateCone::start() {
    runtime().ratePrompt().countEvent();
    cs::Chain(gameObject())
        .localMoveX(Slide, "Slide", kCreamTrayX, kTrayInSeconds)
        .call(then([](ChocolateCone& c) {
            c.setButtons(c.CreamBtns, "CreamBtns", true);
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
    cs::setActive(this->*row.indicator, false, row.indicatorField);
    if (row.button < CreamBtns.size()) {
        if (rt::Button* b = rt::need(CreamBtns[row.button],
                                     "ChocolateCone.CreamBtns " + std::to_string(row.button)))
            b->interactable = false;
    } else {
        runtime().log().info("missing reference: ChocolateCone.CreamBtns " +
                             std::to_string(row.button));
    }
    if (auto* pouring = cs::component<rt::Animator>(this->*row.cream, row.creamField, "animator"))
        pouring->setEnabled(true);
    cs::Chain(gameObject())
        .move(Moveit, "Moveit", rt::axis::X, {1, 0, 0}, kTimerSeconds)
        .fill(this->*row.layer, row.layerField, 1, kFillSeconds)
        .call(then([&row](ChocolateCone& c) { c.pourEnded(row); }))
        .start();
}

void ChocolateCone::pourEnded(const CreamRow& row) {
    stage_sound::stop("cream");
    if (auto* pouring = cs::component<rt::Animator>(this->*row.cream, row.creamField, "animator"))
        pouring->setEnabled(false);
    if (auto* picture = cs::component<rt::Image>(this->*row.cream, row.creamField, "image"))
        picture->setEnabled(false);
    if (auto* burst = rt::need(this->*row.burst, std::string("ChocolateCone.") + row.burstField))
        burst->play();
    CounterCheck();
}

void ChocolateCone::CounterCheck() {
    if (++Counter != 3) return;
    if (auto* ribbons = rt::need(Ribbons, "ChocolateCone.Ribbons")) ribbons->play();
    stage_sound::play("wow");
    Counter = 0;
    cs::Chain(gameObject())
        .localMoveX(Slide, "Slide", kCreamTrayOutX, kCreamTrayOutSeconds)
        .call(then([](ChocolateCone& c) { cs::setActive(c.settingbtn, false, "settingbtn"); }))
        .fill(CutScene, "CutScene", 1, kDecorationWipeSeconds)
        .call(then([](ChocolateCone& c) {
            cs::setActive(c.IceCreamMakingPanel, false, "IceCreamMakingPanel");
            cs::setActive(c.DecorationPanel, true, "DecorationPanel");
        }))
        .fill(CutScene, "CutScene", 0, kDecorationWipeSeconds)
        .call(then([](ChocolateCone& c) { cs::setActive(c.settingbtn, true, "settingbtn"); }))
        .localMoveX(Slide2, "Slide2", kDecorationTrayX, kTrayInSeconds)
        .call(then([](ChocolateCone& c) {
            c.setButtons(c.DecorationBtns, "DecorationBtns", true);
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
    cs::setActive(this->*row.indicator, false, row.indicatorField);
    if (row.button < DecorationBtns.size()) {
        if (rt::Button* b = rt::need(DecorationBtns[row.button],
                                     "ChocolateCone.DecorationBtns " + std::to_string(row.button)))
            b->interactable = false;
    } else {
        runtime().log().info("missing reference: ChocolateCone.DecorationBtns " +
                             std::to_string(row.button));
    }
    const std::vector<Object>& falling = this->*row.falling;
    for (std::size_t i = 0; i < falling.size(); ++i)
        if (auto* mover = cs::component<EndPointMover>(
                falling[i], std::string(row.fallingField) + " " + std::to_string(i),
                "EndPointMover"))
            mover->setEnabled(true);
    cs::Chain(gameObject())
        .move(Moveit, "Moveit", rt::axis::X, {1, 0, 0}, kTimerSeconds)
        .call(then([&row](ChocolateCone& c) { c.popIn(row); }))
        .start();
}

// One chain per pop-in topping: it pops in after its delay, and the pass it ends runs 2 s later.
void ChocolateCone::popIn(const DecorationRow& row) {
    const std::vector<Object>& popIns = this->*row.popIn;
    for (std::size_t i = 0; i < popIns.size(); ++i)
        cs::Chain(gameObject())
            .wait(kPopInGap * static_cast<float>(i))
            .scale(popIns[i], std::string(row.popInField) + " " + std::to_string(i), 1,
                   kPopInSeconds)
            .move(Moveit, "Moveit", rt::axis::Y, {0, 1, 0}, kPassTimerSeconds)
            .call(then([&row](ChocolateCone& c) { c.toppingPass(row); }))
            .start();
}

// Every falling topping of the button, in order: one DecorateCheck each (also for a missing
// one, so the count of the pass stays whole), and the topping ends its fall where it is.
void ChocolateCone::toppingPass(const DecorationRow& row) {
    const std::vector<Object>& falling = this->*row.falling;
    for (std::size_t i = 0; i < falling.size(); ++i) {
        DecorateCheck();
        stage_sound::stop("sprinkle");
        const std::string field = std::string(row.fallingField) + " " + std::to_string(i);
        if (auto* picture = cs::component<rt::Image>(falling[i], field, "image"))
            picture->setEnabled(false);
        if (rt::GameObject* topping = falling[i].get()) rt::named::stop(*topping);
    }
}

void ChocolateCone::DecorateCheck() {
    if (++DecorateCounter != kDecorationsDone) return;
    if (auto* ribbons = rt::need(Ribbons, "ChocolateCone.Ribbons")) ribbons->play();
    stage_sound::play("wow");
    cs::setActive(NextBtn, true, "NextBtn");
}

// ---- phase 3: eating ----

void ChocolateCone::Nextbtn() {
    stage_sound::play("play");
    cs::setActive(NextBtn, false, "NextBtn");
    cs::setActive(settingbtn, false, "settingbtn");
    cs::Chain(gameObject())
        .fill(CutScene, "CutScene", 1, kEatingWipeSeconds)
        .call(then([](ChocolateCone& c) {
            cs::setActive(c.DecorationPanel, false, "DecorationPanel");
            cs::setActive(c.EatingPanel, true, "EatingPanel");
        }))
        .fill(CutScene, "CutScene", 0, kEatingWipeSeconds)
        .call(then([](ChocolateCone& c) { cs::setActive(c.settingbtn, true, "settingbtn"); }))
        .move(EatingCones, "EatingCones", rt::axis::X, {0, 0, 0}, kConesInSeconds)
        .call(then([](ChocolateCone& c) { c.IsConeReached = true; }))
        .start();
}

void ChocolateCone::update() {
    const auto* settings = runtime().findObjectOfType<SettingController>();
    if (!settings) {
        // Without the scene's settings the eating phase cannot tell whether play is paused.
        if (!noSettingsLogged_)
            runtime().log().info("missing reference: ChocolateCone SettingController of the scene");
        noSettingsLogged_ = true;
        return;
    }
    if (settings->paused() || !IsConeReached || bites >= kLastCountedBite) return;
    if (runtime().input().pointerWentDown()) bite();
    // Once, when the bites first reach 10: a press inside two cones at once may count two.
    if (bites >= kBitesToComplete && !completeShown_) {
        completeShown_ = true;
        if (auto* ribbons = rt::need(Ribbons, "ChocolateCone.Ribbons")) ribbons->play();
        stage_sound::play("wow");
        cs::setActive(Complete, true, "Complete");
    }
}

void ChocolateCone::bite() {
    cs::setActive(tap, false, "tap");
    const rt::Vec3 world = runtime().screenToWorld(runtime().input().pointerPosition());
    const rt::Vec3 at{world.x, world.y, 0};
    const std::array<std::pair<const Object*, const char*>, 3> cones{
        {{&cone1, "cone1"}, {&cone2, "cone2"}, {&cone3, "cone3"}}};
    for (const auto& [cone, field] : cones) {
        auto* renderer = cs::component<rt::SpriteRenderer>(*cone, field, "sprite renderer");
        if (!renderer || !renderer->bounds().contains({at.x, at.y})) continue;
        stage_sound::play("bite");
        ++bites;
        if (rt::GameObject* mark = cs::object(biteSprite, "biteSprite")) {
            rt::GameObject& copy = runtime().instantiate(*mark);
            copy.transform().setPosition(at);
            copy.transform().setEulerAngles({0, 0, 0});
            copy.setActive(true);
        }
    }
}

void ChocolateCone::Completebtn() {
    stage_sound::play("Clicked");
    shell::routeTo(scene::Selection);
}
