/*
 * Composes the game's sounds as mono float samples from bells, pitch glides and filtered noise. A
 * name is looked up in a table of designs, whose maker function fills a Track with events at given
 * times, may fold its tail over its start for a smooth loop, and scales the result to a chosen
 * peak. Unknown names fall back to the pop. The table also repeats each maker's track and seam
 * length, so a sound's frame count can be had without composing it; the two must be changed
 * together.
 */
#include "runtime/sdl/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "runtime/SplitMix.h"

namespace rt::sdl {
namespace {

constexpr float kTau = 6.28318530718f;

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz and 57 gives 220 Hz.
float midiToHz(int note) {
    return 440.f * std::pow(2.f, static_cast<float>(note - 69) / 12.f);
}

// A buffer being composed: events added at a time in seconds; loops wrap around.
class Track {
public:
    // The length is cut down to whole frames; soundFrames() repeats this arithmetic and has to
    // match it.
    Track(int rate, float seconds, bool loops)
        : rate_(rate),
          loops_(loops),
          data_(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.f) {}

    float rate() const { return static_cast<float>(rate_); }
    std::size_t size() const { return data_.size(); }

    // Events mix by adding up, so they may overlap freely and the sum may pass 1 until finish()
    // scales it. In a looping buffer of 1200 frames, index 1240 lands on 40; without loops it is
    // dropped. Times below zero count as zero.
    void add(float atSeconds, std::size_t i, float v) {
        std::size_t at = static_cast<std::size_t>(std::max(0.f, atSeconds) * rate()) + i;
        if (at >= data_.size()) {
            if (!loops_) return;
            at %= data_.size();
        }
        data_[at] += v;
    }

    // A bell or pluck: a few harmonics, a quick attack and an exponential decay.
    void bell(float at, float seconds, float hz, float amp, float decay,
              std::initializer_list<float> harmonics = {1.f, 0.35f, 0.12f}) {
        const std::size_t n = static_cast<std::size_t>(seconds * rate());
        // Each harmonic is a phasor turned by its step every sample, and the decay a factor
        // applied every sample: no sine or exponential per sample (a whole tune of notes
        // would spend most of its time in them).
        struct Partial {
            // (re, im) is a point on the unit circle and (stepRe, stepIm) the turn per sample.
            // Doubles keep the rounding of many thousand turns too small to hear.
            double re, im, stepRe, stepIm;
            float weight;
        };
        Partial partials[8];
        std::size_t count = 0;
        double k = 1;
        for (float h : harmonics) {
            // The array holds eight partials; further weights in the list are left out.
            if (count == 8) break;
            // The turn per sample of the k-th harmonic, in radians: its frequency is k times hz,
            // so the second weight in the list belongs to the octave.
            const double w = 6.283185307179586 * static_cast<double>(hz) * k / rate();
            partials[count++] = {1, 0, std::cos(w), std::sin(w), h};
            k += 1;
        }
        // Multiplying by this once per sample gives exp(-decay * t), so a decay of 10 leaves about
        // 37% after 0.1 s.
        const double fall = std::exp(-static_cast<double>(decay) / rate());
        double decayNow = 1;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate();
            // Rises over the first 4 ms and falls to zero over the last 25 ms, so a note neither
            // starts nor ends with a click, however slow its decay.
            const float env = std::min(1.f, t * 250) * static_cast<float>(decayNow) *
                              std::min(1.f, (seconds - t) * 40);
            decayNow *= fall;
            float v = 0;
            for (std::size_t p = 0; p < count; ++p) {
                Partial& q = partials[p];
                // The imaginary part is the sine, which starts at zero because every partial
                // starts at (1, 0).
                v += q.weight * static_cast<float>(q.im);
                // Held aside because the next line still needs the old q.re; writing it at once
                // would spoil the rotation.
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
        // The phase is summed step by step because the pitch changes: working it out from t and
        // the current pitch alone would bend the glide to wrong frequencies.
        float phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate();
            const float u = t / seconds;
            // Equal times cover equal musical intervals: from 400 to 1600 Hz the middle is 800,
            // not 1000. Both ends must be above zero for the ratio to make sense.
            float hz = f0 * std::pow(f1 / f0, u);
            // Vibrato sways the pitch seven times a second; 0.03 means up to 3% either way.
            hz *= 1 + vibrato * std::sin(kTau * 7 * t);
            phase += kTau * hz / rate();
            // Attack of about 3 ms and a release over the last 17 ms or so, around the decay.
            const float env =
                std::min(1.f, t * 300) * std::exp(-decay * t) * std::min(1.f, (seconds - t) * 60);
            add(at, i, amp * env * (std::sin(phase) + 0.2f * std::sin(2 * phase)));
        }
    }

