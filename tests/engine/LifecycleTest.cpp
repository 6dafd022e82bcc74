// Component lifecycle: creation hook deferred until the object is first active (and until the
// whole scene is built), start once at the first frame the component is enabled and active,
// balanced enable/disable pairs, deferred destroy and copies.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Probe.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Hook;
using testing_support::Journal;
using testing_support::Probe;
using Lines = std::vector<std::string>;

// The scene is described by a callback, and the expected order shows when its hooks run: nothing
// fires inside the callback, then A and B wake in creation order once it has returned. The checks
// after load run before any frame, so loading itself must deliver the wake hooks.
TEST(Lifecycle, SceneComponentsWakeAfterTheWholeSceneIsBuilt) {
    Harness h;
    Journal journal;
    // Starts false so that the check after the load fails both when the hook sees the wrong state
    // and when it does not run at all.
    bool sawFieldAndSibling = false;
    h.rt().scenes().add(0, "s", [&](rt::Runtime& rt) {
        auto& a = rt.createObject("A").addComponent<Probe>(&journal, "A");
        // The handler is attached after addComponent has returned, which works only because waking
        // is held back during a build. B does not exist yet either, so find("B") succeeds only if
        // the hook waits for the rest of the callback.
        a.on(Hook::Awake, [&](Probe& p) {
            sawFieldAndSibling = p.marker == 7 && p.runtime().find("B") != nullptr;
        });
        a.marker = 7;  // set after adding: the creation hook must see it
        rt.createObject("B").addComponent<Probe>(&journal, "B");
        EXPECT_TRUE(journal.lines.empty()) << "no hook may run while the scene is built";
    });
    h.load(0);
    EXPECT_TRUE(sawFieldAndSibling);
    // Awake and enable come as a pair for each component; A is already enabled before B wakes.
    EXPECT_EQ((Lines{"A.awake", "A.enable", "B.awake", "B.enable"}), journal.lines);
    journal.clear();
    h.frame();
    // A frame runs in phases across components: both starts, then both updates, then both
    // overlays, with creation order kept inside each phase.
    EXPECT_EQ((Lines{"A.start", "B.start", "A.update", "B.update", "A.overlay", "B.overlay"}),
              journal.lines);
}

// The counterpart of the scene build: no frame is run here, so the two hooks can only come from
// the addComponent call itself. A handler attached to the returned probe would therefore miss its
// awake.
TEST(Lifecycle, ComponentAddedOutsideABuildWakesBeforeAddReturns) {
    Harness h;
    Journal journal;
    h.rt().createObject("obj").addComponent<Probe>(&journal, "p");
    EXPECT_EQ((Lines{"p.awake", "p.enable"}), journal.lines);
}

// ---- sequences of activation and enabling, and the hooks they must produce ----

struct Rig {
    Harness& h;
    rt::GameObject& parent;
    rt::GameObject& obj;
    rt::GameObject& other;  // a second top-level object, for re-parenting
    // Filled in after the Rig is built, because the probe is added once the three objects have
    // their starting activity.
    Probe* probe = nullptr;
};

// One action and its effect. The journal is cleared before the action and compared in full
// afterwards, so an empty list asserts that the step runs no hook.
struct Step {
    std::function<void(Rig&)> act;
    Lines expected;  // the probe's hooks that this step must produce, in order
};

struct SequenceCase {
    // Becomes the suffix of the test's name, so it must be unique within the table and made of
    // letters and digits only, as GoogleTest requires.
    const char* name;
    // Set in this order by the table: {true, false, true} means an active parent, an inactive
    // object under it, and an active second root.
    bool parentActive, objActive, otherActive;
    std::vector<Step> steps;
};

// A named action, so that the tables can list a frame as a step without repeating a lambda.
void frame(Rig& r) {
    r.h.frame();
}

class LifecycleSequence : public ::testing::TestWithParam<SequenceCase> {};

