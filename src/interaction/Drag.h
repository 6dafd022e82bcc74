#pragma once
// Makes an object pick-up-able: press on it, carry it under the finger, let go. On release it
// goes back to where it was picked up (gliding in 0.5 s with isTranslate, else at once) unless
// a stage took it over first by clearing isColide. Every pointer event is ignored while the
// scene's settings panel is open.
#include "interaction/Callbacks.h"
#include "runtime/AudioSource.h"
#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Handle.h"
#include "runtime/Math.h"
#include "runtime/ParticleSystem.h"

class Drag : public rt::Component {
public:
    rt::Vec3 originalScale{1, 1, 1};
    rt::Vec3 originalPosition{};
    bool isColide = false;  // true while the object is being carried
    bool isTranslate = false;
    bool isAssembling = false;
    float assemblingScale = 0;
    bool isAnimate = false;
    bool showIndicator = false;
    rt::Handle<rt::GameObject> ind;
    rt::Handle<rt::ParticleSystem> particlesOnTap;
    rt::Handle<rt::AudioSource> audioOnInteraction;

    Callbacks ActionDownEvent;
    Callbacks ActionMoveEvent;
    Callbacks ActionUpEvent;

protected:
    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    bool gamePaused();
    rt::Vec3 pointerWorld() const;
    void finishRelease();
    void setIndicatorColor(rt::Color color);

    rt::Vec3 screenPoint{};  // depth for the screen-to-world conversion: always 0
    rt::Vec3 offset{};
    bool missingSettingsLogged_ = false;
};
