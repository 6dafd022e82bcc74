#include "stages/desserts/IceCreamBox.h"

#include <array>
#include <string>

#include "audio/StageSound.h"
#include "runtime/Animator.h"
#include "runtime/Image.h"
#include "runtime/Runtime.h"
#include "runtime/Tweens.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

namespace {

constexpr float kSlideSeconds = 1.9f;
constexpr float kToppingTimerX = 1;
constexpr float kToppingTimerSeconds = 1;
constexpr float kFillSeconds = 2;
constexpr float kNextTimerX = 2;
constexpr float kNextTimerSeconds = 3;
constexpr float kWipeSeconds = 0.4f;
constexpr float kSlide2Seconds = 1.8f;
constexpr float kStampDownSeconds = 1;
constexpr float kStampUpSeconds = 0.7f;

std::string field(const char* name) {
    return std::string("IceCreamBox.") + name;
}

template <class T>
T* needField(const rt::Handle<T>& handle, const char* name) {
    return rt::need(handle, field(name));
}

template <class T>
T* part(const rt::Handle<rt::GameObject>& handle, const char* name, const char* kind) {
    rt::GameObject* o = needField(handle, name);
    if (!o) return nullptr;
    T* c = o->getComponent<T>();
    if (!c) rt::Runtime::get().log().info("missing reference: " + field(name) + " " + kind);
    return c;
}

void setShown(const rt::Handle<rt::GameObject>& handle, bool shown, const char* name) {
    if (rt::GameObject* o = needField(handle, name)) o->setActive(shown);
}

void setInteractable(const std::vector<rt::Handle<rt::Button>>& buttons, bool on,
                     const char* name) {
    for (const auto& b : buttons)
        if (rt::Button* button = needField(b, name)) button->interactable = on;
}

void play(const rt::Handle<rt::ParticleSystem>& effect, const char* name) {
    if (rt::ParticleSystem* p = needField(effect, name)) p->play();
}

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

// A local move along one axis; a missing target keeps the time and moves nothing.
void localMoveAxis(rt::Sequence& s, const rt::Handle<rt::GameObject>& target, const char* name,
                   std::uint8_t axes, rt::Vec3 to, float seconds) {
    if (rt::GameObject* o = needField(target, name))
        s.tween(along(*o, rt::TweenProperty::LocalPosition, axes, to, seconds));
    else
        s.wait(seconds);
}

void wipe(rt::Sequence& s, const rt::Handle<rt::GameObject>& cutScene, float amount) {
    if (auto* image = part<rt::Image>(cutScene, "CutScene", "UI image"))
        s.fill(*image, amount, kWipeSeconds);
    else
        s.wait(kWipeSeconds);
}

void showIndicators(const IceCreamBox& box) {
    setShown(box.Ind1, true, "Ind1");
    setShown(box.Ind2, true, "Ind2");
    setShown(box.Ind3, true, "Ind3");
}

}  // namespace

// One flavour of the topping phase.
struct IceCreamBox::Topping {
    Object IceCreamBox::*indicator;
    const char* indicatorField;
    Buttons IceCreamBox::*buttons;
    const char* buttonsField;
    Objects IceCreamBox::*falling;
    const char* fallingField;
    Objects IceCreamBox::*filling;
    const char* fillingField;
    rt::Handle<rt::ParticleSystem> IceCreamBox::*burst;
    const char* burstField;
    bool countsWhenTimerEnds;  // otherwise at once, at the end of the handler
};

// One stamp of the stamping phase.
struct IceCreamBox::Stamp {
    Object IceCreamBox::*indicator;
    const char* indicatorField;
    std::size_t stamp;  // index into Stamps
    Object IceCreamBox::*box;
    const char* boxField;
    rt::Handle<rt::ParticleSystem> IceCreamBox::*burst;
    const char* burstField;
};

namespace {

const IceCreamBox::Topping& toppingRow(int row);
const IceCreamBox::Stamp& stampRow(int row);

}  // namespace

void IceCreamBox::start() {
    rt::Sequence s = chain();
    localMoveAxis(s, slide, "slide", rt::axis::X, {kSlideInX, 0, 0}, kSlideSeconds);
    s.call([self = rt::Handle<IceCreamBox>(this)] {
         IceCreamBox* box = self.get();
         if (!box) return;
         setInteractable(box->StrawberryBtns, true, "StrawberryBtns");
         setInteractable(box->GrapeBtns, true, "GrapeBtns");
         setInteractable(box->MangoBtns, true, "MangoBtns");
         showIndicators(*box);
     }).start();
}

rt::Sequence IceCreamBox::chain() {
    return rt::Sequence(gameObject());
}

