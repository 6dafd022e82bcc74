// Audio sources: restart on play, clip end and loop, real-time playback that the listener's
// pause holds still, and stopping with the source's object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// One speaker with a half-second clip, shared by most tests here. The harness is declared first
// because the two references below are made from its runtime.
struct Stage {
    Harness h;
    rt::GameObject& obj;
    rt::AudioSource& source;
    Stage() : obj(h.rt().createObject("speaker")), source(obj.addComponent<rt::AudioSource>()) {
        source.clip = {"water"};
        // The tests' times are chosen around this length: 0.3 s is before the end, 0.6 s is past
        // it.
        h.audio().setClipLength("water", 0.5f);
    }
    // "+water" for a start, "-water" for a stop.
    std::vector<std::string> events() {
        // Flattens the backend's log into signed names in the order they happened, so order and
        // number can be checked in one comparison.
        std::vector<std::string> out;
        for (const auto& e : h.audio().events()) out.push_back((e.started ? "+" : "-") + e.clip);
        return out;
    }
    // A copy's references would still name the object and source in the first stage's harness.
    Stage(const Stage&) = delete;
};

using Events = std::vector<std::string>;

// Looping keeps the clip from ending by itself, so the stop in the log can only come from the
// second play().
TEST(Audio, PlayWhilePlayingRestartsFromTheBeginning) {
    Stage s;
    s.source.loop = true;
    s.source.play();
    s.h.seconds(0.2);
    EXPECT_NEAR(0.2f, s.source.time(), 1e-3f);
    s.source.play();
    EXPECT_EQ(0.f, s.source.time());
    EXPECT_TRUE(s.source.isPlaying());
    EXPECT_EQ((Events{"+water", "-water", "+water"}), s.events())
        << "a restart stops the old playback: never a second layer";
}

// One run of a clip and what is expected after it: whether it still plays, where it stands and
// what the backend was told.
struct PlaybackCase {
    const char* name;
    bool loop;
    float clipLength;  // 0: a clip of unknown length
    double run;
    bool playing;
    float time;
    Events events;
};

class Playback : public ::testing::TestWithParam<PlaybackCase> {};

// The case's clip length replaces the stage's half second, and this is done before play().
TEST_P(Playback, EndsOrWrapsAtTheClipEnd) {
    const PlaybackCase& c = GetParam();
    Stage s;
    s.h.audio().setClipLength("water", c.clipLength);
    s.source.loop = c.loop;
    s.source.play();
    s.h.seconds(c.run);
    EXPECT_EQ(c.playing, s.source.isPlaying());
    EXPECT_NEAR(c.time, s.source.time(), 1e-3f);
    EXPECT_EQ(c.events, s.events());
}

// The looped case runs 1.2 s over a 0.5 s clip: two full turns take 1.0 s and leave 0.2 s. Its log
// holds one start only, so wrapping round is not reported as a stop and a new start. A clip that
// ends goes back to time 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Playback,
    ::testing::Values(PlaybackCase{"BeforeTheEnd", false, 0.5f, 0.3, true, 0.3f, {"+water"}},
                      PlaybackCase{
                          "StopsAtTheEnd", false, 0.5f, 0.6, false, 0, {"+water", "-water"}},
                      PlaybackCase{"LoopWraps", true, 0.5f, 1.2, true, 0.2f, {"+water"}},
                      PlaybackCase{"UnknownLengthNeverEnds", false, 0, 3, true, 3, {"+water"}}),
    [](const auto& p) { return std::string(p.param.name); });

// 0.2 s are played before the pause and the 2 s of pause add nothing. After it, 0.25 s more bring
// the clip to 0.45 s, still short of 0.5, and the last 0.1 s takes it past the end.
TEST(Audio, ListenerPauseHoldsPlaybackTimeStill) {
    Stage s;
    s.source.play();
    s.h.seconds(0.2);
    s.h.rt().audioListener().setPaused(true);
    s.h.seconds(2);
    EXPECT_TRUE(s.source.isPlaying()) << "a paused clip does not run out";
    EXPECT_NEAR(0.2f, s.source.time(), 1e-3f);
    s.h.rt().audioListener().setPaused(false);
    s.h.seconds(0.25);
    EXPECT_TRUE(s.source.isPlaying());
    s.h.seconds(0.1);
    EXPECT_FALSE(s.source.isPlaying()) << "the remaining 0.3 s ran after the pause";
}

TEST(Audio, PlaybackRunsOnRealTime) {
    Stage s;
    // Scaled time stands still at 0, so the 0.3 s measured below can only come from the unscaled
    // clock.
    s.h.rt().time().timeScale = 0;
    s.source.play();
    s.h.seconds(0.3);
    EXPECT_NEAR(0.3f, s.source.time(), 1e-3f);
}

