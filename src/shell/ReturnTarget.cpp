/*
 * Presets the loading screen's next destination when its scene starts.
 */
#include "shell/ReturnTarget.h"

#include "runtime/Runtime.h"

void ReturnTarget::start() {
    runtime().sceneRouting().sceneInd = buildIndex;
}
