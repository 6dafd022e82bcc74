#pragma once
// Screen fitting: on scene start a camera is given the fixed aspect 1.5 (3:2), so the scene is
// projected the same on every screen, stretched on screens of another shape.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace shell {
constexpr float kForcedAspect = 1.5f;
}

// Fits the scene's main camera.
class AspectRatio : public rt::Component {
protected:
    void start() override;
};

// Fits the camera set in `cam`.
class AspectRatioMiniGame : public rt::Component {
public:
    rt::Handle<rt::Camera> cam;

protected:
    void start() override;
};
