#include "platform/sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/SplitMix.h"

namespace rt::sdl {
namespace {

constexpr float kTau = 6.28318530718f;

float midiToHz(int note) {
    return 440.f * std::pow(2.f, static_cast<float>(note - 69) / 12.f);
}

// A buffer being composed: events added at a time in seconds; loops wrap around.
class Track {
public:
    Track(int rate, float seconds, bool loops)
        : rate_(rate),
          loops_(loops),
          data_(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.f) {}

    float rate() const { return static_cast<float>(rate_); }
    std::size_t size() const { return data_.size(); }

    void add(float atSeconds, std::size_t i, float v) {
        std::size_t at = static_cast<std::size_t>(std::max(0.f, atSeconds) * rate()) + i;
        if (at >= data_.size()) {
            if (!loops_) return;
            at %= data_.size();
        }
        data_[at] += v;
    }

    // Adds wave(s) to `samples` samples from `atSeconds` on, s the seconds since then.
    template <class Wave>
    void addWave(float atSeconds, std::size_t samples, Wave wave) {
        for (std::size_t i = 0; i < samples; ++i)
            add(atSeconds, i, wave(static_cast<float>(i) / rate()));
    }

    // A bell or pluck: a few harmonics, a quick attack and an exponential decay.
    void bell(float at, float seconds, float hz, float amp, float decay,
              std::initializer_list<float> harmonics = {1.f, 0.35f, 0.12f}) {
        const std::size_t n = static_cast<std::size_t>(seconds * rate());
        // Each harmonic is a phasor turned by its step every sample, and the decay a factor
        // applied every sample: no sine or exponential per sample (a whole tune of notes
        // would spend most of its time in them).
        struct Partial {
            double re, im, stepRe, stepIm;
            float weight;
        };
        Partial partials[8];
        std::size_t count = 0;
        double k = 1;
        for (float h : harmonics) {
            if (count == 8) break;
            const double w = 6.283185307179586 * static_cast<double>(hz) * k / rate();
            partials[count++] = {1, 0, std::cos(w), std::sin(w), h};
            k += 1;
        }
        const double fall = std::exp(-static_cast<double>(decay) / rate());
        double decayNow = 1;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate();
            const float env = std::min(1.f, t * 250) * static_cast<float>(decayNow) *
                              std::min(1.f, (seconds - t) * 40);
            decayNow *= fall;
            float v = 0;
            for (std::size_t p = 0; p < count; ++p) {
                Partial& q = partials[p];
                v += q.weight * static_cast<float>(q.im);
                const double re = q.re * q.stepRe - q.im * q.stepIm;
                q.im = q.re * q.stepIm + q.im * q.stepRe;
                q.re = re;
            }
            add(at, i, amp * env * v);
        }
    }

    // A pitch glide from f0 to f1 (exponential), with an attack-decay envelope.
    void glide(float at, float seconds, float f0, float f1, float amp, float decay,
               float vibrato = 0) {
        const std::size_t n = static_cast<std::size_t>(seconds * rate());
        float phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate();
            const float u = t / seconds;
            float hz = f0 * std::pow(f1 / f0, u);
            hz *= 1 + vibrato * std::sin(kTau * 7 * t);
            phase += kTau * hz / rate();
            const float env =
                std::min(1.f, t * 300) * std::exp(-decay * t) * std::min(1.f, (seconds - t) * 60);
            add(at, i, amp * env * (std::sin(phase) + 0.2f * std::sin(2 * phase)));
        }
    }

    // Noise through a band (two one-pole filters), shaped by an envelope of t in seconds.
    void noise(float at, float seconds, float lowHz, float highHz, float amp,
               const std::function<float(float)>& envelope, SplitMix& rng) {
        const std::size_t n = static_cast<std::size_t>(seconds * rate());
        const float aLow = 1 - std::exp(-kTau * highHz / rate());  // keeps below highHz
        const float aHigh = 1 - std::exp(-kTau * lowHz / rate());  // removes below lowHz
        float lp = 0, hp = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate();
            const float white = rng.uniform(-1, 1);
            lp += aLow * (white - lp);
            hp += aHigh * (lp - hp);
            add(at, i, amp * envelope(t) * (lp - hp));
        }
    }

    // Makes the end flow into the beginning: the last `seconds` are folded over the start.
    void foldSeam(float seconds) {
        const std::size_t f =
            std::min(data_.size() / 2, static_cast<std::size_t>(seconds * rate()));
        const std::size_t n = data_.size() - f;
        for (std::size_t i = 0; i < f; ++i) {
            const float w = static_cast<float>(i) / static_cast<float>(f);
            data_[i] = data_[i] * w + data_[n + i] * (1 - w);
        }
        data_.resize(n);
    }

    std::vector<float> finish(float peak) {
        float top = 0;
        for (float v : data_) top = std::max(top, std::fabs(v));
        if (top > 0)
            for (float& v : data_) v *= peak / top;
        return std::move(data_);
    }

private:
    int rate_;
    bool loops_;
    std::vector<float> data_;
};

std::vector<float> click(int rate) {
    Track t(rate, 0.09f, false);
    t.bell(0, 0.09f, 1320, 0.7f, 55, {1.f, 0.2f});
    t.bell(0.004f, 0.06f, 2640, 0.25f, 80, {1.f});
    return t.finish(0.7f);
}

std::vector<float> playChirp(int rate) {
    Track t(rate, 0.42f, false);
    t.bell(0, 0.25f, midiToHz(79), 0.6f, 12);
    t.bell(0.09f, 0.33f, midiToHz(84), 0.7f, 9);
    t.glide(0, 0.12f, 500, 1100, 0.25f, 20);
    return t.finish(0.8f);
}

