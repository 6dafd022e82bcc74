/*
 * Gives builders the runtime's world without their including the runtime's header.
 */
#include "scenes/SceneWorld.h"

#include "runtime/Runtime.h"

namespace scenes {

rt::World& worldOf(rt::Runtime& rt) {
    return rt.world();
}

}  // namespace scenes
