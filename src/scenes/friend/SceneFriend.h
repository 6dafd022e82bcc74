#pragma once
// What every play scene has: the idle nudge that wakes a child who waits (IdleNudge.h) and the
// friend, where the scene's builder says it stands. Each place is clear of everything the
// child presses at the scene's start (a test holds this) and stands on the scene's floor or
// counter.
#include <optional>

#include "scenes/friend/Friend.h"

namespace rt {
class Runtime;
}  // namespace rt

namespace scenes::kit {

// Adds the scene's idle nudge, then the friend at `at`; none: the builder places the friend
// itself (with a pose or a parent of its own).
void addSceneFriend(rt::Runtime& rt, const std::optional<FriendDef>& at);

}  // namespace scenes::kit
