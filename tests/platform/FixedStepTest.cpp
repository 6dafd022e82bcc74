// The window's game clock on made-up display rates: whole 1/60 s steps at any refresh rate.
#include "platform/sdl/FixedStep.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using rt::sdl::FixedStep;

struct RateCase {
    double hz;
    int stepsPerSecond;  // over one second of display frames
};

TEST(FixedStep, GameStepsAtSixtyAStepWhateverTheDisplayRate) {
    const RateCase cases[] = {{60, 60}, {120, 60}, {144, 60},  {75, 60},
                              {50, 60}, {30, 60},  {59.94, 60}};
    for (const RateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz");
        FixedStep clock;
        int steps = 0;
        const int frames = static_cast<int>(std::lround(c.hz * 10));
        for (int i = 0; i < frames; ++i) {
            const int n = clock.advance(1.0 / c.hz);
            EXPECT_LE(n, c.hz >= 60 ? 1 : 2) << "frame " << i;
            steps += n;
        }
        // Ten seconds of display frames are ten seconds of game steps, to a step.
        EXPECT_NEAR(steps, c.stepsPerSecond * 10, 1);
    }
}

TEST(FixedStep, ASixtyHertzDisplayWithJitterStepsOncePerFrame) {
    std::mt19937 rng(20261223u);
    std::uniform_real_distribution<double> jitter(-0.0015, 0.0015);
    FixedStep clock;
    for (int i = 0; i < 600; ++i) {
        const double dt = 1.0 / 60 + jitter(rng);
        EXPECT_EQ(clock.advance(dt), 1) << "frame " << i << " of " << dt << " s (seed 20261223)";
    }
}

TEST(FixedStep, AOneHundredTwentyHertzDisplayAlternatesNoneAndOne) {
    FixedStep clock;
    int pattern[8];
    for (int& n : pattern) n = clock.advance(1.0 / 120);
    for (int i = 0; i + 1 < 8; i += 2) EXPECT_EQ(pattern[i] + pattern[i + 1], 1) << "pair " << i;
}

TEST(FixedStep, AStallCatchesUpAFewStepsAndNoMore) {
    FixedStep clock;
    // A window dragged for 2 s catches up at most 0.1 s of game time: six steps of 1/60 s.
    EXPECT_EQ(clock.advance(2.0), 6);
    EXPECT_LT(clock.owed(), 1.0 / 60);
    EXPECT_EQ(clock.advance(1.0 / 60), 1) << "the stall was carried into the next frame";
    EXPECT_EQ(clock.advance(-1), 0) << "a clock that went back is no time";
    EXPECT_EQ(clock.advance(0), 0);
}

}  // namespace
