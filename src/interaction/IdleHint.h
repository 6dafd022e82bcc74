#pragma once
// A hint a scene can play again for a child who waits: a hint hand, the memory match's
// wiggling card. The scene's idle nudge (scenes/friend/IdleNudge.h) asks which hint the child
// could act on now, plays it after a while without a touch, and has the friend point at it.
#include "engine/Component.h"
#include "engine/Math.h"

class IdleHint : public rt::Component {
public:
    // The child could act on what this hint shows, now.
    virtual bool ready() const = 0;
    // Plays the hint again from its beginning, a little bigger, for a child who waits.
    virtual void nudge() = 0;
    // Whether a nudge is still playing.
    virtual bool nudging() const = 0;
    // World point of what the hint is about (the thing to take or to press): where the friend
    // points.
    virtual rt::Vec3 pointAt() const = 0;
};
