/*
 * Starts one local rotation of the object for each call.
 */
#include "interaction/KnobTurner.h"

#include "engine/Sequence.h"

void KnobTurner::Turn() {
    rt::Sequence(gameObject()).localRotate(gameObject(), turn, seconds).start();
}
