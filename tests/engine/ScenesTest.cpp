// Scene loading: replacement at the end of the frame, objects kept across loads, loads asked
// for from callbacks, and unknown build indices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "engine/BoxCollider2D.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Hook;
using testing_support::Journal;
using testing_support::Probe;
using Lines = std::vector<std::string>;

// Two scenes: "0.First" with objects a (with child a1) and b, "1.Second" with object c.
struct TwoScenes {
    Harness h;
    Journal journal;
    TwoScenes() {
        // The builder captures this and runs again whenever scene 0 is loaded, so the fixture must
        // stay at one address while its runtime is in use.
        h.rt().scenes().add(0, "0.First", [this](rt::Runtime& rt) {
            rt::GameObject& a = rt.createObject("a");
            a.addComponent<Probe>(&journal, "a");
            rt.createObject("a1", &a).addComponent<Probe>(&journal, "a1");
            rt.createObject("b").addComponent<Probe>(&journal, "b");
        });
        h.rt().scenes().add(1, "1.Second", [this](rt::Runtime& rt) {
            rt.createObject("c").addComponent<Probe>(&journal, "c");
        });
        h.load(0);
        // One full frame gets the first start and update out of the way, and the clear below
        // removes them from the journal. The probes' own call counts are not reset, so the next
        // update a test sees is a probe's second.
        h.frame();
        journal.clear();
    }
};

TEST(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    TwoScenes s;
    // A handle, because the load destroys b and a plain pointer could not be tested afterwards.
    rt::Handle<rt::GameObject> b(s.h.rt().find("b"));
    // Both variables start at values the checks reject, so a hook that did not run cannot pass for
    // a correct one.
    bool pendingInTheFrame = false;
    int indexInTheFrame = -1;
    s.h.rt().find("b")->getComponent<Probe>()->on(Hook::Update, [&](Probe& p) {
        // The fixture's frame was update 1, so the load is asked for in the single frame stepped
        // below.
        if (p.calls(Hook::Update) != 2) return;
        p.runtime().loadScene(1);
        pendingInTheFrame = p.runtime().sceneLoadPending();
        indexInTheFrame = p.runtime().activeSceneIndex();
    });
    s.h.frame();
    EXPECT_TRUE(pendingInTheFrame);
    EXPECT_EQ(0, indexInTheFrame);
    EXPECT_EQ(Lines{"b.overlay"}, s.journal.with("b.overlay"))
        << "the scene runs to the end of the frame that asked for the load";
    // The new object has woken and been enabled, but there is no start or update yet: those belong
    // to the next frame.
    EXPECT_EQ((Lines{"c.awake", "c.enable"}), s.journal.with("c."));
    EXPECT_EQ(1, s.h.rt().activeSceneIndex());
    EXPECT_EQ("1.Second", s.h.rt().activeSceneName());
    EXPECT_FALSE(s.h.rt().sceneLoadPending());
    EXPECT_FALSE(b);
    EXPECT_EQ(nullptr, s.h.rt().findIncludingInactive("a1"));
    EXPECT_NE(nullptr, s.h.rt().find("c"));
    EXPECT_EQ(1u, s.h.rt().objectCount());
    EXPECT_EQ(1, s.journal.count("a1.destroy"));
    EXPECT_EQ(Lines{"scene 1 1.Second loaded"}, Lines{s.h.traces().back()});
}

// One row of the table below. Between them, kept and removed name all three objects of scene 0, so
// each row settles the fate of every one.
struct KeepCase {
    const char* name;
    const char* marked;                // the object passed to dontDestroyOnLoad
    std::vector<std::string> kept;     // objects alive after the load
    std::vector<std::string> removed;  // objects gone after the load
};

