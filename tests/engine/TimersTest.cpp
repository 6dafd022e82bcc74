// Delayed calls by name and timed routines: when they fire, cancelling by name, the time they
// run on, and what drops them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Journal;
using testing_support::Probe;
using Lines = std::vector<std::string>;

// Timers are tested here through a probe component on one object. A delayed call goes by the name
// of an operation registered on the component, while a routine carries its own callback and
// chooses scaled or real time. Callbacks count or note the frame they run in, and the harness
// steps frames until the expected moment is past. The tables vary the delay, the clock and what
// becomes of the owner; the single tests cover cancelling, rescheduling and the order within one
// pass. The "Ring" callback captures the fixture, so a fixture must not be moved.
struct Fixture {
    Harness h;
    Journal journal;
    rt::GameObject& obj;
    Probe& probe;
    std::vector<std::uint64_t> firedAt;  // frame numbers
    Fixture() : obj(h.rt().createObject("obj")), probe(obj.addComponent<Probe>(&journal, "p")) {
        probe.registerOperation("Ring", [this] { firedAt.push_back(h.rt().time().frameCount); });
    }
};

// The expected frame is the delay divided by the time scale, in frames, rounded up and at least 1.
// So 0.51 s is 30.6 frames and fires in frame 31, 1 s at half speed fires in frame 120, and a zero
// or negative delay fires in the first frame after the call, not inside invoke().
struct DelayCase {
    const char* name;
    float seconds;
    float timeScale;
    std::uint64_t expectedFrame;  // frames of 1/60 s counted from the first frame after the call
};

