#pragma once
// A press, a drag step or a release, as the pointer hooks of a component receive it
// (Component::onPointerDown, onPointerDrag, onPointerUp). The runtime makes it once, in its
// input pass, for the object that took the press:
// - `screen` is the pointer on the picture, in pixels (what Input::pointerPosition reads): a
//   point in the letterbox bars or beyond the window counts at the picture's nearest edge;
// - `world` is that point in the scene, through the camera the runtime found the target with
//   (the main camera; the runtime's own 1500 x 1000 view when the scene has none), z = 0.
//   Inside the picture it is the very point the press was hit-tested at; on the edge the hit
//   test looks half a pixel further in.
// Presses of a mouse, a finger (one plays at a time: Fingers.h) and the keys (KeyboardFocus.h:
// at the focused thing's middle, carried a step per arrow) all come the same way, so a hook
// never reads the pointer again or converts it itself.
#include "engine/Math.h"

namespace rt {

struct PointerEvent {
    enum class Phase { Down, Drag, Up };
    Phase phase = Phase::Down;
    Vec2 screen{};
    Vec3 world{};
};

}  // namespace rt
