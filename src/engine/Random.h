#pragma once
// Uniform random integers from a seedable source; tests fix the seed. The same seed gives the
// same numbers on every platform (SplitMix.h).
#include <cstdint>

#include "engine/SplitMix.h"

namespace rt {

class Random {
public:
    explicit Random(std::uint64_t seed = 20261222) : engine_(seed), seed_(seed) {}
    void seed(std::uint64_t seed) {
        engine_.seed(seed);
        seed_ = seed;
    }
    std::uint64_t currentSeed() const { return seed_; }
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive) {
        return engine_.range(minInclusive, maxExclusive);
    }

private:
    SplitMix engine_;
    std::uint64_t seed_;
};

}  // namespace rt
