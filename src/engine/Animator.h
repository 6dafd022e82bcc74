#pragma once
// Plays a simple looping motion of its object's picture while enabled. The motion is drawn as
// an offset on top of the transform, so it never fights the object's tweens.
#include "engine/Copyable.h"
#include "engine/Math.h"

namespace rt {

// Fall: the picture drops `reach` units below its object, speeding up as it goes, in 1/speed
// seconds, and stays there (a topping poured from above).
enum class Motion { None, Spin, Bob, Pulse, Wiggle, Pour, Fall };

// How far a motion has played: a copy plays its own from the start.
struct AnimatorPlay {
    float playTime_ = 0;
};

class Animator : public Copyable<Animator>, private FreshOnCopy<AnimatorPlay> {
public:
    Motion motion = Motion::Wiggle;
    float speed = 1;  // cycles per second
    float reach = 0;  // Fall: how far the picture drops, in the object's own units

    // Seconds of scaled time the animator has been playing since it was last enabled.
    float playTime() const { return playTime_; }
    // Drawing offset of the current moment: extra rotation (degrees), scale factor, y shift
    // (in the object's own units: scaled by its lossy scale, like its picture).
    struct Pose {
        float rotation = 0, scale = 1, lift = 0;
    };
    Pose pose() const;

protected:
    void onEnable() override { playTime_ = 0; }
    void update() override;
};

}  // namespace rt
