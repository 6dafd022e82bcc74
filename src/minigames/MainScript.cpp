#include "minigames/MainScript.h"

#include <algorithm>
#include <string>

#include "minigames/CookingSteps.h"
#include "runtime/ProcessReset.h"
#include "runtime/Runtime.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

namespace {
const rt::ProcessReset kMainScriptReset{&MainScript::ResetClassState};
}  // namespace

using cooking::hide;
using cooking::show;

void MainScript::start() {
    if (counter == 0) return;
    runtime().log().info(std::to_string(counter));
    hide(next, "MainScript.next");
    hide(IsOn, "MainScript.IsOn");
    hide(OnM, "MainScript.OnM");
    resumePanel();
}

void MainScript::resumePanel() {
    // A returning flow shows exactly one panel: the one the step reached left shown, so the
    // next press runs the step that comes after it (and no stored step runs twice).
    struct Panel {
        const Object& panel;
        const char* field;
    };
    const Panel panels[] = {
        {DoughMaking, "MainScript.DoughMaking"}, {DoughFlatten, "MainScript.DoughFlatten"},
        {DoughFrying, "MainScript.DoughFrying"}, {DoughShape, "MainScript.DoughShape"},
        {MeetMixer, "MainScript.MeetMixer"},     {SaladMixer, "MainScript.SaladMixer"},
        {MakerSause, "MainScript.MakerSause"},   {TacoPreparation, "MainScript.TacoPreparation"},
        {TabToEat, "MainScript.TabToEat"},
    };
    // Step k leaves panel k shown (step 5 changes the scene, and the salad panel opens it).
    const int index = std::clamp(counter, 1, 8);
    for (int i = 0; i < 9; ++i)
        if (i != index && panels[i].panel.get()) panels[i].panel.get()->setActive(false);
    show(panels[index].panel, panels[index].field);
    if (index == 2) {
        show(OnF, "MainScript.OnF");  // the stove is cold again: its knob lights it
        show(OnM, "MainScript.OnM");
    }
    if (index == 8) show(canlay, "MainScript.canlay");
}

void MainScript::OnClickButton() {
    cooking::lightBurner(*this,
                         {OnM, "MainScript.OnM", Fire, "MainScript.Fire", IsOn, "MainScript.IsOn",
                          Smoke, "MainScript.Smoke"},
                         [this] {
                             cooking::enableDrag(oilM, "MainScript.oilM");
                             cooking::enableCollider(oilM, "MainScript.oilM");
                         });
}

void MainScript::OnClickNext() {
    ++counter;
    cooking::setNextInteractable(next, false, "MainScript.next");
    cooking::boardBurstAtFinger();
    cooking::afterStepPause(*this, [this] { runStep(); });
}

void MainScript::runStep() {
    // Every panel step hides next and makes its button pressable again: the step's own play
    // shows it once its task is done.
    const auto ready = [this] {
        hide(next, "MainScript.next");
        cooking::setNextInteractable(next, true, "MainScript.next");
    };
    switch (counter) {
        case 1:
            ready();
            hide(DoughMaking, "MainScript.DoughMaking");
            show(DoughFlatten, "MainScript.DoughFlatten");
            break;
        case 2:
            ready();
            hide(DoughFlatten, "MainScript.DoughFlatten");
            show(OnF, "MainScript.OnF");
            show(DoughFrying, "MainScript.DoughFrying");
            break;
        case 3:
            hide(OnF, "MainScript.OnF");
            cooking::setNextInteractable(next, true, "MainScript.next");
            hide(IsOn, "MainScript.IsOn");
            hide(next, "MainScript.next");
            hide(DoughFrying, "MainScript.DoughFrying");
            show(DoughShape, "MainScript.DoughShape");
            break;
        case 4:
            hide(IsOn, "MainScript.IsOn");
            cooking::setNextInteractable(next, true, "MainScript.next");
            show(OnM, "MainScript.OnM");
            hide(next, "MainScript.next");
            hide(DoughShape, "MainScript.DoughShape");
            show(MeetMixer, "MainScript.MeetMixer");
            break;
        case 5:
            // On to the flow's own second scene; the step reached stays 5 across the load.
            shell::loadDirect(scene::Stove2);
            break;
        case 6:
            ready();
            hide(SaladMixer, "MainScript.SaladMixer");
            show(MakerSause, "MainScript.MakerSause");
            break;
        case 7:
            ready();
            hide(MakerSause, "MainScript.MakerSause");
            show(TacoPreparation, "MainScript.TacoPreparation");
            break;
        case 8:
            ready();
            show(canlay, "MainScript.canlay");
            hide(TacoPreparation, "MainScript.TacoPreparation");
            show(TabToEat, "MainScript.TabToEat");
            break;
        case 9:
            counter = 0;
            shell::loadDirect(scene::Loading);
            break;
        default:
            break;
    }
}