// The activity flags are set before the probe is added, so the probe meets the hierarchy in its
// starting state. Each step then continues from the state left by the one before, which makes the
// order of steps in a case significant.
TEST_P(LifecycleSequence, RunsTheHooksInOrder) {
    const SequenceCase& c = GetParam();
    Harness h;
    Journal journal;
    rt::GameObject& parent = h.rt().createObject("parent");
    rt::GameObject& obj = h.rt().createObject("obj", &parent);
    rt::GameObject& other = h.rt().createObject("other");
    parent.setActive(c.parentActive);
    obj.setActive(c.objActive);
    other.setActive(c.otherActive);
    Rig rig{h, parent, obj, other};
    rig.probe = &obj.addComponent<Probe>(&journal, "p");
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // On the first pass this also discards what addComponent produced. That is why the cases
        // with an active object do not list p.awake and p.enable, although the probe has already
        // woken before step 0.
        journal.clear();
        c.steps[i].act(rig);
        EXPECT_EQ(c.steps[i].expected, journal.lines) << "after step " << i;
    }
}

// The probe's first frame while enabled and active contains its start; later frames match
// kRunning. Choosing between the two in a case states whether start has already been spent.
const Lines kFrame{"p.start", "p.update", "p.overlay"};
const Lines kRunning{"p.update", "p.overlay"};

