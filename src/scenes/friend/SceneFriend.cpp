#include "scenes/friend/SceneFriend.h"

#include "runtime/Runtime.h"
#include "scenes/friend/IdleNudge.h"

namespace scenes::kit {

void addSceneFriend(rt::Runtime& rt, const std::optional<FriendDef>& at) {
    rt.createObject("IdleNudge").addComponent<IdleNudge>();
    if (at) friendChar(rt, *at);
}

}  // namespace scenes::kit
