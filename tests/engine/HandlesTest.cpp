// Handles to objects and components: empty once their target is gone (at once or at the end
// of the frame), never resolving into another runtime, and safe when a hook destroys its own
// object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "Probe.h"
#include "engine/BoxCollider2D.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Hook;
using testing_support::Journal;
using testing_support::Probe;

// What gets destroyed: the object itself, its parent, or just the sprite component on it.
enum class Doomed { Object, Parent, Component };
// EndOfFrame goes through destroy, which leaves the target readable until the frame is over;
// AtOnce goes through destroyImmediate.
enum class When { EndOfFrame, AtOnce };

struct DestroyCase {
    const char* name;
    Doomed doomed;
    When when;
    // True only where the component alone is destroyed; the object's handle must then keep
    // resolving.
    bool objectSurvives;
};

class HandleAfterDestroy : public ::testing::TestWithParam<DestroyCase> {};

// Checks the handles twice, right after the destroy call and again after a frame. Only the first
// check tells the two ways of destroying apart; by the second, both must have led to the same
// state.
TEST_P(HandleAfterDestroy, ReadsEmptyExactlyWhenItsTargetIsGone) {
    const DestroyCase& c = GetParam();
    Harness h;
    rt::GameObject& parent = h.rt().createObject("parent");
    rt::GameObject& obj = h.rt().createObject("obj", &parent);
    rt::Handle<rt::GameObject> object(&obj);
    rt::Handle<rt::SpriteRenderer> sprite(&obj.addComponent<rt::SpriteRenderer>());
    rt::Handle<rt::Component> asBase = sprite;  // a handle to the base reads the same
    h.frame();

    switch (c.doomed) {
        case Doomed::Object:
            // The conditional operator is used as a statement here, to pick one of the two destroy
            // calls.
            c.when == When::AtOnce ? h.rt().destroyImmediate(obj) : h.rt().destroy(obj);
            break;
        case Doomed::Parent:
            c.when == When::AtOnce ? h.rt().destroyImmediate(parent) : h.rt().destroy(parent);
            break;
        case Doomed::Component:
            // Resolving the handle and dereferencing it is fine at this point, because nothing has
            // been destroyed yet.
            c.when == When::AtOnce ? h.rt().destroyImmediate(*sprite.get())
                                   : h.rt().destroy(*sprite.get());
            break;
    }
    const bool goneAtOnce = c.when == When::AtOnce;
    // After a deferred destroy the component handles still resolve; after an immediate one they
    // are empty, also when it was the object or its parent that went.
    EXPECT_EQ(!goneAtOnce, static_cast<bool>(sprite));
    EXPECT_EQ(!goneAtOnce, static_cast<bool>(asBase));
    // The object's handle is empty here only if the destruction was immediate and took the object
    // along. ComponentAtOnce gives !true || true, so it still resolves; ParentAtOnce gives !true
    // || false, so it is empty.
    EXPECT_EQ(!goneAtOnce || c.objectSurvives, static_cast<bool>(object));

    h.frame();
    EXPECT_FALSE(sprite);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(nullptr, sprite.get());
    EXPECT_EQ(c.objectSurvives, static_cast<bool>(object));
    if (c.objectSurvives) {
        // The surviving object must have dropped the component from its own list too, not merely
        // have made the handle empty.
        EXPECT_EQ(nullptr, object->getComponent<rt::SpriteRenderer>());
    }
    EXPECT_EQ(c.objectSurvives, h.rt().find("obj") != nullptr);
    h.frames(3);  // nothing freed is touched again
}

