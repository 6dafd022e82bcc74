/*
 * Takes the player through the phases by handing control from one callback to the next. start
 * opens the first phase, openPhase leads to offer, and a press goes through take to stepDone,
 * which moves step_ on and calls offer again. When offer finds no step left it calls endPhase,
 * which either moves phase_ on and reopens or ends with the reward and Finish. Presses are
 * accepted only while offering_ is set, so step_ and phase_ stay put while a show or a wipe runs.
 */
#include "stages/desserts/DessertSteps.h"

#include <string>

#include "audio/StageSound.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/World.h"
#include "shell/SceneFlow.h"

namespace {

template <class T>
T* needField(const rt::Handle<T>& handle, const std::string& name) {
    return rt::need(handle, "DessertSteps." + name);
}

void setShown(const rt::Handle<rt::GameObject>& handle, bool shown, const std::string& name) {
    if (rt::GameObject* o = needField(handle, name)) o->setActive(shown);
}

// Builds the field name for the log line, so stepField(0, 2, "hint") gives
// "phases[0].steps[2].hint".
std::string stepField(int phase, int step, const char* part) {
    return "phases[" + std::to_string(phase) + "].steps[" + std::to_string(step) + "]." + part;
}

// Appends to the caller's chain and does not start it. Without an image it waits kWipeSeconds
// instead, so the panel change that follows keeps its time.
void wipe(rt::Sequence& s, const rt::Handle<rt::GameObject>& cutScene, float amount) {
    rt::Image* image = nullptr;
    if (rt::GameObject* o = needField(cutScene, "CutScene")) {
        image = o->getComponent<rt::Image>();
        if (!image) o->world().log().info("missing reference: DessertSteps.CutScene image");
    }
    if (image)
        s.fill(*image, amount, DessertSteps::kWipeSeconds);
    else
        s.wait(DessertSteps::kWipeSeconds);
}

// A chain's call that runs `op` on the component while it exists.
std::function<void()> later(DessertSteps& steps, void (DessertSteps::*op)()) {
    // Holds a handle and not a bare pointer, because the call runs later and the component may be
    // gone by then.
    return [self = rt::Handle<DessertSteps>(&steps), op] {
        if (DessertSteps* d = self.get()) (d->*op)();
    };
}

}  // namespace

// Null when phase_ is outside the list, which includes an empty list: start then opens nothing.
DessertSteps::Phase* DessertSteps::current() {
    if (phase_ < 0 || phase_ >= static_cast<int>(phases.size())) return nullptr;
    return &phases[static_cast<std::size_t>(phase_)];
}

void DessertSteps::start() {
    // Every button is locked before the tray moves, so a button can only be pressed once offer
    // unlocks it.
    for (auto& p : phases)
        for (auto& s : p.steps) lock(s);
    openPhase();
}

void DessertSteps::openPhase() {
    Phase* p = current();
    if (!p) return;
    step_ = 0;
    rt::Sequence s(gameObject());
    // The tray is optional, so it is read without logging. Without one the chain holds only the
    // call to offer.
    if (rt::GameObject* tray = p->tray.get()) s.localMove(*tray, p->trayIn, kTraySeconds);
    s.call(later(*this, &DessertSteps::offer)).start();
}

void DessertSteps::offer() {
    Phase* p = current();
    if (!p) return;
    // Reached after the last step, as step_ is 3 in a phase of three steps, and at once in a phase
    // with no steps.
    if (step_ >= static_cast<int>(p->steps.size())) {
        endPhase();
        return;
    }
    Step& st = p->steps[static_cast<std::size_t>(step_)];
    if (st.choices.empty()) {
        if (rt::Button* b = needField(st.button, stepField(phase_, step_, "button")))
            b->interactable = true;
    }
    for (std::size_t i = 0; i < st.choices.size(); ++i) {
        const std::string field = "choices[" + std::to_string(i) + "].button";
        if (rt::Button* b = needField(st.choices[i].button, stepField(phase_, step_, "") + field))
            b->interactable = true;
    }
    // An unset hint is allowed, so it is tested first and not reported as missing.
    if (st.hint) setShown(st.hint, true, stepField(phase_, step_, "hint"));
    offering_ = true;
}

void DessertSteps::Press(int phase, int step) {
    if (!offering_ || phase != phase_ || step != step_) return;
    Phase* p = current();
    if (!p || step_ >= static_cast<int>(p->steps.size())) return;
    Step& st = p->steps[static_cast<std::size_t>(step_)];
    take(st, st.choices.empty() ? st.show : st.choices.front().show);
}

