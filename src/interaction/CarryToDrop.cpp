/*
 * Moves the thing by the offset taken at the press, and ignores drags and releases that no
 * accepted press began.
 */
#include "interaction/CarryToDrop.h"

#include "engine/GameObject.h"

void CarryToDrop::onPointerDown(const rt::PointerEvent& event) {
    if (!ready || carried_) return;
    carried_ = true;
    home_ = transform().localPosition();
    offset_ = transform().position() - event.world;
    transform().setAsLastSibling();  // above the rest of the tray while carried
}

void CarryToDrop::onPointerDrag(const rt::PointerEvent& event) {
    if (!carried_) return;
    const rt::Vec3 p = event.world + offset_;
    transform().setPosition({p.x, p.y, transform().position().z});
}

void CarryToDrop::onPointerUp(const rt::PointerEvent& /*event*/) {
    if (!carried_) return;
    carried_ = false;
    // Read before the thing goes home, so onDrop gets the drop point and runs with the carry
    // already ended.
    const rt::Vec3 at = transform().position();
    transform().setLocalPosition(home_);
    if (onDrop) onDrop(at);
}
