#pragma once
// The fruit-processing scenes (5, 6, 7): washing, cutting and cream. An instance sits on every
// receiver of the scene ("Trolley" and "container" in the washing panel, "Wash Container" in
// the cutting panel, "Container" in the cream panel); which receiver it serves follows from
// its object's name. All instances of a scene share one Washingmanager record.
//
// A held object touching a receiver is taken over by the contact table (ContactTable.h); each
// accepted contact starts a chain of steps (WashingSteps.h, CuttingSteps.h, CreamSteps.h). The
// colliders are the gates: a receiver's collider is off until its step is due and goes off
// when it takes its object.
#include <cstddef>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/Handle.h"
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

    // The shared record; a missing one is logged.
    Washingmanager* record();

protected:
    void start() override;
    void onTriggerEnter2D(rt::BoxCollider2D& other) override;

private:
    void accept(rt::BoxCollider2D& collider, std::size_t row);
    void endScene(void (*change)(rt::Runtime&));
};