void IceCreamBox::timer(rt::Sequence& s, float x, float seconds) {
    if (rt::GameObject* o = needField(Moveit, "Moveit"))
        s.tween(along(*o, rt::TweenProperty::Position, rt::axis::X, {x, 0, 0}, seconds));
    else
        s.wait(seconds);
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

void IceCreamBox::pour(const Topping& t) {
    setShown(this->*t.indicator, false, t.indicatorField);
    stage_sound::play("cream");
    stage_sound::play("Clicked");
    setInteractable(this->*t.buttons, false, t.buttonsField);
    for (const auto& o : this->*t.falling)
        if (auto* animator = part<rt::Animator>(o, t.fallingField, "animator"))
            animator->setEnabled(true);

    rt::Sequence s = chain();
    timer(s, kToppingTimerX, kToppingTimerSeconds);
    s.call([self = rt::Handle<IceCreamBox>(this), &t] {
         IceCreamBox* box = self.get();
         if (!box) return;
         box->fillCompartments(t);
         if (t.countsWhenTimerEnds) {
             play(box->*t.burst, t.burstField);
             box->TaskCompletion();
         }
     }).start();

    if (!t.countsWhenTimerEnds) {
        play(this->*t.burst, t.burstField);
        TaskCompletion();
    }
}

void IceCreamBox::fillCompartments(const Topping& t) {
    for (const auto& compartment : this->*t.filling) {
        auto* image = part<rt::Image>(compartment, t.fillingField, "UI image");
        if (!image) continue;
        chain()
            .fill(*image, 1, kFillSeconds)
            .call([self = rt::Handle<IceCreamBox>(this), &t] {
                IceCreamBox* box = self.get();
                if (!box) return;
                for (const auto& o : box->*t.falling) {
                    stage_sound::stop("cream");
                    if (auto* img = part<rt::Image>(o, t.fallingField, "UI image"))
                        img->setEnabled(false);
                }
            })
            .start();
    }
}

void IceCreamBox::TaskCompletion() {
    ++Counter;
    if (Counter != 3) return;
    rt::Sequence s = chain();
    timer(s, kNextTimerX, kNextTimerSeconds);
    s.call([self = rt::Handle<IceCreamBox>(this)] {
         IceCreamBox* box = self.get();
         if (!box) return;
         box->Counter = 0;
         play(box->ribbon, "ribbon");
         setShown(box->NextBtn, true, "NextBtn");
         stage_sound::play("wow");
     }).start();
}

// ---- stamping ----

void IceCreamBox::StampingScene() {
    // The Next button stays on screen during the wipe; a second press would run the stamping
    // opening twice and could unlock a stamp already pressed, so the button locks here.
    if (rt::GameObject* next = needField(NextBtn, "NextBtn"))
        if (auto* button = next->getComponent<rt::Button>()) button->interactable = false;

    rt::Sequence s = chain();
    wipe(s, CutScene, 1);
    s.call([self = rt::Handle<IceCreamBox>(this)] {
        if (IceCreamBox* box = self.get()) {
            setShown(box->IceCreamPanel, false, "IceCreamPanel");
            setShown(box->StampingPanel, true, "StampingPanel");
        }
    });
    wipe(s, CutScene, 0);
    localMoveAxis(s, slide2, "slide2", rt::axis::X, {kSlide2InX, 0, 0}, kSlide2Seconds);
    s.call([self = rt::Handle<IceCreamBox>(this)] {
         if (IceCreamBox* box = self.get()) {
             setInteractable(box->Stamps, true, "Stamps");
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

void IceCreamBox::stamp(const Stamp& row) {
    setShown(this->*row.indicator, false, row.indicatorField);
    stage_sound::play("Clicked");
    rt::Button* button =
        row.stamp < Stamps.size() ? needField(Stamps[row.stamp], "Stamps") : nullptr;
    if (!button) {
        if (row.stamp >= Stamps.size())
            rt::Runtime::get().log().info("missing reference: " + field("Stamps") + " " +
                                          std::to_string(row.stamp));
        return;
    }
    button->interactable = false;
    rt::GameObject& stampObject = button->gameObject();
    chain()
        .tween(along(stampObject, rt::TweenProperty::LocalPosition, rt::axis::Y,
                     {0, kStampDownY, 0}, kStampDownSeconds))
        .call([self = rt::Handle<IceCreamBox>(this), &row] {
            IceCreamBox* box = self.get();
            if (!box) return;
            setShown(box->*row.box, true, row.boxField);
            play(box->*row.burst, row.burstField);
            stage_sound::play("box");
        })
        .tween(along(stampObject, rt::TweenProperty::LocalPosition, rt::axis::Y, {0, kStampUpY, 0},
                     kStampUpSeconds))
        .call([self = rt::Handle<IceCreamBox>(this)] {
            if (IceCreamBox* box = self.get()) box->CheckBox();
        })
        .start();
}

void IceCreamBox::CheckBox() {
    ++BoxCounter;
    if (BoxCounter != 3) return;
    BoxCounter = 0;
    play(ribbon, "ribbon");
    stage_sound::play("wow");
    setShown(CompleteBtn, true, "CompleteBtn");
}

void IceCreamBox::Completebtn() {
    stage_sound::play("Clicked");
    shell::routeTo(scene::Finale);
}

namespace {

const IceCreamBox::Topping& toppingRow(int row) {
    using B = IceCreamBox;
    static const std::array<B::Topping, 3> rows{{
        {&B::Ind3, "Ind3", &B::StrawberryBtns, "StrawberryBtns", &B::StrawberryFalling,
         "StrawberryFalling", &B::StrawberryFilling, "StrawberryFilling", &B::firework3,
         "firework3", true},
        {&B::Ind1, "Ind1", &B::MangoBtns, "MangoBtns", &B::MangoFalling, "MangoFalling",
         &B::MangoFilling, "MangoFilling", &B::firework1, "firework1", false},
        {&B::Ind2, "Ind2", &B::GrapeBtns, "GrapeBtns", &B::GrapeFalling, "GrapeFalling",
         &B::GrapeFilling, "GrapeFilling", &B::firework2, "firework2", false},
    }};
    return rows[static_cast<std::size_t>(row)];
}

const IceCreamBox::Stamp& stampRow(int row) {
    using B = IceCreamBox;
    static const std::array<B::Stamp, 3> rows{{
        {&B::Ind3, "Ind3", 1, &B::strawberryBox, "strawberryBox", &B::firework3, "firework3"},
        {&B::Ind1, "Ind1", 0, &B::MangoBox, "MangoBox", &B::firework1, "firework1"},
        {&B::Ind2, "Ind2", 2, &B::GrapeBox, "GrapeBox", &B::firework2, "firework2"},
    }};
    return rows[static_cast<std::size_t>(row)];
}

}  // namespace