std::vector<float> wowChime(int rate) {
    Track t(rate, 1.6f, false);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        t.bell(0.08f * static_cast<float>(i), 1.4f - 0.08f * static_cast<float>(i),
               midiToHz(notes[i]), 0.5f, 3.2f, {1.f, 0.4f, 0.15f, 0.08f});
    // A bright shimmer on top.
    SplitMix rng(0x0a11);
    for (int i = 0; i < 9; ++i)
        t.bell(0.3f + 0.09f * static_cast<float>(i), 0.3f, rng.uniform(2200, 3600), 0.12f, 14,
               {1.f});
    return t.finish(0.85f);
}

std::vector<float> jumpBoing(int rate) {
    Track t(rate, 0.3f, false);
    t.glide(0, 0.3f, 260, 880, 0.8f, 6, 0.03f);
    return t.finish(0.75f);
}

std::vector<float> water(int rate) {
    const float len = 2.f, seam = 0.2f;
    Track t(rate, len + seam, false);
    SplitMix rng(0x3a7e);
    t.noise(
        0, len + seam, 200, 1500, 0.35f,
        [](float s) { return 0.8f + 0.2f * std::sin(kTau * 1.5f * s); }, rng);
    for (int i = 0; i < 26; ++i) {
        const float at = rng.uniform(0, len);
        const float f = rng.uniform(420, 1300);
        t.glide(at, 0.05f, f, f * 1.7f, rng.uniform(0.25f, 0.55f), 45);
    }
    t.foldSeam(seam);
    return t.finish(0.6f);
}

std::vector<float> ovenHum(int rate) {
    const float len = 2.f, seam = 0.25f;
    Track t(rate, len + seam, false);
    t.addWave(0, t.size(), [](float s) {
        const float swell = 0.85f + 0.15f * std::sin(kTau * 0.5f * s);
        return swell * (0.5f * std::sin(kTau * 110 * s) + 0.3f * std::sin(kTau * 220 * s) +
                        0.25f * std::sin(kTau * 55 * s) + 0.06f * std::sin(kTau * 330 * s));
    });
    SplitMix rng(0x0f3e);
    t.noise(
        0, len + seam, 300, 3000, 0.12f, [](float) { return 1.f; }, rng);  // a soft crackle
    t.foldSeam(seam);
    return t.finish(0.45f);
}

std::vector<float> machineWhirr(int rate) {
    const float len = 1.f, seam = 0.1f;
    Track t(rate, len + seam, false);
    t.addWave(0, t.size(), [](float s) {
        const float pulse = 0.75f + 0.25f * std::sin(kTau * 6 * s);
        float v = 0;
        for (int k = 1; k <= 6; ++k)
            v += std::sin(kTau * 150.f * static_cast<float>(k) * s) / static_cast<float>(k);
        return 0.4f * pulse * v;
    });
    for (int k = 0; k < 7; ++k) t.bell(static_cast<float>(k) / 6.f, 0.05f, 640, 0.25f, 60, {1.f});
    t.foldSeam(seam);
    return t.finish(0.5f);
}

std::vector<float> creamSquish(int rate) {
    const float len = 1.5f, seam = 0.2f;
    Track t(rate, len + seam, false);
    SplitMix rng(0xc4ea);
    t.noise(
        0, len + seam, 80, 700, 0.6f,
        [](float s) { return 0.55f + 0.45f * std::sin(kTau * 2 * s) * std::sin(kTau * 2 * s); },
        rng);
    for (int i = 0; i < 3; ++i)
        t.glide(0.5f * static_cast<float>(i) + 0.1f, 0.25f, 230, 140, 0.35f, 8);
    t.foldSeam(seam);
    return t.finish(0.55f);
}

std::vector<float> sprinkle(int rate) {
    Track t(rate, 1.2f, true);
    SplitMix rng(0x5a1e);
    for (int i = 0; i < 22; ++i)
        t.bell(rng.uniform(0, 1.2f), 0.06f, rng.uniform(2500, 5200), rng.uniform(0.3f, 0.7f), 70,
               {1.f, 0.2f});
    return t.finish(0.6f);
}

std::vector<float> biteCrunch(int rate) {
    Track t(rate, 0.28f, false);
    SplitMix rng(0xb17e);
    const float grains[] = {0.f, 0.045f, 0.1f};
    for (float g : grains)
        t.noise(
            g, 0.07f, 900, 5000, 1.f, [](float s) { return std::exp(-60 * s); }, rng);
    t.glide(0, 0.12f, 160, 90, 0.5f, 25);
    return t.finish(0.8f);
}

std::vector<float> boxStamp(int rate) {
    Track t(rate, 0.32f, false);
    SplitMix rng(0xb0c5);
    t.glide(0, 0.3f, 190, 60, 1.f, 14);
    t.noise(
        0, 0.03f, 1000, 6000, 0.6f, [](float s) { return std::exp(-120 * s); }, rng);
    t.bell(0.01f, 0.12f, 620, 0.2f, 35, {1.f});
    return t.finish(0.85f);
}

// A toy van's horn: two round "beep"s, a fifth apart, with a little buzz.
std::vector<float> hornBeeps(int rate) {
    Track t(rate, 0.62f, false);
    const float beeps[][2] = {{0.f, 587.f}, {0.3f, 440.f}};
    for (const auto& b : beeps) {
        const float hz = b[1];
        t.addWave(b[0], static_cast<std::size_t>(0.24f * t.rate()), [hz](float s) {
            const float env = std::min(1.f, s * 120) * std::min(1.f, (0.24f - s) * 40);
            const float ph = kTau * hz * s;
            return env *
                   (0.6f * std::sin(ph) + 0.25f * std::sin(2 * ph) + 0.12f * std::sin(3 * ph));
        });
    }
    return t.finish(0.7f);
}

