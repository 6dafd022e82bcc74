// The random child: the same seed plays the same game, and a broken component makes the run
// fail with the command that replays it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "autoplay/Monkey.h"
#include "scenes/SceneKit.h"
#include "support/CapturedOutput.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Output = testing_support::CapturedOutput;

struct MonkeyRun {
    std::uint64_t digest;
    int exitCode;
    std::string text;
};

// Plays the game from the main menu with a random child, as the executable does.
MonkeyRun play(std::uint64_t seed, long events, void (*extraScene)(rt::Runtime&) = nullptr) {
    Harness h(true);
    if (extraScene) {
        h.rt().scenes().add(0, "broken menu", extraScene);
    }
    h.rt().random().seed(seed);
    Output out;
    autoplay::Monkey monkey(h.rt(), out.file(),
                            {.seed = seed, .events = events, .replay = "scoop-studio --replay-me"});
    h.load(0);
    for (int guard = 0; guard < 2'000'000; ++guard) {
        monkey.beforeFrame();
        if (monkey.finished()) break;
        try {
            h.frame();
        } catch (const std::exception& e) {
            monkey.failWith(e.what());
            break;
        }
    }
    monkey.stop();
    return {monkey.digest(), monkey.exitCode(), out.text()};
}

TEST(Monkey, TheSameSeedPlaysTheSameGameAndAnotherSeedAnotherOne) {
    const MonkeyRun first = play(11, 300);
    const MonkeyRun again = play(11, 300);
    const MonkeyRun other = play(12, 300);
    EXPECT_EQ(first.exitCode, 0) << first.text;
    EXPECT_EQ(first.digest, again.digest);
    EXPECT_EQ(first.text, again.text);
    EXPECT_NE(first.digest, other.digest);
    EXPECT_NE(first.text.find("monkey: seed 11, 300 events"), std::string::npos) << first.text;
}

// A menu whose only button throws, and one whose button fails an internal check.
void buildThrowingScene(rt::Runtime& rt) {
    auto& canvas = scenes::kit::canvas(rt, "Canvas", 0);
    scenes::kit::button(rt, canvas, "Boom", "ui/button_play", {0, 0, 0}, {1500, 1000},
                        [] { throw std::runtime_error("the test button broke"); });
}
void buildFailingCheckScene(rt::Runtime& rt) {
    auto& canvas = scenes::kit::canvas(rt, "Canvas", 0);
    scenes::kit::button(rt, canvas, "Bad", "ui/button_play", {0, 0, 0}, {1500, 1000}, [] {
        rt::Runtime::get().log().error("check failed: the test button's count went negative");
    });
}

TEST(Monkey, ABrokenComponentFailsTheRunWithTheReplayCommand) {
    for (auto build : {buildThrowingScene, buildFailingCheckScene}) {
        const MonkeyRun run = play(5, 200, build);
        EXPECT_EQ(run.exitCode, 1) << run.text;
        EXPECT_NE(run.text.find("monkey: FAILED"), std::string::npos) << run.text;
        EXPECT_NE(run.text.find("replay with: scoop-studio --replay-me"), std::string::npos)
            << run.text;
    }
}

}  // namespace
