#pragma once
// Uniform random integers from a seedable source; tests fix the seed.
#include <cstdint>
#include <random>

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
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
        return dist(engine_);
    }

private:
    std::mt19937_64 engine_;
    std::uint64_t seed_;
};

}  // namespace rt