class KeptAcrossLoads : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeptAcrossLoads, SurviveWithTheirWholeTreeAndNoHooks) {
    const KeepCase& c = GetParam();
    TwoScenes s;
    s.h.rt().dontDestroyOnLoad(*s.h.rt().find(c.marked));
    // The load waits for the end of the frame, so the mark set just before it is already in place
    // when the old scene is cleared.
    s.h.rt().loadScene(1);
    s.h.frame();
    for (const auto& name : c.kept) {
        EXPECT_NE(nullptr, s.h.rt().find(name)) << name << " should be kept";
        EXPECT_EQ(0, s.journal.count(name + ".destroy"));
        EXPECT_EQ(0, s.journal.count(name + ".awake")) << name << " must not wake again";
    }
    for (const auto& name : c.removed)
        EXPECT_EQ(nullptr, s.h.rt().findIncludingInactive(name)) << name << " should be gone";
    // Kept objects keep running in the new scene, and survive a further load too.
    s.journal.clear();
    // The journal was cleared just above, so exactly one update for each kept object means it runs
    // once a frame, neither stopped nor doubled.
    s.h.frame();
    for (const auto& name : c.kept) EXPECT_EQ(1, s.journal.count(name + ".update")) << name;
    s.h.rt().loadScene(0);
    s.h.frame();
    for (const auto& name : c.kept) EXPECT_NE(nullptr, s.h.rt().find(name)) << name;
}

