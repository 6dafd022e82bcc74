#pragma once
// A bottle (or jar, or bag) poured by holding it over a pan or a bowl: carry it (its Drag) and
// keep it above `over`'s collider. While it is there it tips over towards the pan, its
// `stream` shows and `fill` grows from nothing to its full size; away from there it stands up
// again and waits. After `seconds` of pouring in all, the spot takes the bottle from the finger
// (the release does nothing), it stands up and glides back to where it was picked up, and
// touch `touch` of the task is done. `onPour` plays each time the pouring starts.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "minigames/CookingTask.h"

class PourSpot : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

    rt::Handle<CookingTask> task;
    int touch = 0;
    Object over;           // what is poured into: its collider, its top
    float height = 3.0f;   // world units above `over`'s centre that still pour
    float seconds = 1.0f;  // of pouring
    float tilt = 100;      // degrees the bottle tips while it pours
    Object stream;         // a child, shown while pouring, hanging straight down from the spout
    rt::Vec3 spout{0, 100, 0};  // local: the mouth of the bottle
    Object fill;                // grows in `over` as it is poured
    std::function<void()> onPour;

    float poured() const { return poured_; }
    bool done() const { return done_; }

protected:
    void awake() override;
    void update() override;

private:
    bool aboveTarget() const;
    void finish();

    bool pouring_ = false;
    bool done_ = false;
    float poured_ = 0;
    float restTurn_ = 0;
    rt::Vec3 fillScale_{1, 1, 1};
};