std::vector<float> genericPop(int rate) {
    Track t(rate, 0.14f, false);
    t.glide(0, 0.14f, 950, 420, 0.9f, 28);
    return t.finish(0.7f);
}

// ---- The kitchen's effects board ----

// An envelope that ends at silence: a quick start, `shape` in between, a fade over the last
// 50 ms of `len`.
float edges(float s, float len) {
    return std::min(1.f, s * 200) * std::clamp((len - s) * 20, 0.f, 1.f);
}

std::vector<float> sizzle(int rate) {
    const float len = 2.8f;
    Track t(rate, len, false);
    SplitMix rng(0x5122);
    t.noise(
        0, len, 2500, 9000, 0.5f,
        [len](float s) { return edges(s, len) * (0.7f + 0.3f * std::sin(kTau * 3.1f * s)); }, rng);
    for (int i = 0; i < 60; ++i) {  // the pops of hot oil
        const float at = rng.uniform(0, len - 0.1f);
        t.noise(
            at, 0.02f, 1500, 7000, rng.uniform(0.4f, 1.f),
            [](float s) { return std::exp(-200 * s) * std::clamp((0.02f - s) * 400, 0.f, 1.f); },
            rng);
    }
    return t.finish(0.6f);
}

std::vector<float> chop(int rate) {
    Track t(rate, 0.2f, false);
    SplitMix rng(0xc40b);
    t.glide(0, 0.2f, 320, 110, 0.9f, 22);
    t.noise(
        0, 0.04f, 1200, 6000, 0.7f, [](float s) { return edges(s, 0.04f) * std::exp(-90 * s); },
        rng);
    return t.finish(0.8f);
}

std::vector<float> cheeseGrate(int rate) {
    const float len = 1.2f;
    Track t(rate, len, false);
    SplitMix rng(0xc4ee);
    for (int i = 0; i < 4; ++i) {
        const float at = 0.3f * static_cast<float>(i);
        t.noise(
            at, 0.24f, 1800, 7000, 0.8f,
            [](float s) {
                // a rasp: the grater's teeth as fast ripples
                return edges(s, 0.24f) * (0.5f + 0.5f * std::sin(kTau * 45 * s));
            },
            rng);
    }
    return t.finish(0.6f);
}

std::vector<float> jugGlug(int rate) {
    Track t(rate, 1.2f, false);
    for (int i = 0; i < 5; ++i) {
        const float at = 0.22f * static_cast<float>(i);
        t.glide(at, 0.16f, 180 + 25 * static_cast<float>(i), 420, 0.8f, 12);
    }
    return t.finish(0.75f);
}

std::vector<float> pour(int rate) {
    const float len = 1.6f;
    Track t(rate, len, false);
    SplitMix rng(0x9033);
    t.noise(
        0, len, 300, 2600, 0.5f,
        [len](float s) {
            return edges(s, len) * std::min(1.f, s * 4) * (0.8f + 0.2f * std::sin(kTau * 5 * s));
        },
        rng);
    for (int i = 0; i < 14; ++i) {
        const float f = rng.uniform(500, 1200);
        t.glide(rng.uniform(0.1f, len - 0.2f), 0.05f, f, f * 1.6f, 0.3f, 45);
    }
    return t.finish(0.6f);
}

std::vector<float> flourPour(int rate) {
    const float len = 1.5f;
    Track t(rate, len, false);
    SplitMix rng(0xf10a);
    t.noise(
        0, len, 150, 1400, 0.8f,
        [len](float s) { return edges(s, len) * std::sin(kTau * 0.5f * s / len * 0.999f + 0.2f); },
        rng);
    return t.finish(0.55f);
}

std::vector<float> scissors(int rate) {
    Track t(rate, 0.45f, false);
    SplitMix rng(0x5c15);
    for (float at : {0.f, 0.22f}) {
        t.noise(
            at, 0.06f, 3000, 9000, 0.9f,
            [](float s) { return edges(s, 0.06f) * std::exp(-50 * s); }, rng);
        t.bell(at + 0.02f, 0.1f, 2100, 0.3f, 40, {1.f});
    }
    return t.finish(0.7f);
}

std::vector<float> lightOn(int rate) {
    Track t(rate, 0.45f, false);
    t.glide(0, 0.2f, 420, 900, 0.6f, 6);
    t.bell(0.16f, 0.29f, midiToHz(88), 0.5f, 10);
    return t.finish(0.7f);
}

std::vector<float> lightOff(int rate) {
    Track t(rate, 0.45f, false);
    t.bell(0, 0.2f, midiToHz(83), 0.45f, 12);
    t.glide(0.08f, 0.35f, 800, 300, 0.6f, 7);
    return t.finish(0.7f);
}

std::vector<float> boom(int rate) {
    const float len = 0.9f;
    Track t(rate, len, false);
    SplitMix rng(0xb003);
    t.glide(0, len, 140, 38, 1.f, 4.5f);
    t.noise(
        0, 0.5f, 60, 900, 0.8f, [](float s) { return edges(s, 0.5f) * std::exp(-8 * s); }, rng);
    return t.finish(0.85f);
}

std::vector<float> sparkle(int rate) {
    Track t(rate, 0.9f, false);
    SplitMix rng(0x59a4);
    for (int i = 0; i < 12; ++i)
        t.bell(0.05f * static_cast<float>(i), 0.3f, rng.uniform(2400, 4800), 0.45f, 16,
               {1.f, 0.25f});
    return t.finish(0.65f);
}

std::vector<float> whoosh(int rate) {
    const float len = 0.55f;
    Track t(rate, len, false);
    SplitMix rng(0x3005);
    t.noise(
        0, len, 400, 3500, 1.f, [len](float s) { return std::sin(kTau * 0.5f * s / len); }, rng);
    return t.finish(0.6f);
}

