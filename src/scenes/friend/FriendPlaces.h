#pragma once
// Where the friend stands in each play scene: one table for every scene, so a scene builder
// needs no line of its own. Each place is clear of everything the child presses at the
// scene's start (a test holds this) and stands on the scene's floor or counter.
#include "runtime/Runtime.h"

namespace scenes::kit {

// Places the friend for the scene being built (Runtime::activeSceneIndex), where the scene
// has a place (its builder may place it itself), and adds the scene's hello and idle nudge
// (IdleNudge.h).
void placeSceneFriend(rt::Runtime& rt);

}  // namespace scenes::kit
