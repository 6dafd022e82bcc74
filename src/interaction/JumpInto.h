#pragma once
// Pieces that jump from where they were cut into a bowl: Jump() waits `delay`, moves this
// object onto `into` over `seconds`, then hides it and shows `into` (the pieces lying in the
// bowl) in its place. Without `into` it stays where it is.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class JumpInto : public rt::Component {
public:
    rt::Handle<rt::GameObject> into;
    float delay = 0.15f;
    float seconds = 0.35f;

    void Jump();
};
