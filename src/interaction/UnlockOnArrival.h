#pragma once
// Keeps a button locked until a thing has arrived where it is going: the selection's Next
// waits for the first page to stand in the middle, so a press cannot send a page away while
// it is still sliding in. Watches the thing's world position every frame; once it is at
// `arriveAt` (within a hair) the button becomes interactable and the watch ends. It never
// locks anything itself: the button's starting state is the scene's.
#include "engine/Button.h"
#include "engine/Copyable.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class UnlockOnArrival : public rt::Copyable<UnlockOnArrival> {
public:
    rt::Handle<rt::Button> button;
    rt::Handle<rt::GameObject> watched;
    rt::Vec3 arriveAt{};  // world units

protected:
    void update() override;
};