std::vector<float> cheer(int rate) {
    Track t(rate, 1.1f, false);
    const int notes[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i)
        t.bell(0.07f * static_cast<float>(i), 1.1f - 0.07f * static_cast<float>(i),
               midiToHz(notes[i]), 0.45f, 4, {1.f, 0.5f, 0.2f});
    return t.finish(0.8f);
}

std::vector<float> woodClick(int rate) {
    Track t(rate, 0.08f, false);
    t.bell(0, 0.08f, 820, 0.8f, 70, {1.f, 0.5f, 0.3f});
    return t.finish(0.7f);
}

std::vector<float> bubbleClick(int rate) {
    Track t(rate, 0.12f, false);
    t.glide(0, 0.12f, 600, 1500, 0.8f, 25);
    return t.finish(0.7f);
}

// The friend's own voice: soft sung syllables, higher and rounder than the board's cues, so a
// child hears the friend and not a step of the game.
std::vector<float> friendYum(int rate) {
    Track t(rate, 0.8f, false);
    t.glide(0, 0.34f, midiToHz(64), midiToHz(65), 0.5f, 3, 0.02f);       // "mmm"
    t.glide(0.36f, 0.42f, midiToHz(67), midiToHz(74), 0.7f, 5, 0.015f);  // "yum"
    t.bell(0.38f, 0.4f, midiToHz(86), 0.12f, 10, {1.f});
    return t.finish(0.7f);
}

std::vector<float> friendGiggle(int rate) {
    Track t(rate, 0.62f, false);
    for (int i = 0; i < 4; ++i) {
        const float at = 0.13f * static_cast<float>(i);
        const float hz = midiToHz(81 - i);
        t.glide(at, 0.11f, hz, hz * 1.12f, 0.6f, 14, 0.02f);
    }
    return t.finish(0.65f);
}

std::vector<float> friendOops(int rate) {
    Track t(rate, 0.62f, false);
    t.glide(0, 0.2f, midiToHz(72), midiToHz(71), 0.6f, 6, 0.01f);        // "uh"
    t.glide(0.24f, 0.38f, midiToHz(67), midiToHz(64), 0.6f, 5, 0.012f);  // "oh"
    return t.finish(0.6f);
}

std::vector<float> friendHooray(int rate) {
    Track t(rate, 0.8f, false);
    t.glide(0, 0.22f, midiToHz(67), midiToHz(72), 0.5f, 4, 0.01f);
    t.glide(0.22f, 0.56f, midiToHz(76), midiToHz(79), 0.7f, 3, 0.025f);
    t.bell(0.24f, 0.5f, midiToHz(91), 0.1f, 8, {1.f});
    return t.finish(0.7f);
}

// The celebration's fanfare: brassy notes (many bright harmonics), a long last chord.
std::vector<float> fanfare(int rate) {
    Track t(rate, 1.9f, false);
    const std::initializer_list<float> brass = {1.f, 0.7f, 0.5f, 0.35f, 0.22f, 0.12f};
    const struct {
        float at, len;
        int note;
    } notes[] = {{0, 0.16f, 67},    {0.16f, 0.16f, 67}, {0.32f, 0.16f, 67}, {0.48f, 0.5f, 72},
                 {0.98f, 0.9f, 76}, {0.98f, 0.9f, 79},  {0.98f, 0.9f, 84}};
    for (const auto& n : notes) t.bell(n.at, n.len, midiToHz(n.note), 0.4f, 2.5f, brass);
    return t.finish(0.8f);
}

// An end's moment: a quick rising run of soft bells that lands on a ringing high note.
std::vector<float> momentTada(int rate) {
    Track t(rate, 1.3f, false);
    const int notes[] = {67, 71, 74, 79, 83};
    for (int i = 0; i < 5; ++i)
        t.bell(0.07f * static_cast<float>(i), 0.35f, midiToHz(notes[i]), 0.35f, 6,
               {1.f, 0.3f, 0.1f});
    t.bell(0.35f, 0.9f, midiToHz(86), 0.45f, 3.5f, {1.f, 0.35f, 0.12f});
    t.bell(0.35f, 0.9f, midiToHz(91), 0.2f, 3.5f, {1.f});
    return t.finish(0.7f);
}

// A bubble popped on the loading screen: a soft, round plop, lower and gentler than a click.
std::vector<float> bubblePop(int rate) {
    Track t(rate, 0.16f, false);
    t.glide(0, 0.12f, 520, 900, 0.5f, 30);
    t.bell(0.02f, 0.12f, 1800, 0.08f, 30, {1.f});
    return t.finish(0.45f);
}

// The spoken cues as little sung motifs: a voice-like glide with vibrato per note, so a child
// hears "this is the blower" as its own tune without words.
std::vector<float> voiceCue(int rate, std::initializer_list<int> notes) {
    const float note = 0.2f;
    Track t(rate, note * static_cast<float>(notes.size()) + 0.25f, false);
    float at = 0;
    for (int n : notes) {
        const float hz = midiToHz(n);
        t.glide(at, note + 0.2f, hz * 0.97f, hz, 0.55f, 5, 0.012f);
        t.bell(at, note + 0.15f, hz * 2, 0.12f, 9, {1.f});
        at += note;
    }
    return t.finish(0.7f);
}

