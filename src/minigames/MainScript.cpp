#include "minigames/MainScript.h"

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
    hide(DoughMaking, "MainScript.DoughMaking");
    show(SaladMixer, "MainScript.SaladMixer");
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