// Finds the step by the button's identity. Only the offered step is compared, which lets several
// steps share a button.
void DessertSteps::PressButton(const rt::Button& button) {
    Phase* p = current();
    if (!offering_ || !p || step_ >= static_cast<int>(p->steps.size())) return;
    Step& st = p->steps[static_cast<std::size_t>(step_)];
    if (st.choices.empty()) {
        if (st.button.get() == &button) take(st, st.show);
        return;
    }
    for (const Choice& c : st.choices)
        if (c.button.get() == &button) {
            // The show is copied: taking the step may not outlive the list it came from.
            const Show show = c.show;
            take(st, show);
            return;
        }
}

// Missing buttons are passed over silently here; offer is where they are logged.
void DessertSteps::lock(Step& st) {
    if (rt::Button* b = st.button.get()) b->interactable = false;
    for (const Choice& c : st.choices)
        if (rt::Button* b = c.button.get()) b->interactable = false;
}

// offering_ drops first, so a further press is refused whatever state the buttons are in. An empty
// show is allowed: the chain then goes straight to stepDone.
void DessertSteps::take(Step& st, const Show& show) {
    offering_ = false;
    lock(st);
    if (rt::GameObject* hint = st.hint.get()) hint->setActive(false);
    stage_sound::play("Clicked");
    if (!st.sound.empty()) stage_sound::play(st.sound.c_str());
    rt::Sequence s(gameObject());
    if (show) show(s);
    s.call(later(*this, &DessertSteps::stepDone)).start();
}

void DessertSteps::stepDone() {
    Phase* p = current();
    if (!p || step_ >= static_cast<int>(p->steps.size())) return;
    Step& st = p->steps[static_cast<std::size_t>(step_)];
    if (st.stopSoundAtEnd && !st.sound.empty()) stage_sound::stop(st.sound.c_str());
    if (rt::ParticleSystem* burst = st.burst.get()) burst->play();
    // The index must move before offer reads it. Until here step_ still names the step whose show
    // has just ended.
    ++step_;
    offer();
}

void DessertSteps::endPhase() {
    if (rt::ParticleSystem* r = needField(ribbons, "ribbons")) r->play();
    stage_sound::play("wow");
    Phase* p = current();
    // With two phases, phase_ 0 gives 1 >= 2, so a wipe follows; phase_ 1 gives 2 >= 2, so the
    // reward follows.
    const bool last = phase_ + 1 >= static_cast<int>(phases.size());
    rt::Sequence s(gameObject());
    if (last) {
        s.wait(kPauseSeconds).call([self = rt::Handle<DessertSteps>(this)] {
            DessertSteps* d = self.get();
            if (!d) return;
            // Given to the reward, which may call it late or more than once: the handle covers the
            // first case and finished_ the second. Setting finished_ is also what lets Leave work.
            auto finish = [self] {
                DessertSteps* done = self.get();
                if (!done || done->finished_) return;
                done->finished_ = true;
                setShown(done->Finish, true, "Finish");
            };
            if (d->reward)
                d->reward(finish);
            else
                finish();
        });
        s.start();
        return;
    }
    s.wait(kPauseSeconds);
    if (rt::GameObject* tray = p ? p->tray.get() : nullptr)
        s.localMove(*tray, p->trayOut, kTrayOutSeconds);
    s.call([self = rt::Handle<DessertSteps>(this)] {
        if (DessertSteps* d = self.get()) setShown(d->settingBtn, false, "settingBtn");
    });
    wipe(s, CutScene, 1);
    // Runs while the screen is covered. The old panel is hidden before the new one is shown, so
    // two phases on the same panel leave it visible. Each log name is built on its own side of the
    // increment, to carry the right phase number.
    s.call([self = rt::Handle<DessertSteps>(this)] {
        DessertSteps* d = self.get();
        if (!d) return;
        const std::string from = "phases[" + std::to_string(d->phase_) + "].panel";
        if (Phase* old = d->current(); old && old->panel) setShown(old->panel, false, from);
        ++d->phase_;
        d->step_ = 0;
        const std::string to = "phases[" + std::to_string(d->phase_) + "].panel";
        if (Phase* next = d->current(); next && next->panel) setShown(next->panel, true, to);
    });
    wipe(s, CutScene, 0);
    s.call([self = rt::Handle<DessertSteps>(this)] {
        DessertSteps* d = self.get();
        if (!d) return;
        setShown(d->settingBtn, true, "settingBtn");
        d->openPhase();
    });
    s.start();
}

// Does nothing before Finish has been shown, and works once: left_ is never cleared, so a second
// press cannot start another change of scene.
void DessertSteps::Leave(int buildIndex) {
    if (left_ || !finished_) return;
    left_ = true;
    for (const auto& b : leaveButtons)
        if (rt::Button* button = b.get()) button->interactable = false;
    stage_sound::play("Clicked");
    shell::routeTo(runtime(), buildIndex);
}