    // Noise through a band (two one-pole filters), shaped by an envelope of t in seconds.
    void noise(float at, float seconds, float lowHz, float highHz, float amp,
               const std::function<float(float)>& envelope, SplitMix& rng) {
        // One random number is drawn per sample, so how far this moves the shared generator
        // depends on the sample rate. Values a maker draws after a noise therefore differ from
        // rate to rate.
        const std::size_t n = static_cast<std::size_t>(seconds * rate());
        const float aLow = 1 - std::exp(-kTau * highHz / rate());  // keeps below highHz
        const float aHigh = 1 - std::exp(-kTau * lowHz / rate());  // removes below lowHz
        float lp = 0, hp = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate();
            const float white = rng.uniform(-1, 1);
            lp += aLow * (white - lp);
            // hp follows the slow part of the already smoothed noise, and subtracting it from lp
            // leaves the band between the two limits.
            hp += aHigh * (lp - hp);
            // The envelope is given the time since this event began, not the time in the track.
            add(at, i, amp * envelope(t) * (lp - hp));
        }
    }

    // Makes the end flow into the beginning: the last `seconds` are folded over the start.
    void foldSeam(float seconds) {
        // Limited to half the buffer so that the tail and the start it is folded over never
        // overlap.
        const std::size_t f =
            std::min(data_.size() / 2, static_cast<std::size_t>(seconds * rate()));
        const std::size_t n = data_.size() - f;
        for (std::size_t i = 0; i < f; ++i) {
            // At i = 0 the start is wholly the tail's first sample, the one that followed the new
            // last sample, so the loop's jump back is continuous. Towards i = f the original start
            // takes over.
            const float w = static_cast<float>(i) / static_cast<float>(f);
            data_[i] = data_[i] * w + data_[n + i] * (1 - w);
        }
        data_.resize(n);
    }

