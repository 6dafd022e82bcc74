/*
 * Adds the idle nudge on every call, and the friend only when a place is passed in.
 */
#include "scenes/friend/SceneFriend.h"

#include "engine/World.h"
#include "scenes/SceneWorld.h"
#include "scenes/friend/IdleNudge.h"

namespace scenes::kit {

void addSceneFriend(rt::Runtime& rt, const std::optional<FriendDef>& at) {
    worldOf(rt).createObject("IdleNudge").addComponent<IdleNudge>();
    if (at) friendChar(rt, *at);
}

}  // namespace scenes::kit