// Each cue starts on a note of its own, so no two sound alike even at their first note.
std::vector<float> voBlower(int r) {
    return voiceCue(r, {72, 76, 79});
}
std::vector<float> voBoom(int r) {
    return voiceCue(r, {67, 60});
}
std::vector<float> voDustRemover(int r) {
    return voiceCue(r, {76, 74, 72, 74});
}
std::vector<float> voPaintbrush(int r) {
    return voiceCue(r, {79, 77, 72});
}
std::vector<float> voShower(int r) {
    return voiceCue(r, {84, 81, 77, 72});
}
std::vector<float> voSpiderBoom(int r) {
    return voiceCue(r, {69, 72, 62});
}
std::vector<float> voSponge(int r) {
    return voiceCue(r, {74, 78, 81});
}
std::vector<float> voWiper(int r) {
    return voiceCue(r, {77, 73, 77, 73});
}
std::vector<float> voPluckLeaves(int r) {
    return voiceCue(r, {83, 86, 88});
}
std::vector<float> voPutStrawberry(int r) {
    return voiceCue(r, {71, 74, 76, 79});
}

// ---- The background music ----
//
// A calm piece of 52 bars at 100 beats a minute (124.8 s) before it comes round again, in
// sections: the theme, a variation of it, a bridge, the theme on a rounder voice with a
// counter-melody, a quiet interlude of broken chords, the bridge again and a short return
// that leads into the beginning. A soft pulse (a low thump on beats one and three, a hushed
// shaker between) keeps it moving without a hard beat; the melody stays between G4 and C6
// and every voice has only a few soft harmonics, so nothing is sharp in a child's room.
// Notes that ring past the end sound at the beginning: the loop has no seam.

constexpr float kBeat = 0.6f;
constexpr int kBars = 52;

struct Chord {
    int root;          // MIDI note of the bass
    int third, fifth;  // semitones above the root
};
constexpr Chord kC{48, 4, 7}, kG{43, 4, 7}, kAm{45, 3, 7}, kF{41, 4, 7}, kEm{40, 3, 7},
    kDm{38, 3, 7};

struct Note {
    float beat, beats;
    int midi;
};

// The theme, eight bars over C G Am F C G F-G C.
constexpr Note kTheme[] = {
    {0, 1, 76},  {1, 1, 79},       {2, 1, 81},       {3, 1, 79},                     // C
    {4, 1, 74},  {5, .5f, 74},     {5.5f, .5f, 76},  {6, 1, 74},       {7, 1, 71},   // G
    {8, 1, 72},  {9, 1, 76},       {10, 2, 81},                                      // Am
    {12, 1, 81}, {13, .5f, 79},    {13.5f, .5f, 77}, {14, 1, 76},      {15, 1, 72},  // F
    {16, 1, 76}, {17, 1, 79},      {18, 1, 84},      {19, 1, 79},                    // C
    {20, 1, 83}, {21, .5f, 81},    {21.5f, .5f, 79}, {22, 2, 74},                    // G
    {24, 1, 81}, {25, 1, 77},      {26, 1, 79},      {27, 1, 71},                    // F G
    {28, 2, 72}, {30.5f, .5f, 67}, {31, .5f, 69},    {31.5f, .5f, 71},               // C
};
constexpr Chord kThemeChords[8] = {kC, kG, kAm, kF, kC, kG, kF, kC};
constexpr Chord kBridgeChords[8] = {kAm, kEm, kF, kC, kDm, kAm, kF, kG};
constexpr Chord kInterludeChords[8] = {kF, kC, kDm, kAm, kF, kC, kG, kG};
constexpr Chord kReturnChords[4] = {kC, kAm, kF, kG};

bool inScale(int midi) {
    const int pc = ((midi % 12) + 12) % 12;
    return pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11;
}

bool inChord(int midi, const Chord& c) {
    const int d = (((midi - c.root) % 12) + 12) % 12;
    return d == 0 || d == c.third || d == c.fifth;
}

// A melody of our own over the chords: chord notes on the strong beats, steps of the scale
// between, moving mostly by step and never leaving G4..C6; the seed decides the rest.
std::vector<Note> madeMelody(const Chord* chords, int bars, std::uint64_t seed) {
    SplitMix rng(seed);
    // Rhythms of one bar, in beats: calm ones, mostly quarters and halves.
    static const std::vector<std::vector<float>> rhythms = {
        {1, 1, 1, 1},   {2, 1, 1}, {1, 1, 2},          {1, .5f, .5f, 2},
        {1.5f, .5f, 2}, {2, 2},    {1, 1, 1, .5f, .5f}};
    std::vector<Note> out;
    int note = 76;
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar];
        const auto& rhythm =
            bar == bars - 1 ? rhythms[5] : rhythms[static_cast<std::size_t>(rng.range(0, 7))];
        float at = 0;
        for (float len : rhythm) {
            const bool strong = at == 0 || at == 2;
            int best = note;
            // The nearest fitting note in the direction drawn, a step or two away.
            const int dir = rng.range(0, 2) == 0 ? -1 : 1;
            for (int step = 1; step <= 5; ++step) {
                const int cand = note + dir * step;
                if (cand < 67 || cand > 84 || !inScale(cand)) continue;
                if (strong && !inChord(cand, c)) continue;
                best = cand;
                break;
            }
            if (best == note && strong && !inChord(note, c))
                for (int step = 1; step <= 6 && best == note; ++step)
                    for (int cand : {note - step, note + step})
                        if (cand >= 67 && cand <= 84 && inChord(cand, c)) {
                            best = cand;
                            break;
                        }
            note = best;
            out.push_back({static_cast<float>(bar) * 4 + at, len, note});
            at += len;
        }
    }
    return out;
}

// The melody's voices: a soft bell, or a rounder one with hardly any harmonics.
enum class Voice { Bell, Round };

