#include "minigames/MainScriptP.h"

#include <algorithm>

#include "minigames/CookingSteps.h"
#include "runtime/ProcessReset.h"
#include "runtime/Ref.h"
#include "runtime/Runtime.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

namespace {
const rt::ProcessReset kMainScriptPReset{&MainScriptP::ResetClassState};
}  // namespace

using cooking::hide;
using cooking::show;

void MainScriptP::start() {
    if (counter == 0) return;
    const rt::GameObject* off = rt::need(OnBM, "MainScriptP.OnBM");
    if (!off || !off->activeInHierarchy()) return;
    hide(OnBM, "MainScriptP.OnBM");
    show(IsOnBM, "MainScriptP.IsOnBM");
    hide(next, "MainScriptP.next");
    resumePanel();
}

void MainScriptP::resumePanel() {
    // A returning flow shows exactly one panel: the one the step reached left shown, so the
    // next press runs the step that comes after it (and no stored step runs twice).
    struct Panel {
        const Object& panel;
        const char* field;
    };
    const Panel panels[] = {
        {BoilMeet, "MainScriptP.BoilMeet"},
        {SauseMixture, "MainScriptP.SauseMixture"},
        {BoilHarminary, "MainScriptP.BoilHarminary"},
        {MakePozole, "MainScriptP.MakePozole"},
        {Decorate, "MainScriptP.Decorate"},
        {SelectionOfbowl, "MainScriptP.SelectionOfbowl"},
    };
    // Step k leaves panel k shown (step 3 changes the scene, and the dish panel opens it).
    const int index = std::clamp(counter, 1, 5);
    for (int i = 0; i < 6; ++i)
        if (i != index && panels[i].panel.get()) panels[i].panel.get()->setActive(false);
    show(panels[index].panel, panels[index].field);
    if (index != 3) hide(IsOnBM, "MainScriptP.IsOnBM");  // lit only for the dish, as it was
    if (index == 2) show(OnBH, "MainScriptP.OnBH");  // the second pot is cold: its knob lights it
    if (index == 5) show(grid, "MainScriptP.grid");
}

void MainScriptP::OnClickButton() {
    cooking::lightBurner(*this,
                         {OnBM, "MainScriptP.OnBM", Fire, "MainScriptP.Fire", IsOnBM,
                          "MainScriptP.IsOnBM", Smoke, "MainScriptP.Smoke"},
                         [this] { cooking::enableCollider(waterBM, "MainScriptP.waterBM"); });
}

void MainScriptP::OnClickButton1() {
    cooking::lightBurner(*this,
                         {OnBH, "MainScriptP.OnBH", FireBH, "MainScriptP.FireBH", IsOnBH,
                          "MainScriptP.IsOnBH", SmokeBH, "MainScriptP.SmokeBH"},
                         [this] { cooking::enableCollider(waterBH, "MainScriptP.waterBH"); });
}

void MainScriptP::OnClickNext() {
    ++counter;
    cooking::setNextInteractable(next, false, "MainScriptP.next");
    cooking::boardStopSound();
    cooking::boardBurstAtFinger();
    cooking::afterStepPause(*this, [this] { runStep(); });
}

void MainScriptP::runStep() {
    switch (counter) {
        case 1:
            hide(next, "MainScriptP.next");
            cooking::setNextInteractable(next, true, "MainScriptP.next");
            hide(IsOnBM, "MainScriptP.IsOnBM");
            hide(BoilMeet, "MainScriptP.BoilMeet");
            show(SauseMixture, "MainScriptP.SauseMixture");
            break;
        case 2:
            show(OnBH, "MainScriptP.OnBH");
            hide(next, "MainScriptP.next");
            cooking::setNextInteractable(next, true, "MainScriptP.next");
            hide(SauseMixture, "MainScriptP.SauseMixture");
            show(BoilHarminary, "MainScriptP.BoilHarminary");
            break;
        case 3:
            // On to the flow's own second scene; the step reached stays 3 across the load.
            shell::loadDirect(scene::Boiling2);
            break;
        case 4:
            hide(IsOnBH, "MainScriptP.IsOnBH");
            hide(IsOnBM, "MainScriptP.IsOnBM");
            hide(next, "MainScriptP.next");
            cooking::setNextInteractable(next, true, "MainScriptP.next");
            hide(MakePozole, "MainScriptP.MakePozole");
            show(Decorate, "MainScriptP.Decorate");
            break;
        case 5:
            hide(next, "MainScriptP.next");
            hide(Decorate, "MainScriptP.Decorate");
            cooking::setNextInteractable(next, true, "MainScriptP.next");
            show(grid, "MainScriptP.grid");
            show(SelectionOfbowl, "MainScriptP.SelectionOfbowl");
            break;
        case 6:
            counter = 0;
            shell::loadDirect(scene::Loading);
            break;
        default:
            break;
    }
}
