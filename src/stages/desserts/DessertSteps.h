#pragma once
// The steps of a dessert made press by press (the cone, the cup, serving the box): phases on
// panels of their own, each a list of steps taken in turn.
//
// A phase opens with its tray sliding in; then its first step is offered: that step's button
// becomes interactable and its hint shows. A press of the offered step locks its button, hides
// its hint, plays "Clicked" and the step's sound, and runs the step's show (tweens appended to
// one chain); at the show's end the step's loop sound stops, its burst plays and the next step
// is offered. Presses of any other step, or of the offered one while its show runs, do nothing.
// After the last step of a phase: ribbons and "wow", the tray slides out, and a wipe covers
// the change to the next phase's panel (the settings button hidden meanwhile). After the last
// phase comes the reward, then the finishing object shows (its buttons call Leave).
//
// Several steps may share one button (a dessert bitten again and again): it is offered anew
// for each. A step may offer a choice instead (which cream goes in this scoop): every choice's
// button is unlocked while the step is offered, and the one pressed takes the step with its own
// show; the step's own button and show are not used then. No choice is wrong. A missing reference
// is one log line ("missing reference: DessertSteps.<field>") and its part of the step is skipped;
// the turn order goes on.
#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"

class DessertSteps : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;
    // Appends what a step shows (the dessert growing or being eaten) to the step's chain.
    using Show = std::function<void(rt::Sequence&)>;

    struct Choice {
        rt::Handle<rt::Button> button;
        Show show;
    };
    struct Step {
        rt::Handle<rt::Button> button;  // interactable only while the step is offered
        Object hint;                    // shown while the step is offered
        std::string sound;              // played after "Clicked"; empty for none
        bool stopSoundAtEnd = false;    // a loop that ends with the show
        Show show;
        rt::Handle<rt::ParticleSystem> burst;  // at the show's end; unset for none
        std::vector<Choice> choices;           // when not empty: the step is one of these
    };
    struct Phase {
        Object panel;  // shown while the phase runs
        Object tray;   // slides in when the phase opens and out at its end; unset for none
        rt::Vec3 trayIn{};
        rt::Vec3 trayOut{};
        std::vector<Step> steps;
    };

    std::vector<Phase> phases;
    Object CutScene;                                   // filled UI image: 1 covers the screen
    Object settingBtn;                                 // hidden while a wipe runs
    Object Finish;                                     // shown when the last phase is done
    std::vector<rt::Handle<rt::Button>> leaveButtons;  // locked together by Leave
    rt::Handle<rt::ParticleSystem> ribbons;
    // The dessert's reward, after the last phase's pause: it is given `then`, which shows the
    // finishing object, to run when the reward is over. Unset: the finishing object shows at once.
    std::function<void(std::function<void()> then)> reward;

    static constexpr float kTraySeconds = 1.5f;
    static constexpr float kPauseSeconds = 1.0f;  // after a phase's "wow", before the tray goes
    static constexpr float kTrayOutSeconds = 1.2f;
    static constexpr float kWipeSeconds = 0.5f;

    // Button handlers. PressButton takes the offered step if `button` is its button (or one of
    // its choices); Press takes it with its own show, or its first choice's.
    void Press(int phase, int step);
    void PressButton(const rt::Button& button);
    // "Clicked", every leave button locked, through the loading screen to `buildIndex`.
    void Leave(int buildIndex);

    // Where the dessert is: the phase and the step offered (or running).
    int phase() const { return phase_; }
    int step() const { return step_; }
    // A press of the current step would be taken now.
    bool offering() const { return offering_; }
    bool finished() const { return finished_; }

protected:
    void start() override;

private:
    void openPhase();
    void offer();
    void stepDone();
    void endPhase();
    Phase* current();
    void take(Step& st, const Show& show);
    void lock(Step& st);

    int phase_ = 0;
    int step_ = 0;
    bool offering_ = false;
    bool finished_ = false;
    bool left_ = false;
};
