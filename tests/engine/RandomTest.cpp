// The game's random numbers: a seed's numbers are fixed, the same on every platform and with
// every standard library, so one seed plays the same game on the desktop and in the browser.
// The expected numbers were worked out once outside the game (SplitMix64 as published, and
// the rejection mapping by hand); they must never change without the approved routes changing.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "engine/SplitMix.h"

namespace {

TEST(SplitMix, ASeedsFirstNumbersAreFixed) {
    // SplitMix64's published sequence from seed 0.
    rt::SplitMix zero(0);
    EXPECT_EQ(zero.next(), 0xe220a8397b1dcdafull);
    EXPECT_EQ(zero.next(), 0x6e789e6aa1b965f4ull);
    EXPECT_EQ(zero.next(), 0x06c45d188009454full);
    EXPECT_EQ(zero.next(), 0xf88bb8a8724c81ecull);

    rt::SplitMix game(20261222);
    EXPECT_EQ(game.next(), 0x8268ead166ff3571ull);
    EXPECT_EQ(game.next(), 0xc02f20ee550116e1ull);
    EXPECT_EQ(game.next(), 0x9449313d5e12f9f5ull);

    game.seed(0);
    EXPECT_EQ(game.next(), 0xe220a8397b1dcdafull) << "seeding again starts the sequence again";
}

TEST(SplitMix, DrawsThatWouldFavourLowValuesAreDrawnAgain) {
    // For a bound of 2^63 + 1 the last, partial round is every draw below 2^63 - 1. From seed
    // 0, after one draw, the next two (0x6e78..., 0x06c4...) fall in it and are drawn again;
    // the fourth, 0xf88bb8a8724c81ec, gives 0xf88bb8a8724c81ec - (2^63 + 1).
    rt::SplitMix r(0);
    r.next();
    EXPECT_EQ(r.below((1ull << 63) + 1), 0x788bb8a8724c81ebull);
    EXPECT_EQ(r.next(), 0x1b39896a51a8749bull) << "exactly three draws were used";

    EXPECT_EQ(r.below(0), 0u);
    EXPECT_EQ(r.below(1), 0u);
}

TEST(Random, ASeedsFirstRangesAreFixed) {
    struct Case {
        std::uint64_t seed;
        int lo, hi;
        std::vector<int> first;
    };
    const std::vector<Case> cases = {
        {20261222, 0, 6, {3, 5, 1, 0, 0, 4, 3, 3, 4, 1}},
        {7, -3, 7, {4, 1, 3, 0, 1, 2, 5, -1}},
        {1, INT_MIN, INT_MAX, {-1710454098, -1535477239, 1942353997}},
    };
    for (const Case& c : cases) {
        rt::Random random(c.seed);
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(random.range(c.lo, c.hi), c.first[i])
                << "seed " << c.seed << ", [" << c.lo << ", " << c.hi << "), draw " << i;
    }
    rt::Random random;
    EXPECT_EQ(random.currentSeed(), 20261222u);
    EXPECT_EQ(random.range(0, 6), 3) << "the default seed is the game's";
}

TEST(Random, AnEmptyRangeGivesItsLowEndAndDrawsNothing) {
    rt::Random random(20261222);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(9, 2), 9);
    EXPECT_EQ(random.range(0, 6), 3) << "the empty ranges drew nothing";
    EXPECT_EQ(random.range(-4, -3), -4);
    EXPECT_EQ(random.range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
}

TEST(Random, EveryValueOfASmallRangeComesEquallyOften) {
    rt::Random random(99);
    constexpr int kDraws = 60000;
    std::vector<int> seen(6, 0);
    for (int i = 0; i < kDraws; ++i) {
        const int v = random.range(10, 16);
        ASSERT_GE(v, 10);
        ASSERT_LT(v, 16);
        ++seen[static_cast<std::size_t>(v - 10)];
    }
    for (int count : seen) EXPECT_NEAR(count, kDraws / 6, 400);
}

}  // namespace
