#pragma once
// Makes an object pick-up-able: press on it, carry it under the finger, let go. On release it
// goes back to where it was picked up (gliding in 0.5 s with isTranslate, else at once) unless
// a stage took it over first by clearing isColide. Every pointer event is ignored while the
// scene's settings panel is open.
#include <cstdint>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "interaction/Callbacks.h"

class SettingController;

// Fields are scene data or set by the component itself; nothing is set at construction, so an
// unset flag is false and an unset reference is empty.
class Drag : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    rt::Vec3 originalScale{};        // local scale at scene start: the size while carried
    rt::Vec3 originalPosition{};     // world position at the press: where a release returns to
    bool isColide = false;           // true while the object is being carried
    bool isTranslate = false;        // release: glide back in 0.5 s instead of jumping back
    bool isAssembling = false;       // with isTranslate: also scale back to assemblingScale
    float assemblingScale = 0;       // local x scale just before the press
    bool isAnimate = false;          // the object's animator runs only while carried
    bool showIndicator = false;      // ind's colour: opaque on press, transparent on release
    rt::Handle<rt::GameObject> ind;  // shown only while the object is not carried
    rt::Handle<rt::ParticleSystem> particlesOnTap;   // plays while carried
    rt::Handle<rt::AudioSource> audioOnInteraction;  // plays while carried, fades out on release

    // Raised at the end of a press, of each drag step and of a release.
    Callbacks ActionDownEvent;
    Callbacks ActionMoveEvent;
    Callbacks ActionUpEvent;

protected:
    void start() override;
    void update() override;
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerDrag(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    // Whether the scene's settings panel is open. Its controller is looked up once per scene
    // (on the first pointer event after a load) and held by handle; gone or inactive, it
    // reads as absent: not paused.
    bool gamePaused();
    void finishRelease();
    void setIndicatorColor(rt::Color color);

    rt::Vec3 offset{};  // from the finger to the object's position, world units
    rt::Handle<SettingController> settings_;
    std::uint64_t settingsSceneLoad_ = 0;  // the scene load it was looked up in
    bool settingsLookedUp_ = false;
    bool missingSettingsLogged_ = false;
};
