#pragma once
// The selection's paging arrows as a child sees them: an arrow that leads nowhere (back on the
// first page, on from the last) is not drawn and takes no press, so every arrow on screen is a
// way to page, in full colour once its slide has ended. Locking the buttons stays the
// selection's own; this only shows or hides their pictures, from the page in view.
#include <memory>

#include "engine/Copyable.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "stages/desserts/Selection.h"

class PagingArrows : public rt::Copyable<PagingArrows> {
public:
    rt::Handle<Selection> selection;
    rt::Handle<rt::GameObject> next;  // the buttons' objects, each with its UI image
    rt::Handle<rt::GameObject> previous;

protected:
    void update() override;
};
