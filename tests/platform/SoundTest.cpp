// The synthesised sounds, rendered into buffers, and the SDL mixer backend on the dummy driver.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/SoundManager_Own.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SoundSynth.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Frames a second for the sounds rendered here: a twentieth of a second is 2205 samples.
constexpr int kRate = 44100;

// Amplitudes on a scale where 1 is full; onsetPeak covers the first 50 ms alone.
struct Level {
    double rms = 0, peak = 0, onsetPeak = 0;
};

// Takes the absolute value of each sample first, so a dip below zero counts as much towards the
// peaks as a rise. An empty sound gives zeros instead of a division by zero.
Level measure(const std::vector<float>& s) {
    Level l;
    double sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double v = std::fabs(s[i]);
        sum += v * v;
        l.peak = std::max(l.peak, v);
        if (i < kRate / 20) l.onsetPeak = std::max(l.onsetPeak, v);
    }
    l.rms = s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
    return l;
}

// The registry's sounds as the first scene creates them.
std::vector<Sound> registrySounds() {
    Harness h(true);
    h.load(scene::MainMenu);
    EXPECT_TRUE(AudioManager::instance) << "scene 0 has no sound registry";
    return AudioManager::instance ? AudioManager::instance->sounds : std::vector<Sound>{};
}

TEST(SynthesisedSound, EveryRegistrySoundIsDesignedAudibleAndStartsAtOnce) {
    const std::vector<Sound> sounds = registrySounds();
    ASSERT_FALSE(sounds.empty());
    // The registry's order matters here: the music has to be its first entry.
    EXPECT_EQ(sounds[0].name, "music");
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(rt::sdl::hasDesignedSound(s.clip.name));
        const rt::sdl::SynthSound sound = rt::sdl::synthesizeSound(s.clip.name, kRate);
        const Level l = measure(sound.samples);
        // 44100 / 50 is 882 samples, so a sound must last longer than 20 ms.
        EXPECT_GT(sound.samples.size(), static_cast<std::size_t>(kRate / 50));
        EXPECT_GT(l.rms, 0.02) << "too quiet to hear";  // about -34 dBFS
        EXPECT_GT(l.peak, 0.3);
        EXPECT_LE(l.peak, 1.0) << "clips";
        EXPECT_GT(l.onsetPeak, 0.02) << "starts late: a tap would feel slow";
        // Loops are made to loop, one-shots to end.
        EXPECT_EQ(sound.designedForLoop, s.loop);
    }
}

TEST(SynthesisedSound, LoopsJoinWithoutAClickAndOneShotsFadeOut) {
    for (const std::string& name : rt::sdl::designedSoundNames()) {
        SCOPED_TRACE(name);
        const rt::sdl::SynthSound sound = rt::sdl::synthesizeSound(name, kRate);
        const auto& s = sound.samples;
        ASSERT_GT(s.size(), 2u);
        if (sound.designedForLoop) {
            // The jump from the last sample to the first is no bigger than ordinary steps.
            float biggestStep = 0;
            // On repeat the first sample follows directly after the last, so that jump is held to
            // the biggest step inside the loop, with 5% and a hair to spare: for a biggest step of
            // 0.1 the limit is 0.1051.
            for (std::size_t i = 1; i < s.size(); ++i)
                biggestStep = std::max(biggestStep, std::fabs(s[i] - s[i - 1]));
            EXPECT_LE(std::fabs(s.front() - s.back()), biggestStep * 1.05f + 1e-4f);
        } else {
            // A one-shot is followed by silence, so whatever level its last sample has is the size
            // of the drop at the end.
            EXPECT_LT(std::fabs(s.back()), 0.02f) << "ends with a click";
        }
    }
}

TEST(SynthesisedSound, TheSoundsAreDistinct) {
    const auto& names = rt::sdl::designedSoundNames();
    std::vector<std::vector<float>> all;
    for (const std::string& n : names) all.push_back(rt::sdl::synthesizeSound(n, kRate).samples);
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            // At most the first 8192 samples are compared, about 0.19 s, and no more than the
            // shorter sound has.
            const std::size_t n = std::min({all[a].size(), all[b].size(), std::size_t{8192}});
            double ab = 0, aa = 0, bb = 0;
            for (std::size_t i = 0; i < n; ++i) {
                ab += all[a][i] * all[b][i];
                aa += all[a][i] * all[a][i];
                bb += all[b][i] * all[b][i];
            }
            // Dividing by both energies takes loudness out of it: a copy at half volume gives 0.5
            // / sqrt(0.25) = 1, as an exact copy does. The absolute value also catches a copy
            // turned upside down, and the tiny term keeps two silent stretches from dividing zero
            // by zero.
            const double similarity = std::fabs(ab) / std::sqrt(aa * bb + 1e-12);
            EXPECT_LT(similarity, 0.9) << names[a] << " sounds like " << names[b];
        }
}