// Plays four times: heard, under a paused listener, at listener volume 0 and with no clip. Each
// condition is undone before the next, so every silent play has one reason, and only the first may
// leave a trace.
TEST(Audio, TraceNamesOnlyAudibleStarts) {
    Stage s;
    s.source.play();
    s.h.rt().audioListener().setPaused(true);
    s.source.play();
    s.h.rt().audioListener().setPaused(false);
    s.h.rt().audioListener().setVolume(0);
    s.source.play();
    s.h.rt().audioListener().setVolume(1);
    s.source.clip = {};
    s.source.play();
    EXPECT_EQ(std::vector<std::string>{"sound water"}, s.h.traces());
    EXPECT_EQ(1, s.h.audio().audibleStarts("water"));
}

// Tries both ends on the source, and the upper end on the listener.
TEST(Audio, VolumesAreClampedToTheUnitRange) {
    Stage s;
    s.source.setVolume(3);
    EXPECT_EQ(1.f, s.source.volume());
    s.source.setVolume(-1);
    EXPECT_EQ(0.f, s.source.volume());
    s.h.rt().audioListener().setVolume(7);
    EXPECT_EQ(1.f, s.h.rt().audioListener().volume());
}

// The flag is set after the component was added, so it has to be read later than that, when the
// loaded scene starts.
TEST(Audio, PlayOnAwakeStartsASourceOfALoadedScene) {
    Harness h;
    h.rt().scenes().add(0, "s", [](rt::Runtime& rt) {
        auto& source = rt.createObject("music").addComponent<rt::AudioSource>();
        source.clip = {"music"};
        source.loop = true;
        source.playOnAwake = true;
    });
    h.load(0);
    EXPECT_TRUE(h.rt().find("music")->getComponent<rt::AudioSource>()->isPlaying());
    EXPECT_EQ(1, h.audio().audibleStarts("music"));
}

// The ways a source can disappear: its object destroyed in the ordinary way or at once, the
// component alone destroyed, or another scene loaded.
enum class Gone { ObjectLater, ObjectAtOnce, Component, Scene };

struct StopCase {
    const char* name;
    Gone gone;
    bool objectEverActive;
};

// Plays a source, takes it away in the case's manner and expects exactly one start and one stop,
// whether or not its object had ever been active.
class DestroyedSource : public ::testing::TestWithParam<StopCase> {};

// Fault (the inactive cases): a source played on an object that had never been active was
// not stopped when destroyed, so the backend kept playing a source that no longer existed.
TEST_P(DestroyedSource, StopsPlaying) {
    const StopCase& c = GetParam();
    Stage s;
    // Gives the scene case somewhere to go; nothing in it could make a sound.
    s.h.rt().scenes().add(1, "empty", [](rt::Runtime&) {});
    // A looping clip has no end of its own, so a stop in the log must come from the destruction.
    s.source.loop = true;
    if (!c.objectEverActive) {
        rt::GameObject& hidden = s.h.rt().createObject("hidden");
        // Done before the component is added, so the source never belongs to an active object.
        hidden.setActive(false);
        auto& source = hidden.addComponent<rt::AudioSource>();
        source.clip = {"water"};
        // Removes the stage's own speaker, so that only the hidden source is left. From here on in
        // this branch s.obj and s.source name destroyed things and must not be used.
        s.h.rt().destroyImmediate(s.obj);
        // Empties the log before the hidden source plays, so the comparison at the end sees its
        // events alone.
        s.h.audio().clear();
        source.play();  // played before its object was ever active
        ASSERT_TRUE(source.isPlaying());
        switch (c.gone) {
            case Gone::ObjectLater:
                s.h.rt().destroy(hidden);
                break;
            case Gone::ObjectAtOnce:
                s.h.rt().destroyImmediate(hidden);
                break;
            case Gone::Component:
                s.h.rt().destroy(source);
                break;
            case Gone::Scene:
                s.h.rt().loadScene(1);
                break;
        }
    } else {
        s.source.play();
        switch (c.gone) {
            case Gone::ObjectLater:
                s.h.rt().destroy(s.obj);
                break;
            case Gone::ObjectAtOnce:
                s.h.rt().destroyImmediate(s.obj);
                break;
            case Gone::Component:
                s.h.rt().destroy(s.source);
                break;
            case Gone::Scene:
                s.h.rt().loadScene(1);
                break;
        }
    }
    // Lets the removals that do not happen at once take effect before the log is read.
    s.h.frame();
    EXPECT_EQ((Events{"+water", "-water"}), s.events());
}

// Each of the four ways is run with an object that was active and with one that never was, which
// makes eight cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyedSource,
    ::testing::Values(StopCase{"ObjectLater", Gone::ObjectLater, true},
                      StopCase{"ObjectAtOnce", Gone::ObjectAtOnce, true},
                      StopCase{"Component", Gone::Component, true},
                      StopCase{"SceneLoad", Gone::Scene, true},
                      StopCase{"NeverActiveObjectLater", Gone::ObjectLater, false},
                      StopCase{"NeverActiveObjectAtOnce", Gone::ObjectAtOnce, false},
                      StopCase{"NeverActiveComponent", Gone::Component, false},
                      StopCase{"NeverActiveSceneLoad", Gone::Scene, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
