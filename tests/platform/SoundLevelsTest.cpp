// What a child and a parent hear for an hour: a piece of music that takes minutes to come
// round, effects at levels that sit together, and repeats that are not all the same.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SoundSynth.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr int kRate = 44100;

// The RMS of the loudest 400 ms (all of it when shorter), in dB of full scale.
double loudestDb(const std::vector<float>& s) {
    const std::size_t w = std::min<std::size_t>(s.size(), kRate * 4 / 10);
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= w) sum -= static_cast<double>(s[i - w]) * s[i - w];
        if (i + 1 >= w) best = std::max(best, sum);
    }
    return 10 * std::log10(std::max(best / static_cast<double>(w), 1e-12));
}

double similarity(const float* a, const float* b, std::size_t n) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) ab += a[i] * b[i], aa += a[i] * a[i], bb += b[i] * b[i];
    return std::fabs(ab) / std::sqrt(aa * bb + 1e-12);
}

TEST(Music, PlaysOverTwoMinutesInSectionsBeforeItComesRound) {
    const rt::sdl::SynthSound music = rt::sdl::synthesizeSound("music", kRate);
    ASSERT_TRUE(music.designedForLoop);
    const double seconds = static_cast<double>(music.samples.size()) / kRate;
    EXPECT_GE(seconds, 120) << "the piece comes round after " << seconds << " s";
    // Eight bars at 100 beats a minute are 19.2 s: no stretch of that length is heard again
    // as it was anywhere else in the piece (the old tune was one such stretch, looped).
    const auto section = static_cast<std::size_t>(19.2 * kRate);
    const std::size_t step = section / 2;
    for (std::size_t a = 0; a + section <= music.samples.size(); a += step)
        for (std::size_t b = a + step; b + section <= music.samples.size(); b += step)
            EXPECT_LT(similarity(&music.samples[a], &music.samples[b], section), 0.9)
                << "the music at " << a / kRate << " s comes again at " << b / kRate << " s";
}

TEST(Music, IsCalmNoClipNoSharpHighs) {
    const std::vector<float> s = rt::sdl::synthesizeSound("music", kRate).samples;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, 1.f);
    // What lies above about 5 kHz (a first-order high-pass) is a sliver of the whole.
    const float a = std::exp(-2 * 3.14159265f * 5000.f / kRate);
    double all = 0, high = 0;
    float prevIn = 0, prevOut = 0;
    for (float v : s) {
        const float out = a * (prevOut + v - prevIn);
        prevIn = v, prevOut = out;
        all += v * v, high += out * out;
    }
    EXPECT_LT(high / all, 0.03) << "share of energy above 5 kHz";
}

// Each sound as it is heard: as made, times the volume of the source that plays it (the
// registry's entries at their volume, every other sound of the game at full volume).
struct Heard {
    std::string name;
    double db;
};

std::vector<Heard> heardLevels() {
    Harness h(true);
    h.load(scene::MainMenu);
    std::map<std::string, double> volume;
    if (AudioManager::instance)
        for (const Sound& s : AudioManager::instance->sounds) volume[s.clip.name] = s.volum;
    std::vector<Heard> out;
    for (const std::string& name : rt::sdl::designedSoundNames()) {
        const double v = volume.count(name) ? volume[name] : 1.0;
        out.push_back(
            {name, loudestDb(rt::sdl::synthesizeSound(name, kRate).samples) + 20 * std::log10(v)});
    }
    return out;
}

TEST(SoundLevels, EffectsSitTogetherTheAmbientLoopsUnderThemAndTheMusicUnderAll) {
    // The long sounds that fill a step rather than mark a moment.
    const std::vector<std::string> ambient = {"water",    "oven",   "machine", "cream",
                                              "sprinkle", "sizzle", "pour",    "flour_pour"};
    const auto isAmbient = [&](const std::string& n) {
        return std::find(ambient.begin(), ambient.end(), n) != ambient.end();
    };
    double effectsLow = 0, effectsHigh = -100, ambientLow = 0, ambientHigh = -100, music = 0;
    std::string quietest, loudest;
    for (const Heard& s : heardLevels()) {
        SCOPED_TRACE(s.name);
        if (s.name == "music") {
            music = s.db;
        } else if (isAmbient(s.name)) {
            ambientLow = std::min(ambientLow, s.db), ambientHigh = std::max(ambientHigh, s.db);
        } else {
            if (s.db < effectsLow) effectsLow = s.db, quietest = s.name;
            if (s.db > effectsHigh) effectsHigh = s.db, loudest = s.name;
        }
    }
    EXPECT_LE(effectsHigh - effectsLow, 6)
        << loudest << " at " << effectsHigh << " dBFS, " << quietest << " at " << effectsLow;
    EXPECT_LT(ambientHigh, effectsLow) << "an ambient loop is as loud as an effect";
    EXPECT_GT(ambientLow, effectsLow - 8) << "an ambient loop is lost under the effects";
    EXPECT_LT(music, ambientLow - 3) << "the music is not under everything";
    EXPECT_GT(music, -40) << "the music cannot be heard";
}

