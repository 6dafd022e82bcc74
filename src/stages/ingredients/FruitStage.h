#pragma once
// What every step of a fruit-processing scene works with: the StrawberryWashing instance that
// runs it and the Washingmanager record that all instances of the scene share. The record's
// fields are named references: a missing one is one log line naming the field ("missing
// reference: Washingmanager.<field>"), and the step that needs it is skipped.
//
// The steps are chains (rt::Sequence) owned by the instance's object: a chain ends when that
// object goes. A call step checks the instance and the record once, when it runs.
#include <cstddef>
#include <functional>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "stages/ingredients/Washingmanager.h"

class StrawberryWashing;

class FruitStage {
public:
    using Object = rt::Handle<rt::GameObject>;

    FruitStage(StrawberryWashing& owner, Washingmanager& record) : owner_(owner), record_(record) {}

    StrawberryWashing& owner() const { return owner_; }
    Washingmanager& record() const { return record_; }
    // A new chain on the instance's object.
    rt::Sequence chain() const;
    // A call step: runs `action` with the stage while the instance and its record exist.
    std::function<void()> then(std::function<void(const FruitStage&)> action) const;

    // A prop of the record slides in along local X to `x` over a second; then it can be
    // dragged: its Drag and collider go on and its hint shows. Nothing when it is missing.
    using Field = Washingmanager::Ref Washingmanager::*;
    void slideIn(rt::Sequence& chain, Field prop, float x, Field hint) const;
    // The wipe between two panels: the record's CutScene image fills over `seconds`, the
    // panels swap under the full wipe, and it empties over `seconds` again. Without the wipe
    // the panels swap at once.
    void panelTransition(rt::Sequence& chain, float seconds, const Object& from,
                         const Object& to) const;

private:
    StrawberryWashing& owner_;
    Washingmanager& record_;
};

// One accepted contact: the dragged object's collider (and through it the object).
struct Carried {
    rt::Handle<rt::BoxCollider2D> collider;
    rt::GameObject* object() const {
        rt::BoxCollider2D* c = collider.get();
        return c ? &c->gameObject() : nullptr;
    }
};

namespace fruit_stage {

constexpr std::size_t kPieces = 8;

// Sets the sorting order of the object's own canvas; a missing canvas is logged.
void setCanvasOrder(rt::GameObject& object, int order);
// Re-parents every piece under `parent`, keeping its world position, as its first child.
void gatherFirst(const Washingmanager::Refs& pieces, rt::GameObject& parent);
// Piece k of a list of the record, or null (logged) when the list is short or the piece gone.
rt::GameObject* piece(const Washingmanager::Refs& list, std::size_t k);

}  // namespace fruit_stage
