#pragma once
// The friend's hello and the nudge for a child who waits, one per play scene (placed with the
// friend, SceneFriend.h). On the scene's start the friend waves. Then, whenever the child
// could act (a hint is ready: the hint hand holding the scene's turn, else another hint such
// as the memory match's wiggling card) and nothing has been touched for kHintAfter seconds of
// scaled time, the hint plays again, bigger; at kPointAfter the friend points at what it is
// about, and the wait starts over. One nudge at a time: the friend points only once the hint's
// nudge is over. A touch (or a finger held down) starts the wait over; so does a moment in
// which the child cannot act (no hint ready: the scene is busy), and a new hint (a new step).
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "interaction/IdleHint.h"

class IdleNudge : public rt::Component {
public:
    static constexpr float kHintAfter = 8;    // seconds without a touch
    static constexpr float kPointAfter = 14;  // seconds without a touch
    bool greets = true;                       // the friend waves as the scene starts

    // The hint the child could act on now, or null.
    IdleHint* waiting() const;
    // Seconds the child has waited while it could act.
    float idleSeconds() const { return idle_; }
    // How many times the friend has pointed since the scene started.
    int points() const { return points_; }

protected:
    void start() override;
    void update() override;

private:
    void scan();

    float idle_ = 0;
    float scanIn_ = 0;
    int points_ = 0;
    std::vector<rt::Handle<IdleHint>> others_;
    rt::Handle<IdleHint> last_;  // the hint waited for  // the scene's hints that are not hands
};