TEST(SoundVariants, ARepeatedShortSoundHasVariantsALittleLowerOrHigher) {
    for (const char* name : {"bite", "pop", "Clicked", "box"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(rt::sdl::variesOnRepeat(name));
        const std::vector<float> base = rt::sdl::synthesizeSound(name, kRate).samples;
        std::vector<std::string> seen = {rt::sdl::soundVariant(name, 0)};
        EXPECT_EQ(seen[0], name);
        for (int k = 1; k <= rt::sdl::kSoundVariants; ++k) {
            const std::string v = rt::sdl::soundVariant(name, k);
            EXPECT_EQ(std::find(seen.begin(), seen.end(), v), seen.end()) << v;
            seen.push_back(v);
            const std::vector<float> s = rt::sdl::synthesizeSound(v, kRate).samples;
            EXPECT_EQ(s.size(), rt::sdl::soundFrames(v, kRate)) << v;
            // Within about two semitones: the same sound, not another one.
            const double ratio = static_cast<double>(s.size()) / static_cast<double>(base.size());
            EXPECT_GT(ratio, 0.85) << v;
            EXPECT_LT(ratio, 1.15) << v;
            EXPECT_NE(s.size(), base.size()) << v << " is not lower or higher";
            EXPECT_NEAR(loudestDb(s), loudestDb(base), 1.5) << v;
        }
    }
    // Loops and the music have no variants.
    for (const char* name : {"music", "water", "sizzle"}) {
        EXPECT_FALSE(rt::sdl::variesOnRepeat(name)) << name;
        EXPECT_EQ(rt::sdl::soundVariant(name, 2), name);
    }
}

// Through the mixer (dummy driver): ten quick bites are not ten copies of one sound, a bite
// after a pause is the bite itself, and the same seed hears the same bites.
std::vector<Uint32> quickBites(std::uint64_t seed, int n, double gap) {
    rt::Log log;
    rt::sdl::SdlAudio audio{log};
    Harness h;
    EXPECT_TRUE(audio.ok()) << SDL_GetError();
    std::vector<Uint32> chunks;  // the length of what each bite played: its variant
    if (!audio.ok()) return chunks;
    h.rt().random().seed(seed);
    audio.waitForSounds();
    h.rt().setAudio(&audio);
    auto& bite = h.rt().createObject("Bite").addComponent<rt::AudioSource>();
    bite.clip = {"bite"};
    for (int warm = 0; warm < 2; ++warm) {  // the variants are made when first wanted
        for (int i = 0; i < n; ++i) {
            bite.play();
            if (warm) chunks.push_back(Mix_GetChunk(audio.channelOf(bite))->alen);
            h.seconds(gap);
        }
        audio.waitForSounds();
        h.seconds(3);
    }
    h.rt().setAudio(nullptr);
    return chunks;
}

TEST(SoundVariants, QuickRepeatsVaryAPauseBringsTheSoundBackAndTheSeedDecides) {
    const std::vector<Uint32> quick = quickBites(7, 40, 0.3);
    ASSERT_EQ(quick.size(), 40u);
    for (std::size_t i = 1; i < quick.size(); ++i)
        EXPECT_NE(quick[i], quick[i - 1]) << "bite " << i + 1 << " is the one before it again";
    const std::set<Uint32> versions(quick.begin(), quick.end());
    EXPECT_GE(versions.size(), 4u) << "forty quick bites in only " << versions.size()
                                   << " versions: the bite itself and three variants";
    EXPECT_EQ(quickBites(7, 40, 0.3), quick) << "the same seed, other bites";
    // Spaced out, every bite is the bite itself.
    const std::vector<Uint32> slow = quickBites(7, 4, 2.0);
    ASSERT_EQ(slow.size(), 4u);
    for (Uint32 c : slow) EXPECT_EQ(c, quick[0]);
}

}  // namespace
