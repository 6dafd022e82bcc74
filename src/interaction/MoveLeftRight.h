#pragma once
// Drives a prop back and forth along its local x between two turning points, mirroring it at
// every turn (a positive local x scale goes with moving left, a negative one with moving
// right): a vehicle with turning wheels, exhaust smoke and a horn, or a simple prop such as a
// fruit piece. Tap handlers speed it up for a while or turn it round. In the scene named
// "2.Selection" it starts running by itself; elsewhere StartCar starts it, or scene data sets
// isStart and a stage switches the component on. A switched-off component does not move.
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"

class MoveLeftRight : public rt::Component {
public:
    float Left_X_Pos = 0;     // left turning point, local x
    float Right_X_Pos = 0;    // right turning point, local x
    float tempScale = 1;      // the prop's local x scale; negated at every turn
    float MovingSpeed = 300;  // local units per second
    rt::Handle<rt::GameObject> tyre1;
    rt::Handle<rt::GameObject> tyre2;
    rt::Handle<rt::ParticleSystem> Smoke;
    bool left = true;
    bool right = false;
    bool isStart = false;
    rt::Handle<rt::AudioSource> carHorn;

    MoveLeftRight();

    // Button and tap handlers.
    void StartCar();
    void PlayCarHorn();
    void PlayCrabSound();
    void AquraimClicked();
    void ChangeDirection();
    // Delayed call: the end of a speed boost.
    void SetDefaultValue();

    float baseSpeed() const { return _clickedSpeed; }

protected:
    void start() override;
    void update() override;

private:
    void setScaleX(float x);

    float _clickedSpeed = 0;
    bool playhorn = false;  // shared by PlayCarHorn and PlayCrabSound
};
