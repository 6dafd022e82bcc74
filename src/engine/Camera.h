#pragma once
// An orthographic camera at its object's position. It shows 2 * orthographicSize scene units
// of height and aspect times that of width. Screen coordinates are pixels of the game's screen
// with (0, 0) at the top left and y growing downwards.
#include "engine/Copyable.h"
#include "engine/Math.h"

namespace rt {

class Camera : public Copyable<Camera> {
public:
    float orthographicSize = 500;
    float aspect = 1.5f;
    bool isMain = true;
    Color background = Color::rgb(0xfff4e6);

    // The screen point at depth screen.z (ignored in 2D) as a world point with z = 0.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The scene's main camera is the runtime's to say: Runtime::mainCamera().

    // A copied camera never takes over as the main one.
    std::unique_ptr<Component> clone() const override;
};

}  // namespace rt
