// The world under the runtime: the objects' world is their runtime's, a runtime's frame runs
// with its own world current (whichever runtime was made last), and what the world lends out
// (the sound backend above all, which the game may swap) is the runtime's as it is now.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Probe.h"
#include "engine/AudioSource.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "platform/headless/RecordingAudio.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::Hook;
using testing_support::Probe;

int starts(const rt::RecordingAudio& audio, const std::string& clip) {
    const auto& events = audio.events();
    return static_cast<int>(std::count_if(
        events.begin(), events.end(), [&](const auto& e) { return e.started && e.clip == clip; }));
}

// Fault it guards: a frame of an older runtime running against the newest world, so its
// tweens, handles and sounds land in the other runtime.
TEST(World, AFrameRunsWithItsOwnWorldCurrentAndGivesTheOuterOneBack) {
    Harness older;
    rt::GameObject& mover = older.rt().createObject("mover");
    Probe& probe = mover.addComponent<Probe>();
    Harness newer;
    ASSERT_EQ(&newer.rt().world(), rt::World::current()) << "the newest world is current";

    const rt::World* currentInUpdate = nullptr;
    bool ownObjectResolved = false;
    probe.on(Hook::Update, [&](Probe& self) {
        currentInUpdate = rt::World::current();
        ownObjectResolved = rt::Handle<rt::GameObject>(&self.gameObject()).get() != nullptr;
        rt::tween::moveX(self.gameObject(), 100, 1.f);
        self.setEnabled(false);
    });
    older.frame();

    EXPECT_EQ(&older.rt().world(), currentInUpdate);
    EXPECT_TRUE(ownObjectResolved) << "a handle made in a frame resolves in that frame's world";
    EXPECT_EQ(1, older.rt().tweens().runningCountFor(mover.ref()));
    EXPECT_EQ(0, newer.rt().tweens().runningCount()) << "the tween went to the other runtime";
    EXPECT_EQ(&newer.rt().world(), rt::World::current()) << "the newest world is current again";
    EXPECT_EQ(&newer.rt(), rt::Runtime::current());
}

TEST(World, ObjectsAndComponentsBelongToTheWorldOfTheirRuntime) {
    Harness h;
    rt::GameObject& parent = h.rt().createObject("parent");
    rt::GameObject& child = h.rt().world().createObject("child", &parent);
    Probe& probe = child.addComponent<Probe>();
    EXPECT_EQ(&h.rt().world(), &parent.world());
    EXPECT_EQ(&h.rt().world(), &probe.world());
    EXPECT_EQ(&h.rt(), &probe.runtime());
    EXPECT_EQ(&child, h.rt().find("child")) << "made through the world, found through the runtime";
    EXPECT_EQ(&parent.transform(), child.transform().parent());
}

// Fault it guards: a world that kept the backend it was made with, so sounds played after the
// game plugged in its own backend went to the old one.
TEST(World, SoundsGoToTheBackendPluggedInNow) {
    Harness h;
    rt::RecordingAudio other;
    rt::AudioSource& source = h.rt().createObject("speaker").addComponent<rt::AudioSource>();
    source.clip = {"chime"};

    source.play();
    h.rt().setAudio(&other);
    source.play();
    h.rt().setAudio(&h.audio());
    source.play();

    EXPECT_EQ(2, starts(h.audio(), "chime"));
    EXPECT_EQ(1, starts(other, "chime"));
    EXPECT_EQ(3, std::count(h.traces().begin(), h.traces().end(), "sound chime"))
        << "each audible start is traced through the runtime's trace";
}

}  // namespace
