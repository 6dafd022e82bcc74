#include "interaction/CarryToDrop.h"

#include "runtime/Camera.h"
#include "runtime/GameObject.h"
#include "runtime/Runtime.h"

rt::Vec3 CarryToDrop::pointerWorld() const {
    const rt::Vec2 screen = world().input().pointerPosition();
    if (const rt::Camera* cam = rt::Camera::main())
        return cam->screenToWorldPoint({screen.x, screen.y, 0});
    return runtime().screenToWorld(screen);
}

void CarryToDrop::onPointerDown() {
    if (!ready || carried_) return;
    carried_ = true;
    home_ = transform().localPosition();
    offset_ = transform().position() - pointerWorld();
    transform().setAsLastSibling();  // above the rest of the tray while carried
}

void CarryToDrop::onPointerDrag() {
    if (!carried_) return;
    const rt::Vec3 p = pointerWorld() + offset_;
    transform().setPosition({p.x, p.y, transform().position().z});
}

void CarryToDrop::onPointerUp() {
    if (!carried_) return;
    carried_ = false;
    const rt::Vec3 at = transform().position();
    transform().setLocalPosition(home_);
    if (onDrop) onDrop(at);
}
