#pragma once
// Delayed calls of a component's operations by name, and timed routines.
// Both fire in the timer pass of the first frame in which their time has run out, in the order
// they fell due (also when one long frame overruns several); both are dropped when their
// component is destroyed, and routines also when its object is inactive.
// Calls scheduled from inside a firing call wait at least until the next pass.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace rt {

class Timers {
public:
    void invoke(Component& owner, std::string_view operation, float seconds);
    void cancel(const Component& owner, std::string_view operation);
    bool pending(const Component& owner, std::string_view operation) const;
    void startRoutine(Component& owner, float seconds, TimeKind kind, std::function<void()> then);
    int pendingCount() const;
    // Whether a wait the player set off (PlayerCause.h) is pending in the scene: on an object
    // of the scene, not on one kept across loads (a service such as the ad manager).
    bool playerStartedPending() const;

    void advance(float scaledSeconds, float realSeconds);
    void clear();

private:
    struct Timer {
        EntityRef owner;
        std::string operation;          // delayed call by name, or empty for a routine
        std::function<void()> routine;  // the routine's continuation
        double remaining = 0;
        TimeKind kind = TimeKind::Scaled;
        bool cancelled = false;
        bool byPlayer = false;  // scheduled from code the player set off
    };
    static bool live(Timer& timer);  // false (and cancelled) once its owner or object is gone
    struct Due {
        double at;          // when in this frame it fell due: 0 its start, 1 its end
        std::size_t index;  // into active_
    };
    std::vector<Timer> active_;
    std::vector<Timer> incoming_;
    std::vector<Due> due_;  // kept between passes so firing allocates nothing
};

}  // namespace rt
