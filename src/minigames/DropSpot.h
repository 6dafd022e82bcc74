#pragma once
// Where a carried thing goes in a kitchen step: when the thing named `accepts` is carried onto
// this object's collider, the spot takes it over (the release then does nothing), glides it to
// `landing` (or onto the spot), plays its sound, hides it unless `keepItem`, swaps `conceal`
// for `reveal`, and tells its task the touch is done. Several spots on one object each take
// their own thing.
#include <functional>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "minigames/CookingTask.h"

class DropSpot : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

    std::string accepts;  // the carried object's name
    rt::Handle<CookingTask> task;
    int touch = 0;
    Object landing;  // where the thing settles; empty: the spot itself
    bool keepItem = true;
    Object reveal;                 // shown once the thing has settled
    Object conceal;                // hidden then
    std::function<void()> onDrop;  // as the thing is taken (its sound, an effect)

    static constexpr float kSettleSeconds = 0.35f;

protected:
    void onTriggerEnter2D(rt::BoxCollider2D& other) override;
};