void melodyNotes(Track& t, float startBeat, const std::vector<Note>& notes, float amp,
                 Voice voice) {
    for (const Note& n : notes) {
        const float at = (startBeat + n.beat) * kBeat;
        const float len = std::max(0.5f, n.beats * kBeat * 1.6f);
        if (voice == Voice::Bell)
            t.bell(at, len, midiToHz(n.midi), amp, 2.6f, {1.f, 0.3f, 0.1f, 0.05f});
        else
            t.bell(at, len, midiToHz(n.midi), amp, 2.6f, {1.f, 0.12f});
    }
}

// How a section is accompanied: held chords over a bass of halves; a bass walking in
// quarters; chords broken into eighths over a held bass; or broken slowly with no thump.
enum class Backing { Held, Walking, Broken, Quiet };

void accompany(Track& t, float startBeat, const Chord* chords, int bars, Backing backing,
               SplitMix& rng) {
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& c = chords[bar];
        const float at = (startBeat + static_cast<float>(bar) * 4) * kBeat;
        const int mid = c.root + 12;
        const int tones[] = {mid, mid + c.third, mid + c.fifth, mid + 12};
        switch (backing) {
            case Backing::Held:
                t.bell(at, 2 * kBeat, midiToHz(c.root), 0.3f, 1.6f, {1.f, 0.25f});
                t.bell(at + 2 * kBeat, 2 * kBeat, midiToHz(c.root + 7), 0.2f, 1.8f, {1.f, 0.25f});
                for (int k = 0; k < 3; ++k)
                    t.bell(at + 0.02f * static_cast<float>(k), 3.6f * kBeat, midiToHz(tones[k]),
                           0.06f, 0.9f, {1.f, 0.15f});
                break;
            case Backing::Walking: {
                const int walk[] = {0, 7, 12, 7};
                for (int b = 0; b < 4; ++b)
                    t.bell(at + static_cast<float>(b) * kBeat, kBeat * 1.2f,
                           midiToHz(c.root + walk[b]), 0.24f, 2.4f, {1.f, 0.3f});
                break;
            }
            case Backing::Broken:
            case Backing::Quiet: {
                const bool quiet = backing == Backing::Quiet;
                t.bell(at, 4 * kBeat, midiToHz(c.root), quiet ? 0.18f : 0.26f, 0.8f, {1.f, 0.2f});
                const int steps = quiet ? 6 : 8;  // the quiet one in triplet quarters
                const float each = 4.f / static_cast<float>(steps) * kBeat;
                for (int e = 0; e < steps; ++e)
                    t.bell(at + static_cast<float>(e) * each, 0.9f,
                           midiToHz(tones[quiet ? (e % 3) : (e * 3 + bar) % 4]),
                           quiet ? 0.11f : 0.09f, 3.2f, {1.f, 0.2f});
                break;
            }
        }
        // The pulse: a round thump on one and three, a hushed shaker on the off-beats.
        for (int b = 0; b < 4; ++b) {
            const float beatAt = at + static_cast<float>(b) * kBeat;
            if (backing != Backing::Quiet && b % 2 == 0) t.glide(beatAt, 0.18f, 120, 55, 0.22f, 22);
            t.noise(
                beatAt + 0.5f * kBeat, 0.05f, 2500, 5000, 0.035f,
                [](float s) { return std::exp(-70 * s) * std::min(1.f, s * 400); }, rng);
        }
    }
}

// One section of the piece: its chords (a bar each), its melody, how it is accompanied.
struct MusicPart {
    const Chord* chords;
    int bars;
    std::vector<Note> melody;
    float amp;
    Voice voice;
    Backing backing;
    std::vector<Note> counter;  // long notes under the melody
};

std::vector<MusicPart> musicParts() {
    const std::vector<Note> theme(std::begin(kTheme), std::end(kTheme));
    // The variation: the theme with every other bar a step higher where the chord allows.
    std::vector<Note> varied;
    for (const Note& n : theme) {
        const int up = inScale(n.midi + 2) && n.midi + 2 <= 84 ? n.midi + 2 : n.midi;
        const int bar = static_cast<int>(n.beat / 4);
        const bool lift = bar % 2 == 1 && inChord(up, kThemeChords[bar]);
        varied.push_back({n.beat, n.beats, lift ? up : n.midi});
    }
    // The counter-melody of the third theme: the chords' third and fifth, two beats each.
    std::vector<Note> counter;
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& c = kThemeChords[bar];
        counter.push_back({static_cast<float>(bar) * 4, 2, c.root + 24 + c.third});
        counter.push_back({static_cast<float>(bar) * 4 + 2, 2, c.root + 24 + c.fifth});
    }
    return {
        {kThemeChords, 8, theme, 0.32f, Voice::Bell, Backing::Held, {}},
        {kThemeChords, 8, varied, 0.3f, Voice::Bell, Backing::Walking, {}},
        {kBridgeChords,
         8,
         madeMelody(kBridgeChords, 8, 0xb41d6e),
         0.3f,
         Voice::Bell,
         Backing::Held,
         {}},
        {kThemeChords, 8, theme, 0.34f, Voice::Round, Backing::Broken, counter},
        {kInterludeChords, 8, {}, 0, Voice::Bell, Backing::Quiet, {}},
        {kBridgeChords,
         8,
         madeMelody(kBridgeChords, 8, 0xb41d6f),
         0.28f,
         Voice::Round,
         Backing::Walking,
         {}},
        {kReturnChords,
         4,
         madeMelody(kReturnChords, 4, 0x4e7a),
         0.3f,
         Voice::Bell,
         Backing::Held,
         {}},
    };
}

