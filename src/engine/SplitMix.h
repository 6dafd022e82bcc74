#pragma once
// A small, fast, reproducible random source (SplitMix64) and its own mappings onto ranges.
// Everything random in the game draws from one of these, never from the standard library's
// distributions, whose output differs from one standard library to the next: one seed plays
// the same game on the desktop and in the browser.
#include <cstdint>

namespace rt {

class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed = 0) : state_(seed) {}
    // Starts the sequence of this seed again.
    void seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound), every value equally likely; 0 when bound is 0. Draws that would
    // favour the low values (the last, partial round of bound in 2^64) are drawn again.
    std::uint64_t below(std::uint64_t bound) {
        if (bound == 0) return 0;
        const std::uint64_t threshold = (0 - bound) % bound;  // 2^64 mod bound
        for (;;)
            if (const std::uint64_t r = next(); r >= threshold) return r % bound;
    }

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                     static_cast<std::int64_t>(minInclusive));
        return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                                static_cast<std::int64_t>(below(span)));
    }

    // Uniform in [lo, hi), on a grid of 2^24 steps.
    float uniform(float lo, float hi) {
        const float unit = static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24);
        return lo + (hi - lo) * unit;
    }

private:
    std::uint64_t state_;
};

}  // namespace rt