// Three targets times two moments; the name of each case becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandleAfterDestroy,
    ::testing::Values(DestroyCase{"ObjectAtEndOfFrame", Doomed::Object, When::EndOfFrame, false},
                      DestroyCase{"ObjectAtOnce", Doomed::Object, When::AtOnce, false},
                      DestroyCase{"ParentAtEndOfFrame", Doomed::Parent, When::EndOfFrame, false},
                      DestroyCase{"ParentAtOnce", Doomed::Parent, When::AtOnce, false},
                      DestroyCase{"ComponentAtEndOfFrame", Doomed::Component, When::EndOfFrame,
                                  true},
                      DestroyCase{"ComponentAtOnce", Doomed::Component, When::AtOnce, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Handles, StayEmptyWhenTheSlotIsReusedByANewObject) {
    Harness h;
    rt::GameObject& first = h.rt().createObject("first");
    // Kept by value, since "first" must not be touched once it has been destroyed.
    const rt::EntityRef oldRef = first.ref();
    rt::Handle<rt::GameObject> old(&first);
    h.rt().destroyImmediate(first);
    h.frame();
    rt::GameObject& second = h.rt().createObject("second");
    // A precondition of the test: if the new object took another slot, the empty old handle would
    // prove nothing about reuse. With the same slot, something besides the slot number has to tell
    // the two objects apart.
    ASSERT_EQ(oldRef.slot, second.ref().slot) << "the new object should take the freed slot";
    EXPECT_FALSE(old);
    EXPECT_EQ(&second, rt::Handle<rt::GameObject>(&second).get());
}

TEST(Handles, ToAnEarlierRuntimeReadEmptyInANewOne) {
    rt::Handle<rt::GameObject> object;
    rt::Handle<rt::SpriteRenderer> sprite;
    {
        // This harness ends with the block, and its runtime with it, while both handles live on
        // outside.
        Harness first;
        rt::GameObject& obj = first.rt().createObject("obj");
        object = &obj;
        sprite = &obj.addComponent<rt::SpriteRenderer>();
        first.frame();
        ASSERT_TRUE(object);
    }
    EXPECT_FALSE(object);  // no runtime at all
    Harness second;
    // Fill the same slots in the new runtime.
    for (int i = 0; i < 8; ++i)
        second.rt().createObject("n" + std::to_string(i)).addComponent<rt::SpriteRenderer>();
    // Slots in the new runtime are now taken, so a handle that compared too little could resolve
    // to one of these strangers.
    second.frame();
    EXPECT_FALSE(object);
    EXPECT_FALSE(sprite);
}

TEST(Handles, ResolveThroughTheCurrentRuntimeOnly) {
    Harness outer;
    rt::Handle<rt::GameObject> outerObject(&outer.rt().createObject("outer"));
    {
        // While it lives, the inner runtime is the current one, and handles resolve through the
        // current runtime.
        Harness inner;
        rt::Handle<rt::GameObject> innerObject(&inner.rt().createObject("inner"));
        EXPECT_FALSE(outerObject) << "an object of another runtime must not resolve";
        EXPECT_TRUE(innerObject);
    }
    EXPECT_TRUE(outerObject) << "the outer runtime is current again";
    EXPECT_EQ(&outer.rt(), rt::Runtime::current());
}

// Fault: destroying a runtime that is not the newest left the newest one unreachable (no
// current runtime, every handle empty) and later pointed "current" at freed memory.
TEST(Handles, RuntimeDestroyedOutOfOrderKeepsTheLiveOneCurrent) {
    // Held by pointer so that the older harness can go first; local objects would be destroyed in
    // reverse order of creation.
    auto first = std::make_unique<Harness>();
    auto second = std::make_unique<Harness>();
    rt::Handle<rt::GameObject> obj(&second->rt().createObject("obj"));
    first.reset();
    // Removing the older runtime must leave the newer one current, and its handles working.
    EXPECT_EQ(&second->rt(), rt::Runtime::current());
    EXPECT_TRUE(obj);
    second->frame();
    second.reset();
    // With the last runtime gone there must be no current one, rather than a pointer to the one
    // destroyed before it.
    EXPECT_EQ(nullptr, rt::Runtime::current());
    EXPECT_FALSE(obj);
}

TEST(Handles, NeedLogsTheMissingReferenceOnceAndYieldsNull) {
    Harness h;
    rt::GameObject& obj = h.rt().createObject("board");
    rt::Handle<rt::GameObject> board(&obj);
    // A handle that resolves yields its target and logs nothing.
    EXPECT_EQ(&obj, rt::need(board, "board"));
    EXPECT_EQ(0, h.logCount("missing reference: board"));
    h.rt().destroyImmediate(obj);
    EXPECT_EQ(nullptr, rt::need(board, "board"));
    EXPECT_EQ(1, h.logCount("missing reference: board"));
    // A handle that was never set is treated like one whose target has gone: null, and one log
    // line with the given name.
    EXPECT_EQ(nullptr, rt::need(rt::Handle<rt::GameObject>(), "never set"));
    EXPECT_EQ(1, h.logCount("missing reference: never set"));
}

// ---- a hook that destroys its own object or itself ----

// What runs the code that destroys: one of the component's hooks, or something it started.
enum class From { Hook, TweenCompletion, DelayedCall, Routine };

struct SelfDestroyCase {
    const char* name;
    From from;
    // Read only when "from" is Hook; the other three sources leave the default untouched.
    Hook hook = Hook::Update;
};

enum class Victim { OwnObject, OwnComponent };

// Each test takes one source, one moment and one victim, combined from the three lists at the
// instantiation below.
class DestroyFromOwnHook
    : public ::testing::TestWithParam<std::tuple<SelfDestroyCase, When, Victim>> {};

// Arms one source with code that destroys its own component or object, sets it off, and then lets
// frames pass. The code must run once, onDestroy must run once, and nothing may be logged as an
// error.
TEST_P(DestroyFromOwnHook, IsSafeAndHappensOnce) {
    const auto& [c, when, victim] = GetParam();
    Harness h;
    Journal journal;
    rt::GameObject& obj = h.rt().createObject("self");
    // The collider lets the object take presses and overlap another one; the pointer and trigger
    // cases depend on it.
    obj.addComponent<rt::BoxCollider2D>();
    auto& probe = obj.addComponent<Probe>(&journal, "self");
    rt::Handle<rt::GameObject> object(&obj);
    rt::Handle<Probe> self(&probe);

    int fired = 0;
    // "when" and "victim" are structured bindings, which a lambda cannot capture directly before
    // C++20, hence the copies by init-capture.
    auto destroy = [&h, &fired, when = when, victim = victim](Probe& p) {
        ++fired;
        rt::Runtime& rt = h.rt();
        if (victim == Victim::OwnObject)
            when == When::AtOnce ? rt.destroyImmediate(p.gameObject()) : rt.destroy(p.gameObject());
        else
            when == When::AtOnce ? rt.destroyImmediate(p) : rt.destroy(p);
    };
    switch (c.from) {
        case From::TweenCompletion:
            // The callback goes through the handle instead of holding the component itself. The
            // 0.1 s tween ends well within the frames run further down, about 6 frames at 60 per
            // second.
            rt::tween::localMove(obj, {10, 0, 0}, 0.1f).onComplete([&] { destroy(*self.get()); });
            break;
        case From::DelayedCall:
            // A delayed call is started by name, so the operation has to be registered before
            // invoke.
            probe.registerOperation("Vanish", [&] { destroy(*self.get()); });
            probe.invoke("Vanish", 0.1f);
            break;
        case From::Routine:
            probe.startRoutine(0.1f, rt::TimeKind::Scaled, [&] { destroy(*self.get()); });
            break;
        case From::Hook:
            probe.on(c.hook, destroy);
            // The trigger needs a second collider; both objects stay at the origin and so overlap.
            if (c.hook == Hook::Trigger)
                h.rt().createObject("other").addComponent<rt::BoxCollider2D>();
            break;
    }

    // Start, Update, Overlay and Trigger need nothing but running frames; the pointer hooks and
    // OnDisable are set off by hand afterwards.
    h.frame();
    if (c.from == From::Hook) {
        // One press serves both cases, as the frame of the press already brings the first drag
        // step.
        if (c.hook == Hook::PointerDown || c.hook == Hook::PointerDrag) h.pressAt({0, 0, 0});
        if (c.hook == Hook::PointerUp) {
            h.pressAt({0, 0, 0});
            h.releaseAt({0, 0, 0});
        }
        // Destroying from within OnDisable must not lead back into the same hook; the count of
        // runs below would show it.
        if (c.hook == Hook::OnDisable) obj.setActive(false);
    }
    h.frames(10);

    EXPECT_EQ(1, fired) << "the destroying hook ran " << fired << " times";
    EXPECT_FALSE(self);
    // Destroying the component must leave its object alive, while destroying the object empties
    // both handles.
    EXPECT_EQ(victim == Victim::OwnComponent, static_cast<bool>(object));
    EXPECT_EQ(1, journal.count("self.destroy")) << "onDestroy must run exactly once";
    EXPECT_TRUE(h.errors().empty());
    // Further frames after the checks, so that a leftover reference to the destroyed target would
    // still get its chance to be used.
    h.frames(5);
}

// Builds names such as "Update_AtOnce_Object". Test names have to be unique within the suite, so
// all three parts are needed.
std::string selfDestroyName(
    const ::testing::TestParamInfo<std::tuple<SelfDestroyCase, When, Victim>>& info) {
    const auto& [c, when, victim] = info.param;
    return std::string(c.name) + (when == When::AtOnce ? "_AtOnce" : "_EndOfFrame") +
           (victim == Victim::OwnObject ? "_Object" : "_Component");
}

// 11 sources times 2 moments times 2 victims makes 44 tests.
INSTANTIATE_TEST_SUITE_P(
    Hooks, DestroyFromOwnHook,
    ::testing::Combine(
        ::testing::Values(SelfDestroyCase{"Start", From::Hook, Hook::Start},
                          SelfDestroyCase{"Update", From::Hook, Hook::Update},
                          SelfDestroyCase{"Overlay", From::Hook, Hook::Overlay},
                          SelfDestroyCase{"PointerDown", From::Hook, Hook::PointerDown},
                          SelfDestroyCase{"PointerDrag", From::Hook, Hook::PointerDrag},
                          SelfDestroyCase{"PointerUp", From::Hook, Hook::PointerUp},
                          SelfDestroyCase{"Trigger", From::Hook, Hook::Trigger},
                          SelfDestroyCase{"OnDisable", From::Hook, Hook::OnDisable},
                          SelfDestroyCase{"TweenCompletion", From::TweenCompletion},
                          SelfDestroyCase{"DelayedCall", From::DelayedCall},
                          SelfDestroyCase{"Routine", From::Routine}),
        ::testing::Values(When::EndOfFrame, When::AtOnce),
        ::testing::Values(Victim::OwnObject, Victim::OwnComponent)),
    selfDestroyName);

// Fault: destroying a component at once from its own onDestroy re-entered onDestroy without
// end (stack overflow).
TEST(Handles, DestroyImmediateFromOwnOnDestroyRunsTheHookOnce) {
    Harness h;
    Journal journal;
    rt::GameObject& obj = h.rt().createObject("obj");
    auto& probe = obj.addComponent<Probe>(&journal, "p");
    // Calls every way of destroying from inside onDestroy, for the object and for the component;
    // none of them may start the hook again.
    probe.on(Hook::OnDestroy, [&h](Probe& p) {
        h.rt().destroy(p.gameObject());
        h.rt().destroyImmediate(p.gameObject());
        h.rt().destroyImmediate(p);
    });
    h.frame();
    h.rt().destroy(obj);
    h.frames(3);
    EXPECT_EQ(1, journal.count("p.destroy"));
    // The search covers inactive objects as well, so an object that was merely switched off would
    // be found and fail the test.
    EXPECT_EQ(nullptr, h.rt().findIncludingInactive("obj"));
}

}  // namespace