// The piece made a section at a time, so a thread that must not stop for long (the web
// page's only one) can make it over several frames.
class MusicMaking {
public:
    explicit MusicMaking(int rate) : track_(rate, kBars * 4 * kBeat, true), parts_(musicParts()) {}
    // Makes the next section; true once the whole piece is made.
    bool step() {
        if (next_ < parts_.size()) {
            const MusicPart& p = parts_[next_++];
            accompany(track_, beat_, p.chords, p.bars, p.backing, rng_);
            melodyNotes(track_, beat_, p.melody, p.amp, p.voice);
            melodyNotes(track_, beat_, p.counter, 0.12f, Voice::Round);
            beat_ += static_cast<float>(p.bars) * 4;
        }
        return next_ >= parts_.size();
    }
    std::vector<float> finish() { return track_.finish(0.6f); }

private:
    Track track_;
    std::vector<MusicPart> parts_;
    std::size_t next_ = 0;
    float beat_ = 0;
    SplitMix rng_{0x5c00b};
};

std::vector<float> music(int rate) {
    MusicMaking making(rate);
    while (!making.step()) {
    }
    return making.finish();
}

using Maker = std::vector<float> (*)(int);
struct Design {
    Maker make;
    bool loops;
    // The length its Track is made with, and the seam folded over its start (both as the
    // maker has them), so the length is known without making the sound.
    float trackSeconds;
    float seamSeconds = 0;
};

// A voice cue's length (voiceCue() makes it from its number of notes).
constexpr float cueSeconds(int notes) {
    return 0.2f * static_cast<float>(notes) + 0.25f;
}

const std::map<std::string, Design, std::less<>>& designs() {
    static const std::map<std::string, Design, std::less<>> table = {
        {"music", {music, true, kBars * 4 * kBeat}},
        {"Clicked", {click, false, 0.09f}},
        {"play", {playChirp, false, 0.42f}},
        {"wow", {wowChime, false, 1.6f}},
        {"jump", {jumpBoing, false, 0.3f}},
        {"water", {water, true, 2.f + 0.2f, 0.2f}},
        {"oven", {ovenHum, true, 2.f + 0.25f, 0.25f}},
        {"machine", {machineWhirr, true, 1.f + 0.1f, 0.1f}},
        {"cream", {creamSquish, true, 1.5f + 0.2f, 0.2f}},
        {"sprinkle", {sprinkle, true, 1.2f}},
        {"bite", {biteCrunch, false, 0.28f}},
        {"box", {boxStamp, false, 0.32f}},
        {"van horn", {hornBeeps, false, 0.62f}},
        {"pop", {genericPop, false, 0.14f}},
        // The friend, and the reward at a dessert's end.
        {"friend-yum", {friendYum, false, 0.8f}},
        {"friend-giggle", {friendGiggle, false, 0.62f}},
        {"friend-oops", {friendOops, false, 0.62f}},
        {"friend-hooray", {friendHooray, false, 0.8f}},
        {"fanfare", {fanfare, false, 1.9f}},
        // An end's moment, and the loading screen's bubbles.
        {"moment-tada", {momentTada, false, 1.3f}},
        {"bubble-pop", {bubblePop, false, 0.16f}},
        // The kitchen's effects board.
        {"sizzle", {sizzle, false, 2.8f}},
        {"chop", {chop, false, 0.2f}},
        {"cheese_grate", {cheeseGrate, false, 1.2f}},
        {"jug_glug", {jugGlug, false, 1.2f}},
        {"pour", {pour, false, 1.6f}},
        {"flour_pour", {flourPour, false, 1.5f}},
        {"scissors", {scissors, false, 0.45f}},
        {"light_on", {lightOn, false, 0.45f}},
        {"light_off", {lightOff, false, 0.45f}},
        {"boom", {boom, false, 0.9f}},
        {"sparkle", {sparkle, false, 0.9f}},
        {"whoosh", {whoosh, false, 0.55f}},
        {"cheer", {cheer, false, 1.1f}},
        {"click_wood", {woodClick, false, 0.08f}},
        {"click_bubble", {bubbleClick, false, 0.12f}},
        {"vo_blower", {voBlower, false, cueSeconds(3)}},
        {"vo_boom", {voBoom, false, cueSeconds(2)}},
        {"vo_dust_remover", {voDustRemover, false, cueSeconds(4)}},
        {"vo_paintbrush", {voPaintbrush, false, cueSeconds(3)}},
        {"vo_shower", {voShower, false, cueSeconds(4)}},
        {"vo_spider_boom", {voSpiderBoom, false, cueSeconds(3)}},
        {"vo_sponge", {voSponge, false, cueSeconds(3)}},
        {"vo_wiper", {voWiper, false, cueSeconds(4)}},
        {"vo_pluck_leaves", {voPluckLeaves, false, cueSeconds(3)}},
        {"vo_put_strawberry", {voPutStrawberry, false, cueSeconds(4)}},
    };
    return table;
}

const Design& designFor(std::string_view name) {
    const auto& table = designs();
    auto it = table.find(name);
    return it != table.end() ? it->second : table.find("pop")->second;
}

int clampRate(int sampleRate) {
    return std::clamp(sampleRate, 8000, 192000);
}

// The level each sound is made at: the RMS of its loudest 400 ms, in dB of full scale. As
// played (times its source's volume: the registry's music 0.45, its loops 0.7-0.8, the jump
// 0.8, the kitchen board's 0.9, everything else 1) the short effects and the friend's voice
// sit together near -14 dBFS, so none startles and none is lost; the long ambient sounds
// (water, oven, machine, cream, sprinkles, sizzle, pour) a few dB under them; the music
// under all.
float madeLevelDb(std::string_view name) {
    static const std::map<std::string_view, float, std::less<>> levels = {
        {"music", -19.f},      {"water", -16.f},   {"cream", -16.f},  {"sprinkle", -16.f},
        {"oven", -15.f},       {"machine", -15.f}, {"sizzle", -17.f}, {"pour", -17.f},
        {"flour_pour", -17.f}, {"jump", -12.f},
    };
    auto it = levels.find(name);
    return it != levels.end() ? it->second : -14.f;
}

