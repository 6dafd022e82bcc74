#pragma once
// A thing cut by a swipe (a knife's stroke across a tomato, a grater's rub on the cheese):
// press on its collider and move the finger `distance` world units in any direction. Each
// stroke shows its next look (looks[k] after k strokes, looks[0] at start), plays `onSwipe`
// and tells the task that touch `firstTouch + k - 1` is done; after `swipes` strokes it takes
// no more, and `conceal` gives way to `reveal`. A tap (no stroke) changes nothing.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "minigames/CookingTask.h"

class SwipeSpot : public rt::Component {
public:
    bool takesAFinger() const override { return true; }
    using Object = rt::Handle<rt::GameObject>;

    rt::Handle<CookingTask> task;
    int firstTouch = 0;
    int swipes = 1;
    float distance = 1.2f;  // world units of one stroke
    std::vector<Object> looks;
    Object reveal;
    Object conceal;
    std::function<void()> onSwipe;

    int swipesTaken() const { return taken_; }

protected:
    void onPointerDown(const rt::PointerEvent& event) override;
    void onPointerDrag(const rt::PointerEvent& event) override;
    void onPointerUp(const rt::PointerEvent& event) override;

private:
    bool down_ = false;
    rt::Vec3 strokeStart_{};
    int taken_ = 0;
};
