/*
 * Turns builder calls into a list of steps, then plays such lists against frame time. Builder
 * methods append to the chain and start() moves it into the world's list, where it waits in
 * incoming_ until advance() takes it into active_. From there run() spends each frame's seconds
 * step by step, reading start values on entry and writing tween values through tween_target.
 * Ending a sequence only sets its done flag, and advance() erases flagged entries after its loop.
 * Handles hold a list pointer and an id, and both are looked up again on every use.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PlayerCause.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TweenTarget.h"
#include "engine/World.h"

namespace rt {
namespace {

// Sums of 1/60 s steps fall a hair short of round durations; do not lose a frame to that.
constexpr double kTimeEpsilon = 1e-6;

// Sequence numbers are never reused in a process, so a handle cannot name a later sequence.
std::uint64_t gNextSequenceId = 1;

// Addresses of the lists that exist now. The constructor adds one and the destructor removes it,
// so a handle can check its pointer here before following it. Being function-local, it is built on
// first use.
std::vector<const Sequences*>& liveSequenceLists() {
    static std::vector<const Sequences*> lists;
    return lists;
}

// Negative seconds become 0, which run() treats as a jump to the end value. Single-axis steps pass
// their value in the component that `axes` names, and a fade, fill or volume uses X.
Tweens::Setup setupFor(Entity& target, TweenProperty p, std::uint8_t axes, Vec3 to, float seconds) {
    Tweens::Setup setup;
    setup.target = target.ref();
    setup.property = p;
    setup.axes = axes;
    setup.to = to;
    setup.duration = std::max(0.f, seconds);
    return setup;
}

}  // namespace

// ---- the handle ----

bool SequenceHandle::running() const {
    // A finished or killed sequence can still be found until advance() erases it, so being found
    // is not enough.
    const auto* s = Sequences::find(owner_, id_);
    return s && !s->done;
}

// Marks only, because a call inside run() may kill the very sequence being run, which must stay in
// memory until that loop has seen the flag.
void SequenceHandle::kill() {
    if (auto* s = Sequences::find(owner_, id_)) s->done = true;
}

// ---- the builder ----

Sequence::Sequence(GameObject& owner) : owner_(owner.ref()) {}

Sequence& Sequence::tween(const Tweens::Setup& setup, Ease curve) {
    Entity* target = detail::resolve(setup.target);
    // Only a target that resolves can be refused, and a refused tween adds neither a step nor any
    // time. One already gone passes, so its step still takes up its length.
    if (target && !tween_target::accepts(*target, setup.property)) {
        World::get().log().info("tween refused: its target is not the kind its property needs");
        return *this;
    }
    Tweens::Setup s = setup;
    s.duration = std::max(0.f, s.duration);
    if (!joinNext_ || steps_.empty() || steps_.back().tweens.empty()) steps_.emplace_back();
    joinNext_ = false;
    Step& step = steps_.back();
    step.tweens.push_back({s, curve, {}});
    // The longest tween sets the step's length: 0.7 s joined by 0.3 s makes a step of 0.7 s.
    step.seconds = std::max(step.seconds, s.duration);
    return *this;
}

Sequence& Sequence::move(GameObject& t, Vec3 to, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::Position, axis::All, to, s), c);
}
Sequence& Sequence::localMove(GameObject& t, Vec3 to, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::LocalPosition, axis::All, to, s), c);
}
Sequence& Sequence::moveX(GameObject& t, float x, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::Position, axis::X, {x, 0, 0}, s), c);
}
Sequence& Sequence::localMoveX(GameObject& t, float x, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::LocalPosition, axis::X, {x, 0, 0}, s), c);
}
Sequence& Sequence::rotate(GameObject& t, Vec3 euler, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::Rotation, axis::All, euler, s), c);
}
Sequence& Sequence::localRotate(GameObject& t, Vec3 euler, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::LocalRotation, axis::All, euler, s), c);
}
Sequence& Sequence::scale(GameObject& t, Vec3 to, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::LocalScale, axis::All, to, s), c);
}
Sequence& Sequence::scale(GameObject& t, float u, float s, Ease c) {
    return scale(t, Vec3{u, u, u}, s, c);
}
Sequence& Sequence::localJump(GameObject& t, Vec3 to, float height, int jumps, float s) {
    Tweens::Setup setup = setupFor(t, TweenProperty::LocalJump, axis::All, to, s);
    setup.jumpHeight = height;
    setup.jumps = jumps;
    return tween(setup, Ease::OutQuad);
}
Sequence& Sequence::fill(Image& t, float amount, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::ImageFill, axis::X, {amount, 0, 0}, s), c);
}
Sequence& Sequence::fade(Image& t, float alpha, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::ImageAlpha, axis::X, {alpha, 0, 0}, s), c);
}
Sequence& Sequence::fade(SpriteRenderer& t, float alpha, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::SpriteAlpha, axis::X, {alpha, 0, 0}, s), c);
}
Sequence& Sequence::fade(Text& t, float alpha, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::TextAlpha, axis::X, {alpha, 0, 0}, s), c);
}
Sequence& Sequence::volume(AudioSource& t, float to, float s, Ease c) {
    return tween(setupFor(t, TweenProperty::Volume, axis::X, {to, 0, 0}, s), c);
}

// A step on a named reference: the tween when its target is there, else a wait as long.
namespace {
// Hands the resolved target to the plain overload, so both forms build their step the same way.
// The lambdas must spell out their Sequence& return type: a deduced one would be a copy, which
// cannot bind to the reference returned here.
template <class Target, class Add>
Sequence& onRef(Sequence& chain, const Target& ref, float seconds, Add add) {
    if (auto* target = ref.need()) return add(*target);
    return chain.wait(seconds);
}
}  // namespace

Sequence& Sequence::move(const Ref<GameObject>& t, Vec3 to, float s, Ease c) {
    return onRef(*this, t, s, [&](GameObject& o) -> Sequence& { return move(o, to, s, c); });
}
Sequence& Sequence::moveX(const Ref<GameObject>& t, float x, float s, Ease c) {
    return onRef(*this, t, s, [&](GameObject& o) -> Sequence& { return moveX(o, x, s, c); });
}
Sequence& Sequence::moveY(const Ref<GameObject>& t, float y, float s, Ease c) {
    return onRef(*this, t, s, [&](GameObject& o) -> Sequence& {
        return tween(setupFor(o, TweenProperty::Position, axis::Y, {0, y, 0}, s), c);
    });
}
Sequence& Sequence::localMoveX(const Ref<GameObject>& t, float x, float s, Ease c) {
    return onRef(*this, t, s, [&](GameObject& o) -> Sequence& { return localMoveX(o, x, s, c); });
}
Sequence& Sequence::rotate(const Ref<GameObject>& t, Vec3 euler, float s, Ease c) {
    return onRef(*this, t, s, [&](GameObject& o) -> Sequence& { return rotate(o, euler, s, c); });
}
Sequence& Sequence::localRotate(const Ref<GameObject>& t, Vec3 euler, float s, Ease c) {
    return onRef(*this, t, s,
                 [&](GameObject& o) -> Sequence& { return localRotate(o, euler, s, c); });
}
Sequence& Sequence::scale(const Ref<GameObject>& t, float u, float s, Ease c) {
    return onRef(*this, t, s, [&](GameObject& o) -> Sequence& { return scale(o, u, s, c); });
}
Sequence& Sequence::fill(const ComponentRef<Image>& t, float amount, float s, Ease c) {
    return onRef(*this, t, s, [&](Image& i) -> Sequence& { return fill(i, amount, s, c); });
}
Sequence& Sequence::fade(const ComponentRef<Image>& t, float alpha, float s, Ease c) {
    return onRef(*this, t, s, [&](Image& i) -> Sequence& { return fade(i, alpha, s, c); });
}

Sequence& Sequence::with() {
    joinNext_ = true;
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    joinNext_ = false;
    steps_.push_back({{}, std::max(0.f, seconds), nullptr});
    return *this;
}

// run() recognises a call by its non-empty action, so an empty function adds no step.
Sequence& Sequence::call(std::function<void()> action) {
    joinNext_ = false;
    if (action) steps_.push_back({{}, 0, std::move(action)});
    return *this;
}

Sequence& Sequence::realTime() {
    realTime_ = true;
    return *this;
}

// The steps are moved out, so a second start() without new steps hands over an empty chain, which
// ends in its first pass. The real-time choice stays set on the builder.
SequenceHandle Sequence::start() {
    joinNext_ = false;
    return World::get().sequences().add(owner_, std::move(steps_), realTime_);
}

// ---- the list ----

Sequences::Sequences() {
    liveSequenceLists().push_back(this);
}

Sequences::~Sequences() {
    auto& lists = liveSequenceLists();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

// Compares the address before following it, since a handle may outlive its list. A null or
// unlisted owner gives null.
Sequences::Running* Sequences::find(Sequences* owner, std::uint64_t id) {
    if (!owner) return nullptr;
    const auto& lists = liveSequenceLists();
    if (std::find(lists.begin(), lists.end(), owner) == lists.end()) return nullptr;
    return owner->find(id);
}

// Looks in incoming_ too, so a handle works between start() and the first pass.
Sequences::Running* Sequences::find(std::uint64_t id) {
    for (const auto* list : {&incoming_, &active_})
        for (const auto& s : *list)
            if (s->id == id) return s.get();
    return nullptr;
}

// The player mark is taken here, when the chain starts, not when it is built. The id is copied out
// first because `s` is null once moved into the list.
SequenceHandle Sequences::add(EntityRef owner, std::vector<Sequence::Step> steps, bool realTime) {
    auto s = std::make_unique<Running>();
    s->id = gNextSequenceId++;
    s->owner = owner;
    s->steps = std::move(steps);
    s->realTime = realTime;
    s->byPlayer = player_cause::active();
    const std::uint64_t id = s->id;
    incoming_.push_back(std::move(s));
    return SequenceHandle(this, id);
}

// Skips entries already done, so each sequence is counted once. Chains still waiting for their
// first pass are ended as well.
int Sequences::kill(EntityRef owner) {
    int n = 0;
    for (auto* list : {&active_, &incoming_})
        for (auto& s : *list)
            if (!s->done && s->owner == owner) {
                s->done = true;
                ++n;
            }
    return n;
}

int Sequences::runningCount() const {
    int n = 0;
    for (const auto* list : {&active_, &incoming_})
        for (const auto& s : *list) n += s->done ? 0 : 1;
    return n;
}

// A chain whose owner is gone no longer counts, even though its done flag is set only when run()
// next reaches it.
bool Sequences::playerStartedRunning() const {
    for (const auto* list : {&active_, &incoming_})
        for (const auto& s : *list)
            if (!s->done && s->byPlayer && detail::resolve(s->owner)) return true;
    return false;
}

// `budget` is the frame time still to spend. With 0.25 s, a 0.1 s tween ends and leaves 0.15, a
// call runs and takes none, and a following 0.5 s tween gets the 0.15 and shows progress 0.3.
void Sequences::run(Running& s, double budget) {
    // What its calls start belongs to whoever started the chain.
    const player_cause::Scope cause(s.byPlayer);
    while (!s.done && s.next < s.steps.size()) {
        // Tested before every step, since the call just run may have destroyed the owner.
        if (!detail::resolve(s.owner)) {
            s.done = true;  // the owner is gone: the chain ends with it
            return;
        }
        Sequence::Step& step = s.steps[s.next];
        if (step.action) {
            // A moved-from std::function has no specified content, so the step's action is emptied
            // explicitly. Advancing `next` first means the step is already behind when the action
            // runs.
            auto action = std::move(step.action);
            step.action = nullptr;
            ++s.next;
            action();  // may kill this sequence, destroy its owner or start new sequences
            continue;
        }
        // Read once per step, so motion made by earlier steps or other code is included in the
        // start value.
        if (!s.entered) {
            s.entered = true;
            for (auto& t : step.tweens)
                if (Entity* target = detail::resolve(t.setup.target))
                    t.from = tween_target::read(*target, t.setup.property);
        }
        s.inStep += budget;
        for (const auto& t : step.tweens)
            if (Entity* target = detail::resolve(t.setup.target)) {
                // Each tween is measured against its own length. In a 0.7 s step at 0.35 s, the
                // long tween is at 0.5 while a joined 0.3 s one is held at 1.
                const double length = t.setup.duration;
                // The epsilon only decides whether the end is reached: a step entered with
                // no time left over writes its start value, not a hair past it.
                const float progress = length <= 0 || s.inStep + kTimeEpsilon >= length
                                           ? 1.f
                                           : static_cast<float>(s.inStep / length);
                tween_target::apply(*target, t.setup, t.from, t.curve, progress);
            }
        // The step's own length decides, whether or not its targets still exist. At 0.4 of 0.5 s
        // it waits for the next frame; 0.2 s more makes 0.6 and leaves 0.1 for the next step.
        if (s.inStep + kTimeEpsilon < step.seconds) return;
        budget = s.inStep - step.seconds;
        // This also catches a slightly negative rest, when the step ended within the epsilon
        // before its full length.
        if (budget < kTimeEpsilon) budget = 0;  // what is left of the frame is rounding only
        s.inStep = 0;
        s.entered = false;
        ++s.next;
    }
    s.done = true;
}

void Sequences::advance(float scaled, float real) {
    // New chains join at the start of the pass, behind those already active, and get this frame's
    // time in full.
    for (auto& s : incoming_) active_.push_back(std::move(s));
    incoming_.clear();
    // By index: a call may start sequences, which wait in incoming_ for the next pass.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Running& s = *active_[i];
        if (!s.done) run(s, s.realTime ? real : scaled);
    }
    // Erased only after the loop, so the indexes hold while chains run. The order of the remaining
    // chains is kept.
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const std::unique_ptr<Running>& s) { return s->done; }),
                  active_.end());
}

// Drops the chains without running their remaining steps or calls. Their handles then find nothing
// and read as not running.
void Sequences::clear() {
    active_.clear();
    incoming_.clear();
}

}  // namespace rt
