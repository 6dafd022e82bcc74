// The random child: the same seed plays the same game, and a broken component makes the run
// fail with the command that replays it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "autoplay/Monkey.h"
#include "engine/Button.h"
#include "scenes/Kit.h"
#include "shell/SceneIndex.h"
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
MonkeyRun play(std::uint64_t seed, long events, void (*extraScene)(rt::Runtime&) = nullptr,
               double quietFailSeconds = 60) {
    Harness h(true);
    if (extraScene) {
        h.rt().scenes().add(scene::MainMenu, "broken menu", extraScene);
    }
    h.rt().random().seed(seed);
    Output out;
    autoplay::Monkey monkey(h.rt(), out.file(),
                            {.seed = seed,
                             .events = events,
                             .replay = "scoop-studio --replay-me",
                             .quietFailSeconds = quietFailSeconds});
    h.load(scene::MainMenu);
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
    scenes::kit::button(
        rt, &canvas, {.name = "Boom", .art = "ui/button_play", .size = {1500, 1000}, .onClick = [] {
                          throw std::runtime_error("the test button broke");
                      }});
}
// Nothing moves by itself; every press on the button turns it a little.
void buildStillSceneThatAnswersPresses(rt::Runtime& rt) {
    auto& canvas = scenes::kit::canvas(rt, "Canvas", 0);
    rt::GameObject& turn = scenes::kit::button(
        rt, &canvas, {.name = "Turn", .art = "ui/button_play", .size = {1500, 1000}});
    turn.getComponent<rt::Button>()->onClick([handle = rt::Handle<rt::GameObject>(&turn)] {
        if (rt::GameObject* b = handle.get()) {
            rt::Transform& t = b->transform();
            t.setLocalEulerAngles(t.localEulerAngles() + rt::Vec3{0, 0, 10});
        }
    });
}
void buildFailingCheckScene(rt::Runtime& rt) {
    auto& canvas = scenes::kit::canvas(rt, "Canvas", 0);
    scenes::kit::button(
        rt, &canvas,
        {.name = "Bad", .art = "ui/button_play", .size = {1500, 1000}, .onClick = [&rt] {
             rt.log().error("check failed: the test button's count went negative");
         }});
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

// Scenes for the quiet check: one frozen for good (a loading screen whose bar never fills), the
// same with a panel's veil over the picture, waiting for a press, and one where a hint moves
// while nothing else happens.
class Sway : public rt::Component {
protected:
    void update() override {
        phase_ += runtime().time().deltaTime;
        transform().setLocalPosition({40 * std::sin(3 * phase_), 0, 0});
    }

private:
    float phase_ = 0;
};
void buildFrozenScene(rt::Runtime& rt) {
    scenes::kit::mainCamera(rt);
    auto& canvas = scenes::kit::canvas(rt, "Canvas", 0);
    scenes::kit::prop(rt, &canvas, {.name = "EmptyBar", .art = "ui/bar_back", .size = {900, 64}});
    rt.time().timeScale = 0;
}
void buildFrozenSceneUnderAPanel(rt::Runtime& rt) {
    buildFrozenScene(rt);
    auto& panel = scenes::kit::canvas(rt, "SettingPanel", 50);
    scenes::kit::dimmer(panel);
}
void buildSwayingHintScene(rt::Runtime& rt) {
    scenes::kit::mainCamera(rt);
    auto& canvas = scenes::kit::canvas(rt, "Canvas", 0);
    scenes::kit::prop(rt, &canvas,
                      {.name = "Hint", .art = "ui/hand", .size = {100, 100}, .takesPresses = true})
        .addComponent<Sway>();
}

TEST(Monkey, AQuietSceneFailsUnlessAPanelWaitsForAPress) {
    struct QuietCase {
        const char* name;
        void (*build)(rt::Runtime&);
        int exitCode;
    };
    for (const QuietCase& c : {QuietCase{"Frozen", buildFrozenScene, 1},
                               QuietCase{"FrozenUnderAPanel", buildFrozenSceneUnderAPanel, 0},
                               QuietCase{"SwayingHint", buildSwayingHintScene, 0}}) {
        SCOPED_TRACE(c.name);
        const MonkeyRun run = play(3, 3000, c.build);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.text;
        if (c.exitCode == 0) continue;
        EXPECT_NE(run.text.find("quiet for 60 s of play with no panel waiting for a press"),
                  std::string::npos)
            << run.text;
        EXPECT_NE(run.text.find("replay with: scoop-studio --replay-me"), std::string::npos)
            << run.text;
    }
}

// The child's own pauses (up to two minutes with the phone put down) are not a dead end: a
// scene may wait for the child.
TEST(Monkey, TheChildsOwnPausesDoNotMakeAStillSceneQuiet) {
    // Even with a quiet limit far below the longest pause, a still scene where each press
    // changes something does not fail.
    const MonkeyRun run = play(8, 600, buildStillSceneThatAnswersPresses, 5);
    EXPECT_EQ(run.exitCode, 0) << run.text;
}

}  // namespace
