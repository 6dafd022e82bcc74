/*
 * Activates the linked object on enabling, unless it is already active.
 */
#include "minigames/AlsoShown.h"

void AlsoShown::onEnable() {
    if (rt::GameObject* o = also.get(); o && !o->activeSelf()) o->setActive(true);
}