TEST(SynthesisedSound, LengthsAreKnownWithoutMakingTheSounds) {
    std::vector<std::string> names = rt::sdl::designedSoundNames();
    // A name with no design of its own, so the length of the fallback sound is checked as well.
    names.push_back("car horn");
    for (const int rate : {22050, 44100, 48000})
        for (const std::string& name : names) {
            SCOPED_TRACE(testing::Message() << name << " at " << rate);
            EXPECT_EQ(rt::sdl::soundFrames(name, rate),
                      rt::sdl::synthesizeSound(name, rate).samples.size());
        }
}

TEST(SynthesisedSound, AnUnknownNameGetsThePop) {
    const auto horn = rt::sdl::synthesizeSound("car horn", kRate);
    const auto pop = rt::sdl::synthesizeSound("pop", kRate);
    EXPECT_FALSE(rt::sdl::hasDesignedSound("car horn"));
    EXPECT_EQ(horn.samples, pop.samples);
    EXPECT_GT(measure(horn.samples).rms, 0.02);
}

// Plays sources through the real mixer backend. Members are destroyed in reverse order, so the log
// and the audio outlive the harness that uses them; keep them declared in this order.
class MixerTest : public testing::Test {
protected:
    rt::Log log;
    rt::sdl::SdlAudio audio{log};
    Harness h;

    void SetUp() override {
        ASSERT_TRUE(audio.ok()) << "the dummy audio driver did not open: " << SDL_GetError();
        // Sounds are made on a worker thread. Waiting here lets the tests look at a source's
        // channel straight after play().
        audio.waitForSounds();
        h.rt().setAudio(&audio);
    }
    // The runtime holds a plain pointer to the audio, so it is taken back before the members are
    // destroyed.
    void TearDown() override { h.rt().setAudio(nullptr); }

    // Each call creates a new object, even for a clip already used, so two calls give two
    // independent sources. The reference is good only as long as that object lives.
    rt::AudioSource& source(const char* clip, bool loop = false) {
        auto& s = h.rt().createObject(clip).addComponent<rt::AudioSource>();
        s.clip = {clip};
        s.loop = loop;
        return s;
    }
};

TEST_F(MixerTest, EachSourcePlaysOnItsOwnChannel) {
    rt::AudioSource& wow = source("wow");
    rt::AudioSource& water = source("water", true);
    wow.play();
    water.play();
    const int a = audio.channelOf(wow), b = audio.channelOf(water);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(Mix_Playing(a), 1);
    EXPECT_EQ(Mix_Playing(b), 1);
    water.stop();
    EXPECT_EQ(Mix_Playing(b), 0);
    EXPECT_EQ(Mix_Playing(a), 1) << "stopping one source cut another off";
    water.play();  // restart on the same channel
    EXPECT_EQ(audio.channelOf(water), b);
    EXPECT_EQ(Mix_Playing(b), 1);
}

TEST_F(MixerTest, SourceAndListenerVolumesMultiplyAndThePauseHoldsEveryChannel) {
    rt::AudioSource& music = source("music", true);
    music.setVolume(0.5f);
    music.play();
    // SDL_mixer's full volume is 128, so a source at 0.5 gives 64; the listener's 0.5 then halves
    // that to 32.
    EXPECT_EQ(audio.mixVolume(music), 64);
    h.rt().audioListener().setVolume(0.5f);
    EXPECT_EQ(audio.mixVolume(music), 32);
    // A paused channel keeps its place in the sound, which is why the test asks Mix_Paused here
    // and not Mix_Playing.
    h.rt().audioListener().setPaused(true);
    const int ch = audio.channelOf(music);
    EXPECT_EQ(Mix_Paused(ch), 1);
    rt::AudioSource& click = source("Clicked");
    click.play();  // started while paused: waits with the rest
    EXPECT_EQ(Mix_Paused(audio.channelOf(click)), 1);
    h.rt().audioListener().setPaused(false);
    EXPECT_EQ(Mix_Paused(ch), 0);
    EXPECT_EQ(Mix_Paused(audio.channelOf(click)), 0);
    h.rt().audioListener().setVolume(0);
    EXPECT_EQ(audio.mixVolume(music), 0);
}

TEST_F(MixerTest, ClipLengthsComeFromTheSoundsAndChannelsOfGoneSourcesAreReused) {
    EXPECT_GT(audio.clipLength({"music"}), 10.f);
    EXPECT_NEAR(audio.clipLength({"Clicked"}), 0.09f, 0.01f);
    EXPECT_FLOAT_EQ(audio.clipLength({"horn"}), audio.clipLength({"pop"}));
    EXPECT_EQ(audio.clipLength({""}), 0.f);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) {  // more than the mixer starts with
        rt::AudioSource& s = source("pop");
        s.play();
        first.push_back(audio.channelOf(s));
    }
    // std::unique only finds equal neighbours, so the channels are sorted first; it returns the
    // end when no number occurs twice.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(std::unique(first.begin(), first.end()), first.end())
        << "two sources share a channel";
    // Walks a copy of the root list, so the loop does not depend on the runtime's own list while
    // its objects are being destroyed.
    for (rt::Transform* root : std::vector<rt::Transform*>(h.rt().roots()))
        h.rt().destroy(root->gameObject());
    // Lets a frame pass so the destruction is carried through before a channel is wanted again.
    h.frame();
    rt::AudioSource& again = source("pop");
    again.play();
    // If the twenty sources held channels 0 to 19, a number below 20 can only be one that was
    // given back.
    EXPECT_LT(audio.channelOf(again), 20);
    EXPECT_EQ(Mix_Playing(audio.channelOf(again)), 1);
}