// Awake and start are spent once, while enable and disable repeat. In
// InactiveObjectSleepsUntilFirstActivated the first activation gives awake and enable and the next
// frame gives start; after a deactivation the second activation gives enable alone, and the last
// frame has no start. The parent's flag and re-parenting count just like the object's own flag,
// since what matters is whether the object is active through its whole chain of parents.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleSequence,
    ::testing::Values(
        SequenceCase{"ActiveObject",
                     true,
                     true,
                     true,
                     {{[](Rig&) {}, {}}, {frame, kFrame}, {frame, kRunning}}},
        SequenceCase{"InactiveObjectSleepsUntilFirstActivated",
                     true,
                     false,
                     true,
                     {{frame, {}},
                      {[](Rig& r) { r.obj.setActive(true); }, {"p.awake", "p.enable"}},
                      {frame, kFrame},
                      {[](Rig& r) { r.obj.setActive(false); }, {"p.disable"}},
                      {frame, {}},
                      {[](Rig& r) { r.obj.setActive(true); }, {"p.enable"}},
                      {frame, kRunning}}},
        SequenceCase{"ChildWakesWhenItsParentIsActivated",
                     false,
                     true,
                     true,
                     {{frame, {}},
                      {[](Rig& r) { r.parent.setActive(true); }, {"p.awake", "p.enable"}},
                      {frame, kFrame}}},
        SequenceCase{"InactiveChildStaysAsleepWhenItsParentIsActivated",
                     false,
                     false,
                     true,
                     {{[](Rig& r) { r.parent.setActive(true); }, {}},
                      {frame, {}},
                      {[](Rig& r) { r.obj.setActive(true); }, {"p.awake", "p.enable"}}}},
        SequenceCase{"DisabledBeforeTheFirstFrameStartsWhenEnabled",
                     true,
                     true,
                     true,
                     {{[](Rig& r) { r.probe->setEnabled(false); }, {"p.disable"}},
                      {frame, {}},
                      {frame, {}},
                      {[](Rig& r) { r.probe->setEnabled(true); }, {"p.enable"}},
                      {frame, kFrame}}},
        SequenceCase{"StartRunsOnceHoweverOftenItIsToggled",
                     true,
                     true,
                     true,
                     {{frame, kFrame},
                      {[](Rig& r) {
                           // Five calls produce two hooks. The first call disables the probe; the
                           // second changes nothing, and deactivating the object has nothing left
                           // to disable. Enabling the probe is then recorded silently, and the
                           // reactivation finally delivers p.enable.
                           r.probe->setEnabled(false);
                           r.probe->setEnabled(false);
                           r.obj.setActive(false);
                           r.probe->setEnabled(true);  // object still inactive: no hook
                           r.obj.setActive(true);
                       },
                       {"p.disable", "p.enable"}},
                      {frame, kRunning}}},
        SequenceCase{"DeactivatedBeforeTheFirstFrameStartsOnReactivation",
                     true,
                     true,
                     true,
                     {{[](Rig& r) { r.obj.setActive(false); }, {"p.disable"}},
                      {frame, {}},
                      {[](Rig& r) { r.obj.setActive(true); }, {"p.enable"}},
                      {frame, kFrame}}},
        SequenceCase{
            "ReparentingUnderAnInactiveParentDisables",
            true,
            true,
            false,
            {{frame, kFrame},
             {[](Rig& r) { r.obj.transform().setParent(&r.other.transform()); }, {"p.disable"}},
             {frame, {}},
             {[](Rig& r) { r.obj.transform().setParent(nullptr); }, {"p.enable"}},
             {frame, kRunning}}},
        SequenceCase{"AwakeDeferredUntilReparentedIntoTheActiveScene",
                     false,
                     true,
                     true,
                     {{frame, {}},
                      {[](Rig& r) { r.obj.transform().setParent(&r.other.transform()); },
                       {"p.awake", "p.enable"}},
                      {frame, kFrame}}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- start and update around additions during a frame ----

TEST(Lifecycle, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    Harness h;
    Journal journal;
    auto& host = h.rt().createObject("host").addComponent<Probe>(&journal, "host");
    host.on(Hook::Update, [&](Probe& p) {
        // The count already includes the call in progress, so the value 1 picks the first frame.
        // Without the test, another probe tagged "late" would be added in each frame and the
        // second check would see several of them.
        if (p.calls(Hook::Update) == 1) p.gameObject().addComponent<Probe>(&journal, "late");
    });
    h.frame();
    EXPECT_EQ((Lines{"late.awake", "late.enable"}), journal.with("late."))
        << "the newcomer wakes at once but neither starts nor updates in the frame it joined";
    // The second frame is judged alone, so late.start must come from it and not from the frame in
    // which the component was added.
    journal.clear();
    h.frame();
    EXPECT_EQ((Lines{"late.start", "late.update", "late.overlay"}), journal.with("late."));
}

TEST(Lifecycle, StartOfEveryComponentRunsBeforeAnyUpdateOfTheFrame) {
    Harness h;
    Journal journal;
    for (const char* tag : {"a", "b", "c"})
        h.rt().createObject(tag).addComponent<Probe>(&journal, tag);
    // Drops the awake and enable lines written while the three probes were added, leaving just the
    // frame's own hooks to compare.
    journal.clear();
    h.frame();
    EXPECT_EQ((Lines{"a.start", "b.start", "c.start", "a.update", "b.update", "c.update",
                     "a.overlay", "b.overlay", "c.overlay"}),
              journal.lines);
}

// ---- destroy ----

TEST(Lifecycle, DeferredDestroyLeavesTheObjectUntilTheEndOfTheFrame) {
    Harness h;
    Journal journal;
    auto& killer = h.rt().createObject("killer").addComponent<Probe>(&journal, "killer");
    rt::GameObject& victimObj = h.rt().createObject("victim");
    victimObj.addComponent<Probe>(&journal, "victim");
    // This frame spends the victim's start, so the next one is expected to show update and overlay
    // alone before the destruction.
    h.frame();
    // The handle can report that its object is gone, which the plain reference cannot. The
    // killer's hook depends on this, as it goes on running after the victim has been destroyed.
    rt::Handle<rt::GameObject> victim(&victimObj);
    killer.on(Hook::Update, [&](Probe& p) {
        // The hook runs again in the two closing frames; without this return it would dereference
        // the handle of a dead object.
        if (!victim) return;
        p.runtime().destroy(*victim.get());
        EXPECT_EQ(victim.get(), p.runtime().find("victim")) << "still there in this frame";
    });
    journal.clear();
    h.frame();
    // The killer was created first and so updates first, yet the victim still gets its update and
    // overlay. Disable and destroy follow at the end of that same frame.
    EXPECT_EQ((Lines{"victim.update", "victim.overlay", "victim.disable", "victim.destroy"}),
              journal.with("victim."));
    EXPECT_EQ(nullptr, h.rt().find("victim"));
    journal.clear();
    h.frames(2);
    EXPECT_TRUE(journal.with("victim.").empty());
}

TEST(Lifecycle, ImmediateDestroyDuringUpdateSkipsTheVictimsRemainingHooks) {
    Harness h;
    Journal journal;
    auto& killer = h.rt().createObject("killer").addComponent<Probe>(&journal, "killer");
    rt::GameObject& victimObj = h.rt().createObject("victim");
    victimObj.addComponent<Probe>(&journal, "victim");
    h.frame();
    // The killer's update precedes the victim's, so destruction happens while the victim's own
    // update is still due. The captured reference is dead after this one call, which is why the
    // test runs a single frame with the hook attached.
    killer.on(Hook::Update, [&](Probe& p) { p.runtime().destroyImmediate(victimObj); });
    journal.clear();
    h.frame();
    // No victim.update and no victim.overlay: unlike the deferred form, the two closing hooks run
    // at once and the rest of the frame passes the victim by.
    EXPECT_EQ((Lines{"victim.disable", "victim.destroy"}), journal.with("victim."));
}

TEST(Lifecycle, DestroyedComponentLeavesItsObject) {
    Harness h;
    Journal journal;
    rt::GameObject& obj = h.rt().createObject("obj");
    // Added before "kept", so getComponent returns this one for as long as it exists. The
    // reference must not be used after the frame that carries out the destruction.
    auto& doomed = obj.addComponent<Probe>(&journal, "doomed");
    obj.addComponent<Probe>(&journal, "kept");
    h.frame();
    h.rt().destroy(doomed);
    EXPECT_EQ(&doomed, obj.getComponent<Probe>()) << "still there until the end of the frame";
    journal.clear();
    h.frame();
    EXPECT_EQ((Lines{"doomed.update", "doomed.overlay", "doomed.disable", "doomed.destroy"}),
              journal.with("doomed."));
    // An assertion that ends the test, because the next line dereferences the result.
    ASSERT_NE(nullptr, obj.getComponent<Probe>());
    EXPECT_EQ("kept", obj.getComponent<Probe>()->tag());
    EXPECT_EQ(1u, obj.getComponents<Probe>().size());
    journal.clear();
    h.frame();
    EXPECT_EQ((Lines{"kept.update", "kept.overlay"}), journal.lines);
}

TEST(Lifecycle, ComponentThatNeverWokeGetsNoDestroyHooks) {
    Harness h;
    Journal journal;
    rt::GameObject& obj = h.rt().createObject("obj");
    // Deactivated before the probe is added, so the probe never wakes. With no awake to balance,
    // its destruction must stay silent too.
    obj.setActive(false);
    obj.addComponent<Probe>(&journal, "p");
    h.frame();
    h.rt().destroy(obj);
    h.frame();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(journal.lines.empty()) << "first line: " << journal.lines.front();
}

TEST(Lifecycle, TeardownOfTheRuntimeRunsNoHooks) {
    // Declared outside the block so that it outlives the harness: a hook run during teardown would
    // still have a journal to write to, and the result can be read afterwards.
    Journal journal;
    {
        Harness h;
        h.rt().createObject("obj").addComponent<Probe>(&journal, "p");
        h.frame();
        journal.clear();
    }
    EXPECT_TRUE(journal.lines.empty()) << "first line: " << journal.lines.front();
}

// ---- copies ----

TEST(Lifecycle, CopyWakesWithItsFieldsCopiedAndStaysAsleepWhenTheOriginalIsInactive) {
    Harness h;
    Journal journal;
    rt::GameObject& original = h.rt().createObject("template");
    auto& probe = original.addComponent<Probe>(&journal, "t");
    probe.marker = 42;
    rt::GameObject& child = h.rt().createObject("child", &original);
    child.addComponent<Probe>(&journal, "c");
    // A value the marker never takes, so 42 at the end proves that the hook ran and saw the copied
    // field.
    int markerSeenOnAwake = -1;

    journal.clear();
    rt::GameObject& copy = h.rt().instantiate(original);
    // Parent before child, each with its awake and enable paired, all before instantiate returns.
    // The copied probes carry the original's tag with "-copy" added, which tells their lines from
    // the original's.
    EXPECT_EQ((Lines{"t-copy.awake", "t-copy.enable", "c-copy.awake", "c-copy.enable"}),
              journal.lines);
    ASSERT_NE(nullptr, copy.getComponent<Probe>());
    EXPECT_EQ(42, copy.getComponent<Probe>()->marker);
    EXPECT_NE(nullptr, copy.transform().find("child"));

    // The copy takes over the inactive flag and therefore sleeps, which leaves time to attach an
    // awake handler before it is activated below.
    original.setActive(false);
    journal.clear();
    rt::GameObject& asleep = h.rt().instantiate(original);
    EXPECT_FALSE(asleep.activeSelf());
    EXPECT_TRUE(journal.lines.empty());
    asleep.getComponent<Probe>()->on(Hook::Awake, [&](Probe& p) { markerSeenOnAwake = p.marker; });
    asleep.setActive(true);
    EXPECT_EQ(42, markerSeenOnAwake);
}

// ---- enable/disable stay paired whatever the sequence ----

TEST(Lifecycle, EnableAndDisableStayPairedUnderRandomToggling) {
    // Fixed seeds make a failure repeatable. The generator's raw output is reduced with % because
    // the standard fixes the sequence of mt19937 but not the results of its distributions.
    for (const std::uint32_t seed : {1u, 2u, 3u, 20261222u, 987654321u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        Harness h;
        Journal journal;
        rt::GameObject& a = h.rt().createObject("a");
        rt::GameObject& b = h.rt().createObject("b", &a);
        rt::GameObject& c = h.rt().createObject("c");
        auto& p = b.addComponent<Probe>(&journal, "p");
        rt::GameObject* objects[] = {&a, &b, &c};
        for (int i = 0; i < 400; ++i) {
            const auto pick = random() % 5;
            // Drawn for each operation, even those that ignore it, such as toggling the probe or
            // running a frame.
            rt::GameObject& o = *objects[random() % 3];
            switch (pick) {
                case 0:
                    o.setActive(!o.activeSelf());
                    break;
                case 1:
                    p.setEnabled(!p.enabled());
                    break;
                case 2:
                    // The probe's object moves only between a, c and the top level, and a and c
                    // are never moved, so no cycle of parents can arise.
                    b.transform().setParent(random() % 2 ? &a.transform() : &c.transform());
                    break;
                case 3:
                    b.transform().setParent(nullptr);
                    break;
                default:
                    h.frame();
                    break;
            }
            // Enables minus disables, over the probe's whole life. It must be 1 while the probe is
            // enabled on an active object and 0 otherwise; 2 would mean a repeated enable and -1 a
            // disable without one.
            const int open = p.calls(Hook::OnEnable) - p.calls(Hook::OnDisable);
            ASSERT_EQ(p.isActiveAndEnabled() ? 1 : 0, open) << "after operation " << i;
            // Upper bounds only: a sequence need not include a frame in which the probe is able to
            // start, so zero starts is allowed.
            ASSERT_LE(p.calls(Hook::Awake), 1);
            ASSERT_LE(p.calls(Hook::Start), 1);
        }
    }
}

}  // namespace
