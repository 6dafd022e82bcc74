#pragma once
// The friend's mouth, fed the dish the child made: carry the dish (its Drag) to this object's
// collider and a bite is taken. The spot takes the dish from the finger, shows its next look
// (looks[k] after k bites, looks[0] at start: the bites show as bites out of it), plays
// `onBite` (the friend chews), and glides it back to where it was picked up for the next one;
// touch `firstTouch + k - 1` of the task is done. After `bites` bites the dish is gone (a clean
// plate) and takes no more fingers.
#include <functional>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "minigames/CookingTask.h"

class FeedSpot : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

    std::string accepts;  // the dish's object name
    rt::Handle<CookingTask> task;
    int firstTouch = 0;
    int bites = 3;
    std::vector<Object> looks;
    std::function<void()> onBite;

    int bitesTaken() const { return taken_; }

    static constexpr float kBackSeconds = 0.45f;

protected:
    void onTriggerEnter2D(rt::BoxCollider2D& other) override;

private:
    int taken_ = 0;
};
