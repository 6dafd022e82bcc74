#pragma once
// A thing a child carries from a tray and lets go of somewhere: press on it, it follows the
// finger; let go, and `onDrop` is asked with the world point where it was let go (the thing's
// own middle, as the child sees it). Whatever the answer, the thing is back in its place on
// the tray at once, ready to be carried again: what the drop made (a scoop, a topping) is the
// scene's to show. Needs a collider on its object; presses are ignored while `ready` is false.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

class CarryToDrop : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    std::function<void(rt::Vec3 world)> onDrop;
    bool ready = true;

    // Whether the thing is being carried now.
    bool carried() const { return carried_; }

protected:
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerDrag(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    bool carried_ = false;
    rt::Vec3 home_{};    // local position on the tray
    rt::Vec3 offset_{};  // from the finger to the thing's middle, world units
};
