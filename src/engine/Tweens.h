#pragma once
// Tweens: a property of a target runs from its value at the tween's start to an end value
// over a duration, with easing, delay, loops and a completion action.
//
// Contract:
// - A tween starts counting at the first tween pass after it was created; its start value is
//   read when its delay has run out. Scaled time unless realTime() is asked for.
// - The end value is written exactly at the end, however the time is split into frames, and
//   the completion runs exactly once, in the frame the end is reached (also for a zero
//   duration, and when one frame jumps far past the end). World-space tweens step after the
//   others in each pass, parents before children, so a parent's tween cannot carry a child
//   off its world end value. Completions of one pass run after every tween has stepped, in
//   the order the tweens ended.
// - A handle kept past its runtime, or after its tween ended, reaches nothing.
// - A tween whose target is destroyed stops silently, without its completion. kill() stops
//   tweens without completing them.
// - Completions may start tweens (they begin in the next pass), kill tweens, destroy objects
//   or load a scene: the list being walked is never changed under the walk.
// - Infinite loops never complete.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace rt {

class GameObject;
class Image;
class SpriteRenderer;
class Text;
class AudioSource;

enum class TweenProperty : std::uint8_t {
    Position,
    LocalPosition,
    Rotation,
    LocalRotation,
    LocalScale,
    LocalJump,
    ImageFill,
    ImageAlpha,
    SpriteAlpha,
    TextAlpha,
    Volume,
};

enum class LoopType : std::uint8_t { None, Loop, PingPong };

// Which facility started a tween: kills of one never touch the other's tweens.
enum class TweenFacility : std::uint8_t { Action, Named };

namespace axis {
constexpr std::uint8_t X = 1, Y = 2, Z = 4, All = 7;
}

class Tweens;

// Refers to one tween; the setters tune it right after creation.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweens* owner, std::uint64_t id) : owner_(owner), id_(id) {}

    TweenHandle& ease(Ease curve);
    TweenHandle& delay(float seconds);
    TweenHandle& onComplete(std::function<void()> action);
    // count < 0 loops for ever.
    TweenHandle& loops(int count, LoopType type = LoopType::Loop);
    TweenHandle& realTime();
    bool running() const;
    void kill();
    std::uint64_t id() const { return id_; }

private:
    Tweens* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    struct Setup {
        EntityRef target;
        TweenProperty property = TweenProperty::Position;
        std::uint8_t axes = axis::All;
        Vec3 to{};
        float duration = 0;
        float jumpHeight = 0;
        int jumps = 1;
        TweenFacility facility = TweenFacility::Action;
        // Named facility "from" tweens: the target jumps to `to` now and runs back.
        bool runBackFromEnd = false;
    };

    TweenHandle start(const Setup& setup);
    // Stops every tween of the target (without completions); returns how many.
    int kill(EntityRef target, TweenFacility facility = TweenFacility::Action);
    int runningCount() const;
    int runningCountFor(EntityRef target) const;
    int runningCountFor(EntityRef target, TweenFacility facility) const;
    // Whether a tween the player set off (PlayerCause.h) is still running on a live target.
    bool playerStartedRunning() const;

    void advance(float scaledSeconds, float realSeconds);
    void clear();
    void reserve(std::size_t n);

private:
    friend class TweenHandle;
    struct Record {
        Setup setup;
        std::uint64_t id = 0;
        Vec3 from{};
        float delay = 0;
        Ease curve = Ease::OutQuad;
        LoopType loopType = LoopType::None;
        int loops = 1;
        bool realTime = false;
        bool started = false;
        bool done = false;
        bool byPlayer = false;  // started from code the player set off
        double elapsed = 0;
        std::function<void()> onComplete;
    };
    struct Ending {
        double at;          // when in this frame the tween ended: 0 its start, 1 its end
        std::size_t index;  // into active_
    };
    Record* find(std::uint64_t id);
    // The record of a handle, while both the tween list that made it and the tween exist.
    static Record* find(Tweens* owner, std::uint64_t id);
    bool step(Record& record, float scaled, float real);  // true when finished this pass
    void apply(Record& record, float t);

    std::vector<Record> active_;
    std::vector<Record> incoming_;
    struct Deferred {
        std::size_t depth;  // of the target in the hierarchy
        std::size_t index;  // into active_
    };
    std::vector<Ending> endings_;  // kept between passes so completing allocates nothing
    std::vector<Deferred> worldSpace_;
    bool walking_ = false;
};

// The first facility: chained-call tweens of objects and UI elements.
namespace tween {
TweenHandle move(GameObject& target, Vec3 to, float seconds);
TweenHandle moveX(GameObject& target, float x, float seconds);
TweenHandle moveY(GameObject& target, float y, float seconds);
TweenHandle localMove(GameObject& target, Vec3 to, float seconds);
TweenHandle localMoveX(GameObject& target, float x, float seconds);
TweenHandle localMoveY(GameObject& target, float y, float seconds);
TweenHandle rotate(GameObject& target, Vec3 euler, float seconds);
TweenHandle localRotate(GameObject& target, Vec3 euler, float seconds);
TweenHandle scale(GameObject& target, Vec3 to, float seconds);
TweenHandle scale(GameObject& target, float uniform, float seconds);
TweenHandle scaleX(GameObject& target, float x, float seconds);
TweenHandle scaleY(GameObject& target, float y, float seconds);
// Arrives at `to` (local) after `jumps` hops of `height` scene units above the straight path.
TweenHandle localJump(GameObject& target, Vec3 to, float height, int jumps, float seconds);
TweenHandle fill(Image& target, float amount, float seconds);
TweenHandle fade(Image& target, float alpha, float seconds);
TweenHandle fade(SpriteRenderer& target, float alpha, float seconds);
TweenHandle fade(Text& target, float alpha, float seconds);
TweenHandle volume(AudioSource& target, float to, float seconds);
// Kills every tween of the object's transform, or of a component; no completions run.
int kill(GameObject& target);
int kill(Component& target);
}  // namespace tween

}  // namespace rt
