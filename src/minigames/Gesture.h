#pragma once
// What the kitchen's gesture spots (stir, hold, swipe, flick, pour, feed) share: whether a
// touch of a step may start (every earlier touch of its task done, so a spoon stirs only once
// the bowl has something in it). Where the finger is in the world comes with each pointer
// event (PointerEvent.h).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "minigames/CookingTask.h"

namespace gesture {

// True when `task` is gone (nothing to wait for) or touches 0 .. touch-1 are done.
bool earlierDone(const rt::Handle<CookingTask>& task, int touch);
// Shows `reveal` and hides `conceal` (either may be empty).
void swap(const rt::Handle<rt::GameObject>& conceal, const rt::Handle<rt::GameObject>& reveal);

}  // namespace gesture
