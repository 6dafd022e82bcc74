#pragma once
// The fruit-processing scenes (5, 6, 7): washing, cutting and cream. An instance sits on every
// receiver of the scene ("Trolley" and "container" in the washing panel, "Wash Container" in
// the cutting panel, "Container" in the cream panel); which receiver it serves follows from
// its object's name. All instances of a scene share one Washingmanager record.
//
// A held object touching a receiver is taken over by the contact table; each accepted contact
// starts a chain of tweens, every step starting the next from its completion. The colliders
// are the gates: a receiver's collider is off until its step is due and goes off when it takes
// its object.
#include <cstddef>
#include <functional>

#include "runtime/BoxCollider2D.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "stages/ingredients/Washingmanager.h"

class StrawberryWashing : public rt::Component {
public:
    rt::Handle<Washingmanager> manager;

    // Button handlers.
    void WashDone();   // wash-done button: washing panel to cutting panel
    void CutDone();    // cutting-done button: cutting panel to cream panel
    void CreamDone();  // cream-done, strawberry scene: on to the mango scene
    void MangoDone();  // cream-done, mango scene: on to the grape scene
    void GrapeDone();  // cream-done, grape scene: through the loading screen to the selection

    // One accepted contact: the dragged object's collider (and through it the object).
    struct Carried {
        rt::Handle<rt::BoxCollider2D> collider;
        rt::GameObject* object() const;
    };

protected:
    void start() override;
    void onTriggerEnter2D(rt::BoxCollider2D& other) override;

private:
    using Step = std::function<void(StrawberryWashing&)>;
    // A completion action that runs `next` on this instance if it still exists.
    std::function<void()> then(Step next);
    Washingmanager* record();
    void accept(rt::BoxCollider2D& collider, std::size_t row);
    // Fills the wipe over `seconds`, swaps the panels under it, empties it, then `next`.
    void panelTransition(float seconds, const rt::Handle<rt::GameObject>& from,
                         const rt::Handle<rt::GameObject>& to, Step next);

    // Washing panel.
    void netOnTrolley(const Carried& carried);
    void washJump(std::size_t piece, const Carried& carried);
    void washingJumpsDone(const Carried& carried);
    void netInContainer(const Carried& carried);
    void soakJump(std::size_t piece, const Carried& carried);
    void soakingJumpsDone(const Carried& carried);
    void basketArrives();

    // Cutting and cream panels.
    void basketSteps(const Carried& carried);
    void cutterJump(std::size_t piece);
    void cutterJumpsDone();
    void cuttingStep();
    void pureeStep(std::size_t piece);
    void milkArrives();
    void milkSteps(const Carried& carried);
    void essenceArrives();
    void essenceSteps(const Carried& carried);
    void endScene(void (*change)());

    friend struct ContactRows;
};