// Fault: a component added to an object already destroyed at once (through a pointer still
// held in the same frame) took a live slot; the object then freed it, and the next update
// pass called into freed memory.
TEST(Handles, ComponentAddedToADestroyedObjectNeverComesAlive) {
    Harness h;
    Journal journal;
    rt::GameObject& obj = h.rt().createObject("obj");
    h.rt().destroyImmediate(obj);
    // The reference to the destroyed object is still usable within this frame, and addComponent
    // still has to return a component, but one that never gets a live slot.
    Probe& late = obj.addComponent<Probe>(&journal, "late");
    EXPECT_FALSE(rt::Handle<Probe>(&late));
    h.frames(3);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(journal.lines.empty()) << "first line: " << journal.lines.front();
    EXPECT_EQ(nullptr, h.rt().findObjectOfType<Probe>());
}

// Fault: re-parenting under (or moving out) an object destroyed at once in the same frame
// left a live object linked to freed memory.
TEST(Handles, ReparentingToOrFromADestroyedObjectIsIgnored) {
    Harness h;
    rt::GameObject& dead = h.rt().createObject("dead");
    rt::GameObject& live = h.rt().createObject("live");
    rt::GameObject& other = h.rt().createObject("other");
    h.rt().destroyImmediate(dead);
    // Both directions are tried: a live object moved under a destroyed one, and a destroyed one
    // moved under a live one. Either call must change nothing.
    live.transform().setParent(&dead.transform());
    dead.transform().setParent(&other.transform());
    EXPECT_EQ(nullptr, live.transform().parent());
    EXPECT_EQ(0, other.transform().childCount());
    h.frames(2);
    EXPECT_EQ(&live, h.rt().find("live"));
    // The remaining roots are "live" and "other".
    EXPECT_EQ(2u, h.rt().roots().size());
    // An ordinary move must still work after the ignored ones, and find must reach "live" as a
    // child as it did as a root.
    live.transform().setParent(&other.transform());
    EXPECT_EQ(&live, h.rt().find("live"));
}
