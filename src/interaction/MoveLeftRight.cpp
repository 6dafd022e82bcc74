/*
 * Moves a prop each frame by its speed times the frame time and mirrors it at each bound. The
 * direction is held in three places that have to agree: `left`, `right` and the sign of the local
 * x scale, which is written from `tempScale`. The handlers only change flags, speed, scale or
 * sound, and update() acts on the result in its next run. Delayed calls end the horn and the speed
 * boost.
 */
#include "interaction/MoveLeftRight.h"

#include "engine/Ref.h"
#include "runtime/Runtime.h"

namespace {
constexpr float kTyreStepDegrees = 5;  // per frame, not scaled by frame time
constexpr float kHornSeconds = 5;
constexpr float kBoostSeconds = 5;
constexpr float kBoost = 200;
}  // namespace

MoveLeftRight::MoveLeftRight() {
    // invoke() and cancelInvoke() refer to these operations by name, so the strings must stay the
    // same in both places.
    registerOperation("PlayCarHorn", [this] { PlayCarHorn(); });
    registerOperation("SetDefaultValue", [this] { SetDefaultValue(); });
}

void MoveLeftRight::start() {
    if (runtime().activeSceneName() == "2.Selection") StartCar();
    // The base for every boost: 300 becomes 500 on a tap and is still 500 after a second one.
    _clickedSpeed = MovingSpeed;
}

void MoveLeftRight::setScaleX(float x) {
    rt::Vec3 s = transform().localScale();
    s.x = x;
    transform().setLocalScale(s);
}

void MoveLeftRight::update() {
    if (!isStart) return;
    for (const auto* tyre : {&tyre1, &tyre2})
        if (rt::GameObject* t = tyre->get()) {
            rt::Vec3 e = t->transform().localEulerAngles();
            e.z += kTyreStepDegrees;
            t->transform().setLocalEulerAngles(e);
        }
    const float step = MovingSpeed * time().deltaTime;
    // The prop moves while strictly inside the bound and turns on the first frame at or
    // beyond it; it is never clamped back.
    if (left) {
        rt::Vec3 p = transform().localPosition();
        if (transform().localScale().x > 0 && p.x > Left_X_Pos) {
            p.x -= step;
            transform().setLocalPosition(p);
        } else {
            tempScale = -tempScale;
            left = false;
            // The block below then runs in this same frame. With Left_X_Pos 0, speed 300 and a
            // 0.02 s frame, a prop at 4 steps to -2; the next frame turns it and takes it back to
            // 4.
            right = true;
            setScaleX(tempScale);
        }
    }
    if (right) {
        rt::Vec3 p = transform().localPosition();
        if (transform().localScale().x < 0 && p.x < Right_X_Pos) {
            p.x += step;
            transform().setLocalPosition(p);
        } else {
            tempScale = -tempScale;
            left = true;
            right = false;
            setScaleX(tempScale);
        }
    }
}

void MoveLeftRight::StartCar() {
    isStart = !isStart;
    if (rt::ParticleSystem* smoke = Smoke.get()) {
        if (isStart)
            smoke->play();
        else
            smoke->stop();
    }
}

void MoveLeftRight::PlayCarHorn() {
    const bool wasOn = playhorn;
    playhorn = !playhorn;
    if (wasOn) {
        // Without this, the pending call would start the horn again after an early stop.
        cancelInvoke("PlayCarHorn");
        if (auto* horn = rt::need(carHorn, "MoveLeftRight.carHorn")) horn->stop();
    } else {
        if (auto* horn = rt::need(carHorn, "MoveLeftRight.carHorn")) horn->play();
        // The delayed call enters this same method, finds `playhorn` set and stops the horn.
        invoke("PlayCarHorn", kHornSeconds);
    }
}

void MoveLeftRight::PlayCrabSound() {
    const bool wasOn = playhorn;
    playhorn = !playhorn;
    auto* sound = rt::need(carHorn, "MoveLeftRight.carHorn");
    if (!sound) return;
    if (wasOn)
        sound->stop();
    else
        sound->play();
}

void MoveLeftRight::AquraimClicked() {
    MovingSpeed = _clickedSpeed + kBoost;
    // A new tap restarts the boost's time; the earlier call would otherwise cut it short.
    cancelInvoke("SetDefaultValue");
    invoke("SetDefaultValue", kBoostSeconds);
}

void MoveLeftRight::SetDefaultValue() {
    MovingSpeed = _clickedSpeed;
}

void MoveLeftRight::ChangeDirection() {
    const bool wasLeft = left;
    right = wasLeft;
    left = !wasLeft;
    // The scale has to flip with the flags, because update() takes a scale of the wrong sign for a
    // reached bound and would turn the prop again.
    tempScale = -tempScale;
    setScaleX(tempScale);
}