    // Scales the loudest sample to the given peak, whatever the events added up to. It comes last:
    // foldSeam() changes levels, and the samples are moved out, leaving the track empty.
    std::vector<float> finish(float peak) {
        float top = 0;
        for (float v : data_) top = std::max(top, std::fabs(v));
        // A silent track has no peak to divide by and stays silent.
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
    // The second bell sits an octave above the first and starts 4 ms later, which gives the click
    // its bright tip.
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
    // Each note starts 0.08 s after the one before and is shorter by as much, so all four end
    // together at 1.4 s.
    for (int i = 0; i < 4; ++i)
        t.bell(0.08f * static_cast<float>(i), 1.4f - 0.08f * static_cast<float>(i),
               midiToHz(notes[i]), 0.5f, 3.2f, {1.f, 0.4f, 0.15f, 0.08f});
    // A bright shimmer on top.
    SplitMix rng(0x0a11);
    // The last of these starts at 1.02 s and ends at 1.32 s, inside the track.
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
    // The track is longer than the loop by the seam and does not wrap: foldSeam() takes the extra
    // 0.2 s off again and leaves 2 s.
    Track t(rate, len + seam, false);
    SplitMix rng(0x3a7e);
    t.noise(
        0, len + seam, 200, 1500, 0.35f,
        [](float s) { return 0.8f + 0.2f * std::sin(kTau * 1.5f * s); }, rng);
    for (int i = 0; i < 26; ++i) {
        // A drop may start as late as 2 s and run into the extra tail, from where the fold carries
        // it to the beginning of the loop.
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
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float s = static_cast<float>(i) / t.rate();
        // The swell and the four tones below make whole numbers of cycles in 2 s, so the tail
        // matches the start in phase and the crossfade leaves the hum unchanged. A tone that does
        // not fit would dip or beat at the seam.
        const float swell = 0.85f + 0.15f * std::sin(kTau * 0.5f * s);
        t.add(0, i,
              swell * (0.5f * std::sin(kTau * 110 * s) + 0.3f * std::sin(kTau * 220 * s) +
                       0.25f * std::sin(kTau * 55 * s) + 0.06f * std::sin(kTau * 330 * s)));
    }
    SplitMix rng(0x0f3e);
    t.noise(
        0, len + seam, 300, 3000, 0.12f, [](float) { return 1.f; }, rng);  // a soft crackle
    t.foldSeam(seam);
    return t.finish(0.45f);
}

std::vector<float> machineWhirr(int rate) {
    const float len = 1.f, seam = 0.1f;
    Track t(rate, len + seam, false);
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; ++i) {
        const float s = static_cast<float>(i) / t.rate();
        // The 6 Hz pulse and the multiples of 150 Hz fit the 1 s loop in whole cycles, so the seam
        // does not disturb them.
        const float pulse = 0.75f + 0.25f * std::sin(kTau * 6 * s);
        float v = 0;
        // Six harmonics, each weakened by its number, come near a sawtooth and give the motor its
        // buzz.
        for (int k = 1; k <= 6; ++k)
            v += std::sin(kTau * 150.f * static_cast<float>(k) * s) / static_cast<float>(k);
        t.add(0, i, 0.4f * pulse * v);
    }
    // Six ticks a second, and a seventh at 1 s that falls in the tail. The fold fades that one out
    // while the tick at 0 fades in, and together they make one whole tick at the loop's start.
    for (int k = 0; k < 7; ++k) t.bell(static_cast<float>(k) / 6.f, 0.05f, 640, 0.25f, 60, {1.f});
    t.foldSeam(seam);
    return t.finish(0.5f);
}

std::vector<float> creamSquish(int rate) {
    const float len = 1.5f, seam = 0.2f;
    Track t(rate, len + seam, false);
    SplitMix rng(0xc4ea);
    // The squared sine swells four times a second between 0.55 and 1, six whole swells in the 1.5
    // s loop.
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
    // This loop needs no seam: the track wraps, so a grain that starts near the end rings on at
    // the beginning.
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
    // Three short bursts, unevenly spaced, are heard as one crunch; the third ends at 0.17 s.
    for (float g : grains)
        t.noise(
            g, 0.07f, 900, 5000, 1.f, [](float s) { return std::exp(-60 * s); }, rng);
    t.glide(0, 0.12f, 160, 90, 0.5f, 25);
    return t.finish(0.8f);
}

std::vector<float> boxStamp(int rate) {
    Track t(rate, 0.32f, false);
    SplitMix rng(0xb0c5);
    // A low falling thump carries the stamp; the 30 ms of noise and the short bell after it only
    // sharpen its start.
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
        // Each beep lasts 0.24 s, so the second, from 0.3 s, ends at 0.54 s, inside the track.
        const std::size_t n = static_cast<std::size_t>(0.24f * t.rate());
        for (std::size_t i = 0; i < n; ++i) {
            const float s = static_cast<float>(i) / t.rate();
            const float env = std::min(1.f, s * 120) * std::min(1.f, (0.24f - s) * 40);
            // The pitch of a beep is constant, so its phase can come straight from the time.
            const float ph = kTau * b[1] * s;
            t.add(
                b[0], i,
                env * (0.6f * std::sin(ph) + 0.25f * std::sin(2 * ph) + 0.12f * std::sin(3 * ph)));
        }
    }
    return t.finish(0.7f);
}

// Also the sound for names without a design, see designFor().
std::vector<float> genericPop(int rate) {
    Track t(rate, 0.14f, false);
    t.glide(0, 0.14f, 950, 420, 0.9f, 28);
    return t.finish(0.7f);
}

// ---- The kitchen's effects board ----