// The last row marks the child a1 and expects its parent a to stay as well: the mark works on the
// whole tree, from whichever object it is given.
INSTANTIATE_TEST_SUITE_P(Cases, KeptAcrossLoads,
                         ::testing::Values(KeepCase{"TopLevelObject", "b", {"b"}, {"a", "a1"}},
                                           KeepCase{"ParentKeepsItsChild", "a", {"a", "a1"}, {"b"}},
                                           KeepCase{"ChildKeepsItsRoot", "a1", {"a", "a1"}, {"b"}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Scenes, LoadAskedForByATweenCompletionDropsTheOldScenesTweensSilently) {
    TwoScenes s;
    rt::GameObject& a = *s.h.rt().find("a");
    rt::GameObject& b = *s.h.rt().find("b");
    int laterCompletions = 0;
    rt::tween::localMove(a, {100, 0, 0}, 0.5f).onComplete([&] { s.h.rt().loadScene(1); });
    rt::tween::localMove(b, {100, 0, 0}, 2.f).onComplete([&] { ++laterCompletions; });
    // It has the same length as the tween that asks for the load and is started after it, so both
    // end in one pass. The load only takes effect at the end of that frame, which leaves this
    // completion time to run.
    rt::tween::localMove(b, {0, 100, 0}, 0.5f).onComplete([&] { ++laterCompletions; });
    s.h.seconds(0.5);
    EXPECT_EQ(1, s.h.rt().activeSceneIndex());
    EXPECT_EQ(1, laterCompletions) << "the tween that ended in the same pass still completes";
    // Goes well past the 2 s at which the remaining tween on b would have ended, so a completion
    // that survived the load would be counted.
    s.h.seconds(3);
    EXPECT_EQ(1, laterCompletions) << "tweens of destroyed objects end without completion";
    EXPECT_EQ(0, s.h.rt().tweens().runningCount());
    EXPECT_TRUE(s.h.errors().empty());
}

TEST(Scenes, DelayedCallsAndRoutinesOfTheOldSceneAreDropped) {
    TwoScenes s;
    int fired = 0;
    Probe& a = *s.h.rt().find("a")->getComponent<Probe>();
    a.registerOperation("Later", [&] { ++fired; });
    a.invoke("Later", 0.5f);
    // Uses real time where the call above uses a delayed operation, so both kinds of pending work
    // are covered. Both are due after 0.5 s, while the load happens at the end of the first frame.
    a.startRoutine(0.5f, rt::TimeKind::Real, [&] { ++fired; });
    s.h.rt().loadScene(1);
    s.h.seconds(2);
    EXPECT_EQ(0, fired);
    EXPECT_EQ(0, s.h.rt().timers().pendingCount());
}

TEST(Scenes, UnknownBuildIndexIsLoggedAndTheSceneStays) {
    TwoScenes s;
    s.h.rt().loadScene(7);
    s.h.frame();
    // The immediate load gets the same check as the deferred one, and a negative index is treated
    // like one that is too high. The errors are compared in the order the loads were asked for.
    s.h.rt().loadSceneNow(-3);
    EXPECT_EQ(
        (std::vector<std::string>{"scene 7 is not in the build", "scene -3 is not in the build"}),
        s.h.errors());
    EXPECT_EQ(0, s.h.rt().activeSceneIndex());
    EXPECT_EQ("0.First", s.h.rt().activeSceneName());
    EXPECT_NE(nullptr, s.h.rt().find("a1"));
    EXPECT_EQ(0, s.journal.count("a.destroy"));
}

TEST(Scenes, LastLoadAskedForInAFrameWins) {
    TwoScenes s;
    s.h.rt().loadScene(1);
    // The second request replaces the first. Asking for the scene that is already active is still
    // a real load, which is why a is destroyed once and then found again.
    s.h.rt().loadScene(0);
    s.h.frame();
    EXPECT_EQ(0, s.h.rt().activeSceneIndex());
    EXPECT_EQ(1, s.journal.count("a.destroy")) << "scene 0 is loaded afresh";
    EXPECT_NE(nullptr, s.h.rt().find("a"));
}

TEST(Scenes, LoadDropsThePointerCapture) {
    TwoScenes s;
    rt::GameObject& a = *s.h.rt().find("a");
    a.addComponent<rt::BoxCollider2D>();
    s.h.pressAt({0, 0, 0});
    // An assertion that stops the test, because without a capture to begin with the check after
    // the load would prove nothing.
    ASSERT_EQ(&a, s.h.rt().input().capturedObject());
    s.h.rt().loadScene(1);
    s.h.frame();
    EXPECT_EQ(nullptr, s.h.rt().input().capturedObject());
    // The release arrives when the pressed object is already gone, and must pass without an error.
    s.h.release();
    EXPECT_TRUE(s.h.errors().empty());
}

// Fault: a destroy asked for by a creation hook while a scene loaded at the end of a frame
// waited for the end of the next frame, so the doomed object started and updated once in
// the new scene.
TEST(Scenes, DestroyAskedForWhileASceneLoadsHappensBeforeItsFirstFrame) {
    // Both ways into a load are tried, each on a fresh fixture: deferred to the end of a frame,
    // and at once from outside a frame.
    for (const bool fromAFrame : {true, false}) {
        SCOPED_TRACE(fromAFrame ? "loadScene" : "loadSceneNow");
        TwoScenes s;
        s.h.rt().scenes().add(2, "2.Duplicate", [&s](rt::Runtime& rt) {
            auto& p = rt.createObject("duplicate").addComponent<Probe>(&s.journal, "dup");
            // The hook is set after addComponent has returned, so the test relies on objects built
            // by a scene waking later, when the builder has finished.
            p.on(Hook::Awake, [](Probe& self) { self.runtime().destroy(self.gameObject()); });
            rt.createObject("stays").addComponent<Probe>(&s.journal, "stays");
        });
        if (fromAFrame) {
            s.h.rt().loadScene(2);
            s.h.frame();
        } else {
            s.h.load(2);
        }
        EXPECT_EQ(nullptr, s.h.rt().findIncludingInactive("duplicate"));
        // A frame in the new scene. Had the destroy been left waiting, a start and an update would
        // appear in the list below; the start of "stays" shows that the frame did run.
        s.h.frame();
        EXPECT_EQ((Lines{"dup.awake", "dup.enable", "dup.disable", "dup.destroy"}),
                  s.journal.with("dup."));
        EXPECT_EQ(1, s.journal.count("stays.start"));
    }
}

// Fault: loading a scene at once from inside a frame freed the objects whose hooks were still
// running (use after free).
TEST(Scenes, LoadSceneNowFromInsideAHookIsSafe) {
    TwoScenes s;
    Probe& a = *s.h.rt().find("a")->getComponent<Probe>();
    a.on(Hook::Update, [](Probe& p) {
        // The load runs while this component's own hook is on the stack, so the component's memory
        // has to last until the hook returns, even though its scene is already replaced.
        if (p.calls(Hook::Update) == 2) p.runtime().loadSceneNow(1);
        p.marker = p.calls(Hook::Update);  // touches the component after the load
    });
    s.h.frame();
    EXPECT_EQ(1, s.h.rt().activeSceneIndex());
    EXPECT_EQ(nullptr, s.h.rt().findIncludingInactive("a"));
    EXPECT_EQ(0, s.journal.count("b.update")) << "b was destroyed before its turn";
    // The count of 2 must come from these two frames alone: c gets no update in the frame that
    // loaded it.
    s.h.frames(2);
    EXPECT_EQ(2, s.journal.count("c.update"));
}

}  // namespace
