// The sound registry: single instance, named playback, mute, music and vibration.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "scenes/GameScenes.h"
#include "scenes/PersistentObjects.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Ids for scenes that single tests register themselves; each has to be added to the scene list
// before it is loaded.
constexpr int kLaterScene = 101;
constexpr int kDuplicateNames = 102;
constexpr int kOwnEntries = 103;
constexpr int kNoEntries = 104;

// Fixture around one harness. The helpers go through the static AudioManager::instance, so they
// follow whichever registry is in use. No scene is loaded until a test calls boot() or loads its
// own, which lets a test register scenes first.
class SoundRegistry : public ::testing::Test {
protected:
    Harness h{true};

    // There is no reference to return without a registry, so the failure is recorded and the whole
    // test program is aborted.
    AudioManager& registry() {
        AudioManager* a = AudioManager::instance.get();
        if (!a) {
            ADD_FAILURE() << "no sound registry instance";
            std::abort();
        }
        return *a;
    }
    rt::AudioSource& source(const std::string& name) {
        // Takes the first entry of that name, the same rule as the registry's own lookup, and
        // needs that entry to have a source.
        for (Sound& s : registry().sounds)
            if (s.name == name) return *s.source.get();
        ADD_FAILURE() << "no sound " << name;
        std::abort();
    }
    bool playing(const std::string& name) { return source(name).isPlaying(); }
    // Counts by clip name, which can differ from the sound's name: the sound "pop" below plays the
    // clip "pop-first".
    int starts(const std::string& clip) {
        int n = 0;
        for (const auto& e : h.audio().events()) n += (e.started && e.clip == clip) ? 1 : 0;
        return n;
    }
    void boot() {
        h.load(scene::MainMenu);
        h.frame();
    }
};

TEST_F(SoundRegistry, ProcessStartsWithMusicPlayingUnmutedAndVibrating) {
    boot();
    AudioManager& a = registry();
    EXPECT_FALSE(a.isSoundMute);
    // This flag is false while the music plays, so musicPlaying() is the one to ask whether it is
    // running.
    EXPECT_FALSE(a.isBgPlaying);
    EXPECT_TRUE(a.canVibrate);
    EXPECT_TRUE(a.musicPlaying());
    // The music is known by its position, not its name: BgController works on entry 0, and the
    // loops over the other sounds begin at 1.
    EXPECT_EQ(a.sounds[0].name, "music");
    for (std::size_t i = 1; i < a.sounds.size(); ++i)
        EXPECT_FALSE(a.sounds[i].source->isPlaying()) << a.sounds[i].name;
    EXPECT_EQ(a.gameObject().getComponents<rt::AudioSource>().size(), a.sounds.size())
        << "one source per entry, on the registry's own object";
    EXPECT_EQ(h.errors(), std::vector<std::string>{});
}

TEST_F(SoundRegistry, EveryNameInUseIsRegistered) {
    boot();
    for (const char* name : {"Clicked", "play", "wow", "jump", "water", "oven", "machine", "cream",
                             "sprinkle", "bite", "box"}) {
        // Play and Stop each look the name up, and an unknown one would log an error, so a clean
        // error list covers both.
        registry().Play(name);
        registry().Stop(name);
    }
    EXPECT_EQ(h.errors(), std::vector<std::string>{});
}

TEST_F(SoundRegistry, LaterCopyRemovesItselfAtTheEndOfTheFrame) {
    boot();
    AudioManager& first = registry();
    h.seconds(1);
    // A copy made during a frame stays until that frame ends, and creates no sources.
    auto& copy = h.rt().createObject("AudioManager copy").addComponent<AudioManager>();
    // Gives the copy entries of its own, so the zero sources checked below do not merely reflect
    // an empty list.
    copy.sounds = first.sounds;
    // The reference dangles once the copy is destroyed; the handle can still be asked and then
    // tests false.
    rt::Handle<AudioManager> copyHandle(&copy);
    EXPECT_EQ(h.rt().findObjectsOfType<AudioManager>().size(), 2u)
        << "the copy waits for the end of the frame";
    EXPECT_EQ(copy.gameObject().getComponents<rt::AudioSource>().size(), 0u)
        << "the copy creates no sources";
    h.frame();
    EXPECT_FALSE(copyHandle) << "the copy is gone after the frame";
    EXPECT_EQ(AudioManager::instance.get(), &first);
}

