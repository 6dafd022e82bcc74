/*
 * The angle is a target, not an increment, so repeated turns end alike.
 */
#include "interaction/KnobTurner.h"

#include "runtime/Sequence.h"

void KnobTurner::Turn() {
    rt::Sequence(gameObject()).localRotate(gameObject(), turn, seconds).start();
}
