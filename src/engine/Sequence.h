#pragma once
// Sequences: a flat chain of steps (tweens, waits and calls) on one owner object, run one
// after the other on the game's clock.
//
//   rt::Sequence(basket)
//       .localMove(basket, {421, 318, 0}, 0.7f)
//       .wait(0.5f)
//       .with().fade(shine, 0, 0.3f)  // `with` joins the next tween to the step before it
//       .call([this] { openLid(); })
//       .start();
//
// Contract:
// - A started sequence begins counting at the next tween pass (the frame's tween pass, after
//   the tweens), on scaled time unless realTime() is asked for.
// - Time carries over from step to step inside one frame: a frame that jumps past several
//   steps drives each skipped tween to its end value and runs each skipped call, exactly once
//   and in order, before it goes on. Waits and tweens of zero length take no time. What is
//   left of a frame after a step that ends on the frame's end is rounding and is dropped: the
//   next tween shows its start value in that frame, as one started from a completion would.
// - A tween step reads its start value when it is reached. A step whose target is gone is
//   skipped silently (it keeps its length, so the timing of the rest does not change).
// - Steps on a named reference (Ref.h) check it when the chain is built: a missing target is
//   one log line naming it, and its step becomes a wait of the tween's length.
// - Killing the owner (destroying it) ends the chain: no further step runs. kill() ends it too.
// - Calls may start sequences (they begin in the next pass), kill sequences, destroy objects or
//   load a scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Easing.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tweens.h"

namespace rt {

class AudioSource;
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class Sequences;

// Refers to one started sequence.
class SequenceHandle {
public:
    SequenceHandle() = default;
    SequenceHandle(Sequences* owner, std::uint64_t id) : owner_(owner), id_(id) {}
    bool running() const;
    void kill();

private:
    Sequences* owner_ = nullptr;
    std::uint64_t id_ = 0;
};

class Sequence {
public:
    explicit Sequence(GameObject& owner);

    // Tween steps; each waits for the step before it unless with() came first.
    Sequence& move(GameObject& target, Vec3 to, float seconds, Ease curve = Ease::OutQuad);
    Sequence& localMove(GameObject& target, Vec3 to, float seconds, Ease curve = Ease::OutQuad);
    // Along one axis only (world X, local X); the other axes stay free for other motion.
    Sequence& moveX(GameObject& target, float x, float seconds, Ease curve = Ease::OutQuad);
    Sequence& localMoveX(GameObject& target, float x, float seconds, Ease curve = Ease::OutQuad);
    Sequence& rotate(GameObject& target, Vec3 euler, float seconds, Ease curve = Ease::OutQuad);
    Sequence& localRotate(GameObject& target, Vec3 euler, float seconds,
                          Ease curve = Ease::OutQuad);
    Sequence& scale(GameObject& target, Vec3 to, float seconds, Ease curve = Ease::OutQuad);
    Sequence& scale(GameObject& target, float uniform, float seconds, Ease curve = Ease::OutQuad);
    Sequence& localJump(GameObject& target, Vec3 to, float height, int jumps, float seconds);
    Sequence& fill(Image& target, float amount, float seconds, Ease curve = Ease::OutQuad);
    Sequence& fade(Image& target, float alpha, float seconds, Ease curve = Ease::OutQuad);
    Sequence& fade(SpriteRenderer& target, float alpha, float seconds, Ease curve = Ease::OutQuad);
    Sequence& fade(Text& target, float alpha, float seconds, Ease curve = Ease::OutQuad);
    Sequence& volume(AudioSource& target, float to, float seconds, Ease curve = Ease::Linear);
    // The same steps on named scene references: a missing target is logged now and its step
    // waits as long as the tween would have run.
    Sequence& move(const Ref<GameObject>& target, Vec3 to, float seconds,
                   Ease curve = Ease::OutQuad);
    Sequence& moveX(const Ref<GameObject>& target, float x, float seconds,
                    Ease curve = Ease::OutQuad);
    Sequence& moveY(const Ref<GameObject>& target, float y, float seconds,
                    Ease curve = Ease::OutQuad);
    Sequence& localMoveX(const Ref<GameObject>& target, float x, float seconds,
                         Ease curve = Ease::OutQuad);
    Sequence& rotate(const Ref<GameObject>& target, Vec3 euler, float seconds,
                     Ease curve = Ease::OutQuad);
    Sequence& localRotate(const Ref<GameObject>& target, Vec3 euler, float seconds,
                          Ease curve = Ease::OutQuad);
    Sequence& scale(const Ref<GameObject>& target, float uniform, float seconds,
                    Ease curve = Ease::OutQuad);
    Sequence& fill(const ComponentRef<Image>& target, float amount, float seconds,
                   Ease curve = Ease::OutQuad);
    Sequence& fade(const ComponentRef<Image>& target, float alpha, float seconds,
                   Ease curve = Ease::OutQuad);
    // Any tween the tween list can run (Setup's facility and loop fields are ignored).
    Sequence& tween(const Tweens::Setup& setup, Ease curve = Ease::OutQuad);
    // The next tween step runs together with the step before it; the pair lasts as long as the
    // longer of the two.
    Sequence& with();

    Sequence& wait(float seconds);
    Sequence& call(std::function<void()> action);
    Sequence& realTime();

    // Hands the chain to the runtime's sequence list; the builder is empty afterwards.
    SequenceHandle start();

    struct Tween {
        Tweens::Setup setup;
        Ease curve = Ease::OutQuad;
        Vec3 from{};
    };
    struct Step {
        std::vector<Tween> tweens;  // empty for a wait or a call
        float seconds = 0;
        std::function<void()> action;
    };

private:
    EntityRef owner_;
    std::vector<Step> steps_;
    bool joinNext_ = false;
    bool realTime_ = false;
};

// The runtime's running sequences (Runtime::sequences()).
class Sequences {
public:
    Sequences();
    ~Sequences();
    Sequences(const Sequences&) = delete;
    Sequences& operator=(const Sequences&) = delete;

    SequenceHandle add(EntityRef owner, std::vector<Sequence::Step> steps, bool realTime);
    // Ends every sequence whose owner is `owner`; returns how many.
    int kill(EntityRef owner);
    int runningCount() const;
    // Whether a sequence the player set off (PlayerCause.h) is still running.
    bool playerStartedRunning() const;
    void advance(float scaledSeconds, float realSeconds);
    void clear();

private:
    friend class SequenceHandle;
    struct Running {
        std::uint64_t id = 0;
        EntityRef owner;
        std::vector<Sequence::Step> steps;
        std::size_t next = 0;
        double inStep = 0;  // seconds spent in the current step
        bool entered = false;
        bool realTime = false;
        bool done = false;
        bool byPlayer = false;  // started from code the player set off
    };
    Running* find(std::uint64_t id);
    static Running* find(Sequences* owner, std::uint64_t id);
    void run(Running& s, double seconds);

    std::vector<std::unique_ptr<Running>> active_;
    std::vector<std::unique_ptr<Running>> incoming_;
};

}  // namespace rt
