/*
 * Turns trigger contacts and button presses into the steps of the fruit scenes. A contact is
 * matched by object names against the contact table, accept() closes it to further contacts and
 * moves the object into place, and the row's own step then continues from there. The buttons lead
 * to the next panel or, through endScene(), to the next scene.
 */
#include "stages/ingredients/StrawberryWashing.h"

#include "audio/StageSound.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "interaction/Drag.h"
#include "runtime/RatePrompt.h"
#include "runtime/Runtime.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "stages/ingredients/ContactTable.h"
#include "stages/ingredients/CuttingSteps.h"
#include "stages/ingredients/WashingSteps.h"

Washingmanager* StrawberryWashing::record() {
    return rt::need(manager, "StrawberryWashing.manager on " + gameObject().name());
}

void StrawberryWashing::start() {
    runtime().ratePrompt().countEvent();
    if (Washingmanager* m = record()) washing_steps::arrival(FruitStage(*this, *m));
}

void StrawberryWashing::onTriggerEnter2D(rt::BoxCollider2D& other) {
    Drag* drag = other.gameObject().getComponent<Drag>();
    if (!drag) return;
    const auto& rows = contact_table::rows();
    // Both names must match: the row's receiver is compared with this instance's own object, so
    // instances sharing the table react to different rows.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Acceptance clears isColide, so one contact takes at most one row.
        if (drag->isColide && other.gameObject().name() == rows[row].dragged &&
            gameObject().name() == rows[row].receiver)
            accept(other, row);
    }
}

void StrawberryWashing::accept(rt::BoxCollider2D& collider, std::size_t index) {
    const contact_table::Row& row = contact_table::rows()[index];
    Washingmanager* m = record();
    // Checked before anything is changed, so without a record the contact leaves the colliders and
    // the Drag as they were.
    if (!m) return;
    const FruitStage stage(*this, *m);
    (m->*row.indicator).part<rt::Image>("image").setEnabled(false);
    stage_sound::play("Clicked");
    if (row.closesReceiver)
        if (auto* own = gameObject().getComponent<rt::BoxCollider2D>()) own->setEnabled(false);
    collider.setEnabled(false);
    // The Drag is known to exist, because onTriggerEnter2D found it on this same object before
    // calling.
    collider.gameObject().getComponent<Drag>()->isColide = false;
    // For a movesNet row the net travels instead of the dragged object, yet the step still
    // receives the dragged object's collider.
    rt::GameObject* moved = row.movesNet ? m->Net.need() : &collider.gameObject();
    if (!moved) return;
    const Carried carried{&collider};
    // The row's step starts only when the move has ended, after row.seconds, and is skipped if the
    // instance or record has gone by then.
    stage.chain()
        .localMove(*moved, row.end, row.seconds)
        .call(stage.then([carried, then = row.then](const FruitStage& s) { then(s, carried); }))
        .start();
}

void StrawberryWashing::WashDone() {
    if (Washingmanager* m = record()) washing_steps::washDone(FruitStage(*this, *m));
}

void StrawberryWashing::CutDone() {
    if (Washingmanager* m = record()) cutting_steps::cutDone(FruitStage(*this, *m));
}

// `change` is a plain function pointer, so the handlers below can pass only lambdas that capture
// nothing. The button is hidden before the scene change is requested.
void StrawberryWashing::endScene(void (*change)(rt::Runtime&)) {
    stage_sound::play("play");
    if (Washingmanager* m = record()) m->CreamDoneBtn.setActive(false);
    change(runtime());
}

void StrawberryWashing::CreamDone() {
    endScene([](rt::Runtime& game) { shell::loadDirect(game, scene::Mango); });
}
void StrawberryWashing::MangoDone() {
    endScene([](rt::Runtime& game) { shell::loadDirect(game, scene::Grape); });
}
void StrawberryWashing::GrapeDone() {
    endScene([](rt::Runtime& game) { shell::routeTo(game, scene::Selection); });
}