// An envelope that ends at silence: a quick start, `shape` in between, a fade over the last
// 50 ms of `len`.
float edges(float s, float len) {
    // For a length of 2.8 s the fade is at one half at 2.775 s. The clamp keeps the result at zero
    // past the end, where the product would turn negative.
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
        // Stopping 0.1 s before the end leaves room for each 20 ms pop.
        const float at = rng.uniform(0, len - 0.1f);
        // The last factor brings the pop to zero over its final 2.5 ms, since the exponential
        // alone would still be at about 2% when cut off.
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
    // The falling glide is the knock on the board, the short noise the blade's edge.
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
        // Strokes start 0.3 s apart and last 0.24 s, which leaves 60 ms of silence between them;
        // the last ends at 1.14 s.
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
        // The glugs start higher each time, from 180 up to 280 Hz, and all rise to 420, so the jug
        // seems to fill.
        t.glide(at, 0.16f, 180 + 25 * static_cast<float>(i), 420, 0.8f, 12);
    }
    return t.finish(0.75f);
}

std::vector<float> pour(int rate) {
    const float len = 1.6f;
    Track t(rate, len, false);
    SplitMix rng(0x9033);
    // Three shapes multiplied: silent ends, a slower rise over the first quarter second, and a
    // ripple of five a second between 0.6 and 1.
    t.noise(
        0, len, 300, 2600, 0.5f,
        [len](float s) {
            return edges(s, len) * std::min(1.f, s * 4) * (0.8f + 0.2f * std::sin(kTau * 5 * s));
        },
        rng);
    for (int i = 0; i < 14; ++i) {
        // Each drop rises to 1.6 times its own starting pitch, a bubble-like blip.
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
    // Two snips, each a burst of noise with a thin ring that starts 20 ms into it.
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
    // Rising glide, then a high bell; lightOff() turns both the order and the direction round, so
    // the pair is heard as opposites.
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
    // The low glide lasts the whole sound, while the noise over it is gone after half a second.
    t.glide(0, len, 140, 38, 1.f, 4.5f);
    t.noise(
        0, 0.5f, 60, 900, 0.8f, [](float s) { return edges(s, 0.5f) * std::exp(-8 * s); }, rng);
    return t.finish(0.85f);
}

std::vector<float> sparkle(int rate) {
    Track t(rate, 0.9f, false);
    SplitMix rng(0x59a4);
    // Starts 0.05 s apart with 0.3 s each, so up to six bells ring at once, and the last ends at
    // 0.85 s.
    for (int i = 0; i < 12; ++i)
        t.bell(0.05f * static_cast<float>(i), 0.3f, rng.uniform(2400, 4800), 0.45f, 16,
               {1.f, 0.25f});
    return t.finish(0.65f);
}

std::vector<float> whoosh(int rate) {
    const float len = 0.55f;
    Track t(rate, len, false);
    SplitMix rng(0x3005);
    // Half a sine over the length: silent at both ends and loudest in the middle, so edges() is
    // not needed.
    t.noise(
        0, len, 400, 3500, 1.f, [len](float s) { return std::sin(kTau * 0.5f * s / len); }, rng);
    return t.finish(0.6f);
}

std::vector<float> cheer(int rate) {
    Track t(rate, 1.1f, false);
    const int notes[] = {67, 72, 76, 79, 84};
    // As in wowChime(), later notes are shorter, so all five stop together, here at the track's
    // end.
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
    // The 20 ms between this glide's end and the next one's start keep the two syllables apart.
    t.glide(0, 0.34f, midiToHz(64), midiToHz(65), 0.5f, 3, 0.02f);       // "mmm"
    t.glide(0.36f, 0.42f, midiToHz(67), midiToHz(74), 0.7f, 5, 0.015f);  // "yum"
    t.bell(0.38f, 0.4f, midiToHz(86), 0.12f, 10, {1.f});
    return t.finish(0.7f);
}

std::vector<float> friendGiggle(int rate) {
    Track t(rate, 0.62f, false);
    for (int i = 0; i < 4; ++i) {
        const float at = 0.13f * static_cast<float>(i);
        // Each syllable is a semitone lower than the last, 81 down to 78, yet rises by 12% within
        // itself.
        const float hz = midiToHz(81 - i);
        t.glide(at, 0.11f, hz, hz * 1.12f, 0.6f, 14, 0.02f);
    }
    return t.finish(0.65f);
}

std::vector<float> friendOops(int rate) {
    Track t(rate, 0.62f, false);
    // Both syllables fall in pitch, the second further than the first, by three semitones against
    // one.
    t.glide(0, 0.2f, midiToHz(72), midiToHz(71), 0.6f, 6, 0.01f);        // "uh"
    t.glide(0.24f, 0.38f, midiToHz(67), midiToHz(64), 0.6f, 5, 0.012f);  // "oh"
    return t.finish(0.6f);
}

std::vector<float> friendHooray(int rate) {
    Track t(rate, 0.8f, false);
    t.glide(0, 0.22f, midiToHz(67), midiToHz(72), 0.5f, 4, 0.01f);
    // Starts just where the first syllable ends, so the two are sung as one word.
    t.glide(0.22f, 0.56f, midiToHz(76), midiToHz(79), 0.7f, 3, 0.025f);
    t.bell(0.24f, 0.5f, midiToHz(91), 0.1f, 8, {1.f});
    return t.finish(0.7f);
}

// The celebration's fanfare: brassy notes (many bright harmonics), a long last chord.
std::vector<float> fanfare(int rate) {
    Track t(rate, 1.9f, false);
    // Six weights, within the eight that bell() takes.
    const std::initializer_list<float> brass = {1.f, 0.7f, 0.5f, 0.35f, 0.22f, 0.12f};
    const struct {
        float at, len;
        // Three short notes, a longer one, then three notes at 0.98 s that sound together as the
        // chord. They end at 1.88 s, just inside the track.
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
    // The run's notes start 0.07 s apart, the last at 0.28 s, so this one comes on the next step
    // of the same rhythm.
    t.bell(0.35f, 0.9f, midiToHz(86), 0.45f, 3.5f, {1.f, 0.35f, 0.12f});
    t.bell(0.35f, 0.9f, midiToHz(91), 0.2f, 3.5f, {1.f});
    return t.finish(0.7f);
}

// A bubble popped on the loading screen: a soft, round plop, lower and gentler than a click.
std::vector<float> bubblePop(int rate) {
    Track t(rate, 0.16f, false);
    t.glide(0, 0.12f, 520, 900, 0.5f, 30);
    t.bell(0.02f, 0.12f, 1800, 0.08f, 30, {1.f});
    // A lower peak than the other sounds have, apart from the oven's equal one, keeps it soft.
    return t.finish(0.45f);
}

// The spoken cues as little sung motifs: a voice-like glide with vibrato per note, so a child
// hears "this is the blower" as its own tune without words.
std::vector<float> voiceCue(int rate, std::initializer_list<int> notes) {
    // Notes start every 0.2 s but glide for 0.4 s, so each overlaps the next. The last one ends
    // 0.2 s after its slot, which the extra 0.25 s of track covers.
    const float note = 0.2f;
    Track t(rate, note * static_cast<float>(notes.size()) + 0.25f, false);
    float at = 0;
    for (int n : notes) {
        const float hz = midiToHz(n);
        // Starts 3% flat and slides up to the note, as a voice does.
        t.glide(at, note + 0.2f, hz * 0.97f, hz, 0.55f, 5, 0.012f);
        t.bell(at, note + 0.15f, hz * 2, 0.12f, 9, {1.f});
        // Advances by the slot, not by the sounding length, or the notes would no longer overlap
        // and would run past the track.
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

// The gentle tune: eight bars at 100 beats a minute, melody on a soft bell over a bass,
// with a light tick on the off-beats. Notes that ring past the end sound at the beginning.
std::vector<float> music(int rate) {
    const float beat = 0.6f;
    // 32 beats of 0.6 s make 19.2 s.
    const float len = 32 * beat;
    Track t(rate, len, true);
    struct Note {
        // Start and length, both in beats; the start counts from the beginning of the tune.
        float beat, beats;
        int midi;
    };
    const Note melody[] = {
        {0, 1, 76},  {1, 1, 79},       {2, 1, 81},       {3, 1, 79},                     // C
        {4, 1, 74},  {5, .5f, 74},     {5.5f, .5f, 76},  {6, 1, 74},       {7, 1, 71},   // G
        {8, 1, 72},  {9, 1, 76},       {10, 2, 81},                                      // Am
        {12, 1, 81}, {13, .5f, 79},    {13.5f, .5f, 77}, {14, 1, 76},      {15, 1, 72},  // F
        {16, 1, 76}, {17, 1, 79},      {18, 1, 84},      {19, 1, 79},                    // C
        {20, 1, 83}, {21, .5f, 81},    {21.5f, .5f, 79}, {22, 2, 74},                    // G
        {24, 1, 81}, {25, 1, 77},      {26, 1, 79},      {27, 1, 71},                    // F G
        {28, 2, 72}, {30.5f, .5f, 67}, {31, .5f, 69},    {31.5f, .5f, 71},               // C
    };
    // Notes ring 1.6 times their written length so that they run into each other, but at least 0.5
    // s: one beat gives 0.96 s, half a beat 0.48 s and so 0.5 s.
    for (const Note& n : melody)
        t.bell(n.beat * beat, std::max(0.5f, n.beats * beat * 1.6f), midiToHz(n.midi), 0.32f, 2.6f,
               {1.f, 0.3f, 0.1f, 0.05f});
    const int roots[] = {48, 43, 45, 41, 48, 43, 41, 48};
    // Every bar has two bass notes of two beats each: the root, then the same root an octave up.
    for (int bar = 0; bar < 8; ++bar) {
        const float at = static_cast<float>(bar) * 4 * beat;
        int root = roots[bar];
        t.bell(at, 2 * beat, midiToHz(root), 0.3f, 1.6f, {1.f, 0.25f});
        // Changed between the two bass notes, so only the second is affected: it becomes 43 + 12 =
        // 55, under the melody's change in that bar.
        if (bar == 6) root = 43;  // the F bar turns to G half-way
        t.bell(at + 2 * beat, 2 * beat, midiToHz(root + 12), 0.22f, 1.8f, {1.f, 0.25f});
    }
    // The half beat puts the ticks between the beats, the last at 31.5.
    for (int b = 0; b < 32; ++b)
        t.bell((static_cast<float>(b) + 0.5f) * beat, 0.05f, 3000, 0.04f, 90, {1.f});
    return t.finish(0.6f);
}

using Maker = std::vector<float> (*)(int);
// One row of the table. trackSeconds includes the seam, so a loop plays for the difference of the
// two, and it has to follow any change to the maker's own lengths.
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
    // Three notes give 0.85 s.
    return 0.2f * static_cast<float>(notes) + 0.25f;
}

const std::map<std::string, Design, std::less<>>& designs() {
    // Built on the first call and shared afterwards. std::less<> lets find() and count() take a
    // string_view without building a string.
    static const std::map<std::string, Design, std::less<>> table = {
        {"music", {music, true, 32 * 0.6f}},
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
    // The fallback is used without a check, so the table must keep its "pop" row.
    return it != table.end() ? it->second : table.find("pop")->second;
}

// Applied both when composing and when counting frames, so the two agree for rates outside 8000 to
// 192000 as well.
int clampRate(int sampleRate) {
    return std::clamp(sampleRate, 8000, 192000);
}

}  // namespace

// Names come in the map's sorted order, and the list is made once.
const std::vector<std::string>& designedSoundNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, d] : designs()) out.push_back(name);
        return out;
    }();
    return names;
}

// False for a name that would only get the fallback pop.
bool hasDesignedSound(std::string_view name) {
    return designs().count(name) > 0;
}

// Composes the sound anew on every call, so a caller that plays it often should keep the result,
// as SdlAudio does.
SynthSound synthesizeSound(std::string_view name, int sampleRate) {
    const Design& d = designFor(name);
    return {d.make(clampRate(sampleRate)), d.loops};
}

// Water at 44100: the track has 97020 frames and the seam 8820, which leaves 88200, or 2 s.
std::size_t soundFrames(std::string_view name, int sampleRate) {
    const Design& d = designFor(name);
    const float rate = static_cast<float>(clampRate(sampleRate));
    // As Track sizes its buffer and foldSeam shortens it.
    const auto n = static_cast<std::size_t>(d.trackSeconds * rate);
    if (d.seamSeconds <= 0) return n;
    // The same limit of half the track as in foldSeam(), needed for the count to equal the size of
    // the samples made.
    return n - std::min(n / 2, static_cast<std::size_t>(d.seamSeconds * rate));
}

}  // namespace rt::sdl
