#pragma once
// One kitchen flow over two scenes, written once for the stove and the boiling pots: each is a
// table (KitchenFlowTable) of what every press of next does, how a returning scene resumes and
// what each knob lights. The controller switches the panels on a press of next (each panel's
// own play shows `next` when its task is done), lights a burner when its knob is turned, and
// moves on to the flow's second scene and at the end to the loading screen.
//
// The step reached is class-wide, one per flow: it survives the change to the second scene
// (and any other scene load) and goes back to 0 only at the last step. A scene start with a
// step reached resumes there: it shows the one panel that step left shown, and the next press
// runs the step after it.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ref.h"
#include "minigames/CookingSteps.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

// A field of the flow's controller with the name its log lines use ("MainScript.OnM").
template <class Owner>
struct FlowField {
    rt::Handle<rt::GameObject> Owner::*member = nullptr;
    const char* name = "";
};

// One thing a step does, in the order it stands in its step.
enum class FlowDo {
    Hide,            // hide the field
    Show,            // show the field
    Ready,           // hide next and make its button pressable again
    Pressable,       // make next's button pressable again (next stays as it is)
    EnableDrag,      // switch the field's drag on
    EnableCollider,  // switch the field's box collider on
    Load,            // load `scene` directly (the step reached stays)
    Finish,          // the step reached goes back to 0 and the loading screen is loaded
};

template <class Owner>
struct FlowAct {
    FlowDo what;
    FlowField<Owner> field{};
    int scene = 0;
};

template <class Owner>
using FlowActs = std::vector<FlowAct<Owner>>;

template <class Owner>
struct FlowBurner {
    FlowField<Owner> off, fire, on, smoke;
    FlowActs<Owner> warm;  // done with the smoke, 2 s after the knob
};

template <class Owner>
struct KitchenFlowTable {
    FlowField<Owner> next;                // the next button's object
    bool logsStepOnResume = false;        // a returning scene logs the step reached
    FlowField<Owner> resumesOnlyIfShown;  // when set, a scene resumes only with it shown
    FlowActs<Owner> onResume;             // done before the panel is shown again
    std::vector<FlowField<Owner>> panels;
    std::vector<FlowActs<Owner>> afterPanel;  // by panel shown again (may be shorter)
    bool pressStopsBoard = false;             // a press of next also silences the board
    std::vector<FlowActs<Owner>> steps;       // steps[k - 1] runs on the k-th press
    std::vector<FlowBurner<Owner>> burners;   // by knob
};

template <class Owner>
class KitchenFlow : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

    // Next button: counts the step, holds the button, bursts at the finger, and runs the step
    // 0.7 s later.
    void OnClickNext() {
        ++counter;
        cooking::setNextInteractable(field(table().next), false, table().next.name);
        if (table().pressStopsBoard) cooking::boardStopSound();
        cooking::boardBurstAtFinger();
        cooking::afterStepPause(*this, [this] { run(stepActs(counter)); });
    }
    // The first burner's knob.
    void OnClickButton() { lightBurner(0); }

    // The step reached: 0 at process start, up to the number of steps during the flow.
    static int reachedStep() { return counter; }
    static void ResetClassState() { counter = 0; }

protected:
    void start() override {
        if (counter == 0) return;
        const FlowField<Owner>& gate = table().resumesOnlyIfShown;
        if (gate.member) {
            const rt::GameObject* shown = rt::need(field(gate), gate.name);
            if (!shown || !shown->activeInHierarchy()) return;
        }
        if (table().logsStepOnResume) cooking::logStep(*this, counter);
        run(table().onResume);
        resumePanel();
    }

    void lightBurner(std::size_t knob) {
        if (knob >= table().burners.size()) return;
        const FlowBurner<Owner>& b = table().burners[knob];
        cooking::lightBurner(*this,
                             {field(b.off), b.off.name, field(b.fire), b.fire.name, field(b.on),
                              b.on.name, field(b.smoke), b.smoke.name},
                             [this, knob] { run(table().burners[knob].warm); });
    }

private:
    static const KitchenFlowTable<Owner>& table() { return Owner::flowTable(); }
    const Object& field(const FlowField<Owner>& f) const {
        return static_cast<const Owner&>(*this).*(f.member);
    }
    static const FlowActs<Owner>& stepActs(int step) {
        static const FlowActs<Owner> none;
        const auto& steps = table().steps;
        return step >= 1 && step <= static_cast<int>(steps.size()) ? steps[step - 1] : none;
    }

    // A returning flow shows exactly one panel: the one the step reached left shown, so the
    // next press runs the step that comes after it (and no stored step runs twice).
    void resumePanel() {
        const auto& panels = table().panels;
        if (panels.empty()) return;
        const int last = static_cast<int>(panels.size()) - 1;
        const int index = std::clamp(counter, 1, last);
        for (int i = 0; i <= last; ++i)
            if (rt::GameObject* p = field(panels[i]).get(); p && i != index) p->setActive(false);
        cooking::show(field(panels[index]), panels[index].name);
        if (index < static_cast<int>(table().afterPanel.size())) run(table().afterPanel[index]);
    }

    void run(const FlowActs<Owner>& acts) {
        const FlowField<Owner>& next = table().next;
        for (const FlowAct<Owner>& a : acts) {
            switch (a.what) {
                case FlowDo::Hide:
                    cooking::hide(field(a.field), a.field.name);
                    break;
                case FlowDo::Show:
                    cooking::show(field(a.field), a.field.name);
                    break;
                case FlowDo::Ready:
                    cooking::hide(field(next), next.name);
                    cooking::setNextInteractable(field(next), true, next.name);
                    break;
                case FlowDo::Pressable:
                    cooking::setNextInteractable(field(next), true, next.name);
                    break;
                case FlowDo::EnableDrag:
                    cooking::enableDrag(field(a.field), a.field.name);
                    break;
                case FlowDo::EnableCollider:
                    cooking::enableCollider(field(a.field), a.field.name);
                    break;
                case FlowDo::Load:
                    shell::loadDirect(this->runtime(), a.scene);
                    break;
                case FlowDo::Finish:
                    counter = 0;
                    shell::loadDirect(this->runtime(), scene::Loading);
                    break;
            }
        }
    }

    static inline int counter = 0;
};