class DelayedCall : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayedCall, FiresOnceInTheFrameItsTimeRunsOut) {
    const DelayCase& c = GetParam();
    Fixture f;
    f.h.rt().time().timeScale = c.timeScale;
    f.probe.invoke("Ring", c.seconds);
    EXPECT_TRUE(f.probe.isInvoking("Ring"));
    // The 30 extra frames would catch a call that fired a second time.
    f.h.frames(static_cast<int>(c.expectedFrame) + 30);
    // Comparing the whole list checks the frame and the single firing together. The fixture steps
    // no frames itself, so the frame number counts from the call.
    EXPECT_EQ(std::vector<std::uint64_t>{c.expectedFrame}, f.firedAt);
    EXPECT_FALSE(f.probe.isInvoking("Ring"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedCall,
    ::testing::Values(DelayCase{"Zero", 0, 1, 1}, DelayCase{"Negative", -2, 1, 1},
                      DelayCase{"OneFrame", 1.f / 60, 1, 1}, DelayCase{"HalfSecond", 0.5f, 1, 30},
                      DelayCase{"OneSecond", 1, 1, 60}, DelayCase{"JustOverHalf", 0.51f, 1, 31},
                      DelayCase{"DoubleSpeed", 1, 2, 30}, DelayCase{"HalfSpeed", 1, 0.5f, 120}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Timers, CancelStopsEveryPendingCallOfThatNameOnThatComponentOnly) {
    Fixture f;
    Probe& other = f.h.rt().createObject("other").addComponent<Probe>();
    int otherRings = 0, knocks = 0;
    other.registerOperation("Ring", [&] { ++otherRings; });
    f.probe.registerOperation("Knock", [&] { ++knocks; });
    // Three calls wait under one name. Only the first is due within the 0.2 s below, so the cancel
    // has two left to drop.
    for (float s : {0.1f, 0.5f, 0.9f}) f.probe.invoke("Ring", s);
    f.probe.invoke("Knock", 0.5f);
    // Same name on another component: it must outlive the cancel, since cancelling goes by
    // component and name together.
    other.invoke("Ring", 0.5f);
    f.h.seconds(0.2);
    ASSERT_EQ(1u, f.firedAt.size());
    f.probe.cancelInvoke("Ring");
    EXPECT_FALSE(f.probe.isInvoking("Ring"));
    EXPECT_TRUE(f.probe.isInvoking("Knock"));
    f.h.seconds(2);
    EXPECT_EQ(1u, f.firedAt.size());
    EXPECT_EQ(1, knocks);
    EXPECT_EQ(1, otherRings);
    // Scheduling again after a cancel works.
    f.probe.invoke("Ring", 0.1f);
    f.h.seconds(0.2);
    EXPECT_EQ(2u, f.firedAt.size());
}

TEST(Timers, CancelFromInsideAFiringCallStopsCallsDueInTheSamePass) {
    Fixture f;
    int knocks = 0;
    f.probe.registerOperation("Knock", [&] { ++knocks; });
    f.probe.registerOperation("Stop", [&] { f.probe.cancelInvoke("Knock"); });
    // Both calls have the same delay, so the order of scheduling decides. This one has to be
    // scheduled first to run before "Knock" in the shared pass.
    f.probe.invoke("Stop", 0.5f);
    f.probe.invoke("Knock", 0.5f);
    f.h.seconds(1);
    EXPECT_EQ(0, knocks);
}

// What happens to the timers' owner halfway through their wait.
enum class Fate {
    DestroyComponent,
    DestroyComponentAtOnce,
    DestroyObject,
    DestroyParent,
    Disable,
    Deactivate
};

// Calls and routines have separate expectations because deactivating the object treats them
// differently: the call still fires, the routine does not.
struct FateCase {
    const char* name;
    Fate fate;
    bool callFires;
    bool routineFires;
};

class TimerOwnerFate : public ::testing::TestWithParam<FateCase> {};

TEST_P(TimerOwnerFate, DecidesWhetherPendingWorkRuns) {
    const FateCase& c = GetParam();
    Harness h;
    rt::GameObject& parent = h.rt().createObject("parent");
    rt::GameObject& obj = h.rt().createObject("obj", &parent);
    Probe& probe = obj.addComponent<Probe>();
    int calls = 0, routines = 0;
    probe.registerOperation("Ring", [&] { ++calls; });
    probe.invoke("Ring", 0.5f);
    probe.startRoutine(0.5f, rt::TimeKind::Scaled, [&] { ++routines; });
    // Half of the 0.5 s wait, so both timers are still pending when the owner's fate is decided.
    h.seconds(0.25);
    switch (c.fate) {
        case Fate::DestroyComponent:
            h.rt().destroy(probe);
            break;
        case Fate::DestroyComponentAtOnce:
            h.rt().destroyImmediate(probe);
            break;
        case Fate::DestroyObject:
            h.rt().destroy(obj);
            break;
        case Fate::DestroyParent:
            h.rt().destroy(parent);
            break;
        case Fate::Disable:
            probe.setEnabled(false);
            break;
        case Fate::Deactivate:
            obj.setActive(false);
            break;
    }
    // The original due time passes in this second, with the owner still in its changed state.
    h.seconds(1);
    // Switching the object on again and running another second shows that a routine ended by
    // deactivation stays ended, and that the delayed call does not fire twice.
    if (c.fate == Fate::Deactivate) obj.setActive(true);
    h.seconds(1);
    EXPECT_EQ(c.callFires ? 1 : 0, calls);
    EXPECT_EQ(c.routineFires ? 1 : 0, routines);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    EXPECT_EQ(0, h.rt().timers().pendingCount());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerOwnerFate,
    ::testing::Values(FateCase{"ComponentDestroyed", Fate::DestroyComponent, false, false},
                      FateCase{"ComponentDestroyedAtOnce", Fate::DestroyComponentAtOnce, false,
                               false},
                      FateCase{"ObjectDestroyed", Fate::DestroyObject, false, false},
                      FateCase{"ParentDestroyed", Fate::DestroyParent, false, false},
                      // A disabled component keeps its timers.
                      FateCase{"ComponentDisabled", Fate::Disable, true, true},
                      // Switching the object off ends its routines, not its delayed calls.
                      FateCase{"ObjectDeactivated", Fate::Deactivate, true, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Timers, UnknownOperationIsLoggedAndSkipped) {
    Fixture f;
    f.probe.invoke("Missing", 0.1f);
    f.h.seconds(0.5);
    // One line, naming both the operation and the object it was looked for on.
    EXPECT_EQ(Lines{"no operation named Missing on obj"}, f.h.errors());
    EXPECT_TRUE(f.firedAt.empty());
}

TEST(Timers, CallScheduledFromAFiringCallWaitsForTheNextPass) {
    Fixture f;
    int ticks = 0;
    f.probe.registerOperation("Tick", [&] {
        ++ticks;
        // The zero delay makes this call due at once, but it must wait for the next pass. If the
        // running pass picked it up, the operation would keep rescheduling itself and the frame
        // would not end. With the rule, ten frames give ten ticks.
        f.probe.invoke("Tick", 0);
    });
    f.probe.invoke("Tick", 0);
    f.h.frames(10);
    EXPECT_EQ(10, ticks);
}

TEST(Timers, OperationReRegisteredUnderTheSameNameReplacesTheOld) {
    Fixture f;
    int replaced = 0;
    // The fixture has already registered "Ring", so this is the second registration of the name.
    // An empty firedAt below shows that the first callback is no longer reached.
    f.probe.registerOperation("Ring", [&] { ++replaced; });
    f.probe.invoke("Ring", 0.1f);
    f.h.seconds(0.5);
    EXPECT_TRUE(f.firedAt.empty());
    EXPECT_EQ(1, replaced);
}

// Every row waits 1 s. Scaled time divides that by the time scale, so half speed gives frame 120;
// real time ignores the scale and gives frame 60 even when frozen.
struct RoutineClockCase {
    const char* name;
    rt::TimeKind kind;
    float timeScale;
    int expectedFrame;  // 0: never within ten seconds
};

class RoutineClock : public ::testing::TestWithParam<RoutineClockCase> {};

TEST_P(RoutineClock, WaitsOnScaledOrRealTime) {
    const RoutineClockCase& c = GetParam();
    Fixture f;
    f.h.rt().time().timeScale = c.timeScale;
    // Zero stands for "did not fire" and matches the table: a routine that runs does so in frame 1
    // at the earliest.
    std::uint64_t firedAt = 0;
    f.probe.startRoutine(1, c.kind, [&] { firedAt = f.h.rt().time().frameCount; });
    f.h.seconds(10);
    EXPECT_EQ(static_cast<std::uint64_t>(c.expectedFrame), firedAt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineClock,
    ::testing::Values(RoutineClockCase{"ScaledAtNormalSpeed", rt::TimeKind::Scaled, 1, 60},
                      RoutineClockCase{"ScaledAtHalfSpeed", rt::TimeKind::Scaled, 0.5f, 120},
                      RoutineClockCase{"ScaledFrozen", rt::TimeKind::Scaled, 0, 0},
                      RoutineClockCase{"RealAtHalfSpeed", rt::TimeKind::Real, 0.5f, 60},
                      RoutineClockCase{"RealFrozen", rt::TimeKind::Real, 0, 60}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Timers, FrozenTimeHoldsScaledWaitsWhereTheyAre) {
    Fixture f;
    int scaled = 0, real = 0;
    f.probe.startRoutine(1, rt::TimeKind::Scaled, [&] { ++scaled; });
    f.probe.startRoutine(1, rt::TimeKind::Real, [&] { ++real; });
    f.probe.invoke("Ring", 1);
    f.h.seconds(0.5);
    f.h.rt().time().timeScale = 0;
    // Real time has now reached 3.5 s, so the real routine is done, while the scaled routine and
    // the delayed call both stand at 0.5 s of their 1 s.
    f.h.seconds(3);
    EXPECT_EQ(0, scaled);
    EXPECT_EQ(1, real);
    EXPECT_TRUE(f.firedAt.empty());
    f.h.rt().time().timeScale = 1;
    // Brings the scaled waits to 0.9 s, just short of the end. The next 0.2 s takes them to 1.1 s.
    f.h.seconds(0.4);
    EXPECT_EQ(0, scaled) << "0.5 s of the wait were left";
    f.h.seconds(0.2);
    EXPECT_EQ(1, scaled);
    EXPECT_EQ(1u, f.firedAt.size());
}

TEST(Timers, DeactivatedRoutineDoesNotComeBackWithItsObject) {
    Fixture f;
    int fired = 0;
    f.probe.startRoutine(0.5f, rt::TimeKind::Real, [&] { ++fired; });
    f.h.frame();
    // The object is off for a single frame and back on well before the 0.5 s are up, so the
    // routine is lost to the switch itself, not to being inactive when it fell due.
    f.obj.setActive(false);
    f.h.frame();
    f.obj.setActive(true);
    f.h.seconds(2);
    EXPECT_EQ(0, fired);
}

// Fault: when one long frame (say, the app coming back after a stall) ran past several
// waits, they fired in the order they were scheduled instead of the order they fell due.
TEST(Timers, WaitsOverrunByOneLongFrameFireInTheOrderTheyFellDue) {
    Fixture f;
    Lines order;
    f.probe.registerOperation("Third", [&] { order.push_back("third"); });
    f.probe.registerOperation("First", [&] { order.push_back("first"); });
    // Scheduled in nearly the reverse of the order they fall due: 3 s, 2 s, 1 s, 1 s. The two that
    // tie at 1 s keep the order they were scheduled in, although one is a call and the other a
    // routine on the other clock.
    f.probe.invoke("Third", 3);
    f.probe.startRoutine(2, rt::TimeKind::Scaled, [&] { order.push_back("second"); });
    f.probe.invoke("First", 1);
    f.probe.startRoutine(1, rt::TimeKind::Real, [&] { order.push_back("first too"); });
    // Steps the runtime directly with one 10 s frame, so that all four waits end in the same pass.
    f.h.rt().step(10);
    EXPECT_EQ((Lines{"first", "first too", "second", "third"}), order);

    // At half speed a scaled second lasts two real ones: a real 1.5 s wait ends first.
    order.clear();
    f.h.rt().time().timeScale = 0.5f;
    // Scheduled first but due second, at 2 s of real time, so going by the order of scheduling
    // would give the wrong list.
    f.probe.startRoutine(1, rt::TimeKind::Scaled, [&] { order.push_back("scaled 1 s"); });
    f.probe.startRoutine(1.5f, rt::TimeKind::Real, [&] { order.push_back("real 1.5 s"); });
    // 10 s of real time are 5 s of scaled time at this speed, enough for both waits to end in the
    // one frame.
    f.h.rt().step(10);
    EXPECT_EQ((Lines{"real 1.5 s", "scaled 1 s"}), order);
}

}  // namespace