// Sounds are made on a worker thread: a source started before its sound is made waits for
// it, and starts only if it still plays when the sound is there.
TEST(SoundMadeLater, ASourceStartedEarlyPlaysOnceItsSoundIsMadeUnlessStoppedOrGone) {
    rt::Log log;
    Harness h;
    rt::sdl::SdlAudio audio{log};
    ASSERT_TRUE(audio.ok()) << "the dummy audio driver did not open: " << SDL_GetError();
    h.rt().setAudio(&audio);
    // Like the fixture's helper, but this test cannot use the fixture: its SetUp waits until the
    // sounds are made, and here the sources must start before that.
    auto source = [&](const char* clip, bool loop) -> rt::AudioSource& {
        auto& s = h.rt().createObject(clip).addComponent<rt::AudioSource>();
        s.clip = {clip};
        s.loop = loop;
        return s;
    };
    // Made in the order asked (the music first), so the last of them is not made yet just
    // after the start, and neither is a name nobody asked for.
    rt::AudioSource& kept = source("a name of its own", true);
    rt::AudioSource& stopped = source("another name", true);
    rt::AudioSource& gone = source("a third name", true);
    // These names have no design, so they get the pop and its length can be told in advance.
    EXPECT_NEAR(h.rt().audio().clipLength(kept.clip), audio.clipLength({"pop"}), 1e-6)
        << "the length is known before the sound is made";
    kept.play();
    stopped.play();
    gone.play();
    EXPECT_FALSE(audio.ready("a name of its own"));
    stopped.stop();
    // Destroyed at once and not at a later frame, so the source is already gone when its sound
    // arrives. The start that was waiting for it must be dropped with it.
    h.rt().destroyImmediate(gone.gameObject());
    // No frame runs between this wait and the checks, so a waiting source must start without one.
    audio.waitForSounds();
    EXPECT_TRUE(audio.ready("a name of its own"));
    ASSERT_GE(audio.channelOf(kept), 0);
    EXPECT_EQ(Mix_Playing(audio.channelOf(kept)), 1);
    // -1 means the source has no channel.
    EXPECT_EQ(audio.channelOf(stopped), -1) << "a source stopped before its sound played";
    // Played again once made: at once.
    stopped.play();
    EXPECT_GE(audio.channelOf(stopped), 0);
    EXPECT_EQ(Mix_Playing(audio.channelOf(stopped)), 1);
    // Here the audio is declared after the harness and so is destroyed first; the runtime must let
    // go of it before that.
    h.rt().setAudio(nullptr);
}

}  // namespace

// Gathers the clips of the board in the stove scene, from its three lists and twelve single
// fields, and checks each as a one-shot.
TEST(SynthesisedSound, EveryClipOfTheKitchensEffectsBoardIsDesignedAndEnds) {
    Harness h(true);
    h.load(scene::Stove);
    h.frames(2);
    ASSERT_TRUE(SoundManager_Own::Instance);
    const SoundManager_Own& b = *SoundManager_Own::Instance.get();
    // A copy, so that adding the other clips leaves the board's own list alone.
    std::vector<rt::AudioClip> clips = b.clickSound;
    for (const auto* group : {&b.particleSounds, &b.celebrationSounds})
        clips.insert(clips.end(), group->begin(), group->end());
    // The single clips are listed by hand: a new clip field on the board is checked only once it
    // is added here.
    for (const rt::AudioClip* c :
         {&b.light_on, &b.light_off, &b.vo_blowr, &b.vo_boom, &b.vo_dust_remover, &b.vo_paintbrush,
          &b.vo_shower, &b.vo_spider_boom, &b.vo_spounge, &b.vo_viper, &b.vo_pluck_leaves,
          &b.vo_put_strawberry})
        clips.push_back(*c);
    for (const rt::AudioClip& clip : clips) {
        SCOPED_TRACE(clip.name);
        EXPECT_TRUE(rt::sdl::hasDesignedSound(clip.name));
        const rt::sdl::SynthSound sound = rt::sdl::synthesizeSound(clip.name, kRate);
        // A sound designed to loop has no fade at its end, so played once it could break off with
        // a click.
        EXPECT_FALSE(sound.designedForLoop) << "the board's source does not loop";
        EXPECT_GT(measure(sound.samples).rms, 0.02) << "too quiet to hear";
    }
}