// The RMS of the loudest `window` samples (all of them when the sound is shorter).
double loudestRms(const std::vector<float>& s, std::size_t window) {
    if (s.empty()) return 0;
    window = std::min(window, s.size());
    double sum = 0, best = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= window) sum -= static_cast<double>(s[i - window]) * s[i - window];
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return std::sqrt(std::max(0.0, best) / static_cast<double>(window));
}

// Brings the sound to its level. Where that would take a peak past full scale, the peaks are
// rounded off above 0.7 instead (a soft knee that never reaches 1): a crunch or a stamp keeps
// its body without a click of clipping.
void setLevel(std::vector<float>& s, int rate, float levelDb) {
    const double rms = loudestRms(s, static_cast<std::size_t>(0.4 * rate));
    if (rms <= 0) return;
    const auto gain = static_cast<float>(std::pow(10.0, levelDb / 20.0) / rms);
    constexpr float kKnee = 0.7f;
    for (float& v : s) {
        const float x = v * gain;
        const float a = std::fabs(x);
        v = a <= kKnee
                ? x
                : std::copysign(kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee)), x);
    }
}

// Variants of a short sound a child sets off again and again: the same sound a little lower or
// higher (about a semitone either way), so ten bites in a row do not grate. Variant 0 is the
// sound itself.
constexpr float kVariantPitch[kSoundVariants + 1] = {1.f, 0.944f, 1.059f, 1.12f};

struct NameParts {
    std::string_view base;
    int variant = 0;
};

NameParts splitName(std::string_view name) {
    const std::size_t tilde = name.rfind('~');
    if (tilde == std::string_view::npos || tilde + 2 != name.size()) return {name, 0};
    const int k = name.back() - '0';
    if (k < 1 || k > kSoundVariants || !variesOnRepeat(name.substr(0, tilde))) return {name, 0};
    return {name.substr(0, tilde), k};
}

std::size_t repitchedFrames(std::size_t n, float pitch) {
    return n < 2 ? n : static_cast<std::size_t>(static_cast<double>(n - 1) / pitch) + 1;
}

// Read faster (higher) or slower (lower), by linear interpolation.
std::vector<float> repitched(const std::vector<float>& s, float pitch) {
    std::vector<float> out(repitchedFrames(s.size(), pitch));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double at = static_cast<double>(i) * pitch;
        const auto j = static_cast<std::size_t>(at);
        const auto f = static_cast<float>(at - static_cast<double>(j));
        out[i] = j + 1 < s.size() ? s[j] * (1 - f) + s[j + 1] * f : s[std::min(j, s.size() - 1)];
    }
    return out;
}

}  // namespace

const std::vector<std::string>& designedSoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, d] : designs()) out.push_back(name);
        return out;
    }();
    return names;
}

bool hasDesignedSound(std::string_view name) {
    return designs().count(name) > 0;
}

bool variesOnRepeat(std::string_view name) {
    static const std::vector<std::string_view> varied = {
        "Clicked", "bite", "box", "pop", "jump", "chop", "click_wood", "click_bubble", "scissors"};
    return std::find(varied.begin(), varied.end(), name) != varied.end();
}

std::string soundVariant(std::string_view name, int variant) {
    std::string out(name);
    if (variant >= 1 && variant <= kSoundVariants && variesOnRepeat(name))
        out += "~" + std::to_string(variant);
    return out;
}

struct SoundMaking::State {
    NameParts parts;
    const Design* design;
    int rate;
    std::unique_ptr<MusicMaking> music;  // the piece, made a section a step
    std::vector<float> samples;
    bool made = false;
};

SoundMaking::SoundMaking(std::string name, int sampleRate)
    : name_(std::move(name)), state_(std::make_unique<State>()) {
    State& st = *state_;
    st.parts = splitName(name_);
    st.design = &designFor(st.parts.base);
    st.rate = clampRate(sampleRate);
    if (st.design->make == music) st.music = std::make_unique<MusicMaking>(st.rate);
}

SoundMaking::~SoundMaking() = default;
SoundMaking::SoundMaking(SoundMaking&&) noexcept = default;
SoundMaking& SoundMaking::operator=(SoundMaking&&) noexcept = default;

bool SoundMaking::step() {
    State& st = *state_;
    if (st.made) return true;
    if (st.music && !st.music->step()) return false;
    st.samples = st.music ? st.music->finish() : st.design->make(st.rate);
    setLevel(st.samples, st.rate,
             madeLevelDb(hasDesignedSound(st.parts.base) ? st.parts.base : "pop"));
    if (st.parts.variant > 0) st.samples = repitched(st.samples, kVariantPitch[st.parts.variant]);
    st.made = true;
    return true;
}

SynthSound SoundMaking::take() {
    return {std::move(state_->samples), state_->design->loops};
}

SynthSound synthesizeSound(std::string_view name, int sampleRate) {
    SoundMaking making{std::string(name), sampleRate};
    while (!making.step()) {
    }
    return making.take();
}

std::size_t soundFrames(std::string_view name, int sampleRate) {
    const NameParts parts = splitName(name);
    const Design& d = designFor(parts.base);
    const float rate = static_cast<float>(clampRate(sampleRate));
    // As Track sizes its buffer and foldSeam shortens it.
    auto n = static_cast<std::size_t>(d.trackSeconds * rate);
    if (d.seamSeconds > 0) n -= std::min(n / 2, static_cast<std::size_t>(d.seamSeconds * rate));
    return parts.variant > 0 ? repitchedFrames(n, kVariantPitch[parts.variant]) : n;
}

}  // namespace rt::sdl