TEST_F(SoundRegistry, CopyCarriedByALaterSceneIsGoneBeforeThatSceneRuns) {
    // This scene adds the same persistent objects as the first, so loading it brings in a second
    // registry.
    h.rt().scenes().add(kLaterScene, "later",
                        [](rt::Runtime& rt) { scenes::addPersistentObjects(rt); });
    boot();
    AudioManager& first = registry();
    h.seconds(1);
    h.load(kLaterScene);
    // Checked right after the load with no frame run, unlike the copy made in mid-frame, which is
    // still there until the frame ends.
    EXPECT_EQ(h.rt().findObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_EQ(AudioManager::instance.get(), &first);
    h.frame();
    // The events are not cleared in this test, so the single start is the one from boot.
    EXPECT_EQ(starts("music"), 1) << "the music plays on across the load, not restarted";
    EXPECT_TRUE(first.musicPlaying());
    registry().Play("Clicked");
    // The surviving registry must still have working sources of its own after the copy has gone.
    EXPECT_TRUE(first.sounds[1].source->isPlaying());
}

TEST_F(SoundRegistry, MuteSilencesPlayOnly) {
    boot();
    AudioManager& a = registry();
    // Started before muting, so that the flag can be shown to leave a running sound alone.
    a.Play("water");
    // The music is switched off first; otherwise finding it playing after BgController(true) would
    // prove nothing.
    a.BgController(false);
    a.isSoundMute = true;
    EXPECT_TRUE(playing("water")) << "muting stops nothing";
    a.Play("Clicked");
    EXPECT_FALSE(playing("Clicked"));
    // Rules out a sound that was started and at once stopped, which isPlaying alone would miss.
    EXPECT_EQ(starts("Clicked"), 0);
    a.Stop("water");
    EXPECT_FALSE(playing("water")) << "Stop works while muted";
    a.BgController(true);
    EXPECT_TRUE(a.musicPlaying()) << "the music switch ignores mute";
    a.isSoundMute = false;
    EXPECT_FALSE(playing("Clicked")) << "unmuting restarts nothing";
    a.Play("Clicked");
    EXPECT_TRUE(playing("Clicked"));
}

TEST_F(SoundRegistry, PlayRestartsAPlayingSoundFromTheBeginning) {
    // With 10 seconds of clip, one second of looping cannot wrap around, so the playback time
    // still shows how long it has run.
    h.audio().setClipLength("water", 10);
    boot();
    registry().Play("water");  // looping
    h.seconds(1);
    EXPECT_GT(source("water").time(), 0.9f);
    registry().Play("water");
    // Read before another frame runs, so the restarted time is exactly 0.
    EXPECT_EQ(source("water").time(), 0.f);
    int playingSources = 0;
    for (auto* s : registry().gameObject().getComponents<rt::AudioSource>())
        playingSources += (s->isPlaying() && s->clip.name == "water") ? 1 : 0;
    EXPECT_EQ(playingSources, 1) << "no second layer";
}

TEST_F(SoundRegistry, KillAllSoundsStopsEverythingButTheMusic) {
    boot();
    for (const char* name : {"Clicked", "water", "oven", "machine", "cream"}) registry().Play(name);
    registry().KillAllSounds();
    // Starts at 1 to skip the music, which the next check expects to be still playing.
    for (std::size_t i = 1; i < registry().sounds.size(); ++i)
        EXPECT_FALSE(registry().sounds[i].source->isPlaying()) << registry().sounds[i].name;
    EXPECT_TRUE(registry().musicPlaying());
}

TEST_F(SoundRegistry, NamesCompareExactly) {
    boot();
    struct Case {
        const char* name;
        bool muted;
    };
    // Near misses in case and spacing. The last case repeats one while muted: the name is looked
    // up before the mute flag matters, so a wrong name is reported even then.
    const Case cases[] = {{"clicked", false},
                          {"CLICKED", false},
                          {"Clicked ", false},
                          {"", false},
                          {"clicked", true}};
    for (const Case& c : cases) {
        h.clearLog();
        registry().isSoundMute = c.muted;
        registry().Play(c.name);
        // Comparing the whole list also requires that the call logs a single error.
        EXPECT_EQ(h.errors(),
                  std::vector<std::string>{"Sound " + std::string(c.name) + " not found"})
            << "Play '" << c.name << "' muted " << c.muted;
        h.clearLog();
        registry().Stop(c.name);
        EXPECT_EQ(h.errors(),
                  std::vector<std::string>{"Sound " + std::string(c.name) + " not found"})
            << "Stop '" << c.name << "'";
    }
    // None of the near misses started the real sound.
    EXPECT_FALSE(playing("Clicked"));
}

TEST_F(SoundRegistry, FirstEntryOfADuplicatedNameWins) {
    h.rt().scenes().add(kDuplicateNames, "dups", [](rt::Runtime& rt) {
        auto& a = rt.createObject("AudioManager").addComponent<AudioManager>();
        auto sound = [](const char* name, const char* clip) {
            Sound s;
            s.name = name;
            s.clip = {clip};
            return s;
        };
        // Two entries share a name but have different clips, so the start counts show which one
        // was picked.
        a.sounds = {sound("music", "music"), sound("pop", "pop-first"), sound("pop", "pop-second")};
    });
    h.load(kDuplicateNames);
    registry().Play("pop");
    EXPECT_EQ(starts("pop-first"), 1);
    EXPECT_EQ(starts("pop-second"), 0);
    EXPECT_FALSE(registry().musicPlaying()) << "music without playOnAwake waits for its switch";
}

TEST_F(SoundRegistry, EachSourceTakesItsEntrysValuesAndAnUnsetEntryHasNone) {
    struct Entry {
        const char* name;
        float volum;
        bool loop;
        bool playOnAwake;
    };
    // Static, because the scene builder below captures nothing and still reads the table. The rows
    // cover all four combinations of loop and playOnAwake.
    static constexpr Entry kEntries[] = {
        {"theme", 0.3f, true, true},
        {"ding", 0.9f, false, false},
        {"hum", 0.6f, true, false},
        {"chime", 0.5f, false, true},
    };
    h.rt().scenes().add(kOwnEntries, "own entries", [](rt::Runtime& rt) {
        auto& a = rt.createObject("AudioManager").addComponent<AudioManager>();
        for (const Entry& e : kEntries) {
            Sound s;
            s.name = e.name;
            s.clip = {std::string("clip-") + e.name};
            s.volum = e.volum;
            s.loop = e.loop;
            s.playOnAwake = e.playOnAwake;
            a.sounds.push_back(s);
        }
        // Shows the defaults: volume 0, no loop and no start on waking, so a scene has to set a
        // volume for its sound to be heard.
        Sound bare;  // nothing set by the scene
        bare.name = "bare";
        a.sounds.push_back(bare);
    });
    h.load(kOwnEntries);
    for (const Entry& e : kEntries) {
        const rt::AudioSource& s = source(e.name);
        EXPECT_EQ(s.clip.name, std::string("clip-") + e.name) << e.name;
        EXPECT_FLOAT_EQ(s.volume(), e.volum) << e.name;
        EXPECT_EQ(s.loop, e.loop) << e.name;
        EXPECT_EQ(s.playOnAwake, e.playOnAwake) << e.name;
        // Right after the load, theme and chime are playing while ding and hum wait for a call.
        EXPECT_EQ(s.isPlaying(), e.playOnAwake) << e.name;
    }
    const rt::AudioSource& bare = source("bare");
    EXPECT_FLOAT_EQ(bare.volume(), 0);
    EXPECT_FALSE(bare.loop);
    EXPECT_FALSE(bare.isPlaying());
    EXPECT_EQ(starts("clip-chime"), 1) << "started once, not again when the source woke";
}

// Scene-data faults: no entries at all, or an entry added after the registry was created (it
// has no source). Each call is one log line and does nothing else.
TEST_F(SoundRegistry, MissingMusicOrSourceIsOneLogLinePerCall) {
    h.rt().scenes().add(kNoEntries, "no entries", [](rt::Runtime& rt) {
        rt.createObject("AudioManager").addComponent<AudioManager>();
    });
    h.load(kNoEntries);
    AudioManager& empty = registry();
    // Switching off needs entry 0 just as switching on does, so both directions report it.
    for (bool play : {true, false}) {
        h.clearLog();
        empty.BgController(play);
        EXPECT_EQ(h.logLines(), std::vector<std::string>{"missing reference: AudioManager.sounds "
                                                         "entry 0 (the music)"})
            << "BgController(" << play << ")";
    }
    EXPECT_FALSE(empty.musicPlaying());
    h.clearLog();
    // An empty list is no fault here: there is nothing to stop, and no line is logged.
    empty.KillAllSounds();
    EXPECT_TRUE(h.logLines().empty());

    // Clears the static instance so that the second harness can set up its own registry; the
    // fixture's harness is still alive, but its registry is no longer the one in use.
    scenes::resetProcessState();
    Harness later{true};
    later.load(scene::MainMenu);
    AudioManager& a = *AudioManager::instance.get();
    Sound late;
    late.name = "late";
    // Sources are created when the registry is, so this entry has a name that is found but no
    // source behind it.
    a.sounds.push_back(late);
    const std::vector<std::function<void()>> calls = {[&] { a.Play("late"); },
                                                      [&] { a.Stop("late"); }};
    for (const auto& call : calls) {
        later.clearLog();
        call();
        EXPECT_EQ(later.logLines(),
                  std::vector<std::string>{"missing reference: AudioManager source of late"});
    }
    later.clearLog();
    // The entry without a source does not disturb the others.
    a.Play("Clicked");
    EXPECT_TRUE(later.logLines().empty());
}

TEST_F(SoundRegistry, VibrateOnlyWhenAllowed) {
    boot();
    registry().Vibrate();
    registry().canVibrate = false;
    registry().Vibrate();
    // Two calls but one vibration: the flag is read on each call, and the refused one is dropped
    // rather than kept for later.
    EXPECT_EQ(h.device().vibrations, 1);
}

TEST_F(SoundRegistry, SoundTraceOnlyWhileTheListenerIsAudible) {
    boot();
    // Of the three sounds played here, wow meets a paused listener and jump one at volume 0. Box
    // comes after both are undone and is the one that leaves a trace.
    h.rt().audioListener().setPaused(true);
    registry().Play("wow");
    h.rt().audioListener().setPaused(false);
    h.rt().audioListener().setVolume(0);
    registry().Play("jump");
    h.rt().audioListener().setVolume(1);
    registry().Play("box");
    std::vector<std::string> sounds;
    // rfind with position 0 can match at the start alone, which makes it a prefix test.
    for (const std::string& t : h.traces())
        if (t.rfind("sound ", 0) == 0) sounds.push_back(t);
    // The music's trace comes from boot, when the listener was still audible.
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound music", "sound box"}));
}

TEST_F(SoundRegistry, ProcessRestartForgetsMuteAndStoppedMusic) {
    boot();
    // Both settings are moved away from their starting values, so a fresh registry that kept
    // either would fail below.
    registry().isSoundMute = true;
    registry().BgController(false);
    scenes::resetProcessState();
    // The instance is empty at once, although the first harness still exists.
    EXPECT_FALSE(AudioManager::instance);
    // Stands for the next run of the program; mute and music return to their defaults because
    // neither is carried over the reset.
    Harness next{true};
    next.load(scene::MainMenu);
    AudioManager& fresh = *AudioManager::instance.get();
    EXPECT_FALSE(fresh.isSoundMute);
    EXPECT_TRUE(fresh.canVibrate);
    EXPECT_TRUE(fresh.musicPlaying());
}

}  // namespace
