// The frame loop every run shares (window, web page, headless): how a run ends, what a fresh
// start after the game's quit leaves behind, which scene comes first, and when the particles
// move. Game time only: each step is 1/60 s of the simulated clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/ParticleSim.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The runtime's frame count serves as the number of steps run. The quit callbacks below compare
// against it to choose the step they act in.
std::uint64_t stepsOf(Harness& h) {
    return h.rt().time().frameCount;
}

// Runs the loop to its end (at most `limit` steps) as the headless driver does.
void runToEnd(rt::sdl::FrameLoop& loop, int limit = 100000) {
    loop.init();
    // The limit ends a loop whose step() would never return false, so a mistake in an ending shows
    // as a wrong count and not as a hang.
    for (int i = 0; i < limit && loop.step();) ++i;
    loop.quit();
}

// One way of ending a run, with the number of steps that should have run by then. Half a second is
// 30 steps of 1/60 s.
struct EndCase {
    const char* what;
    std::optional<double> seconds;
    int playerStops;  // beforeFrame says no on this call (0: never)
    int gameQuits;    // the game asks to quit in this step (0: never)
    std::uint64_t steps;
};

TEST(FrameLoop, EndsWhenTheSecondsAreUpThePlayerIsDoneOrTheGameQuits) {
    const EndCase cases[] = {
        {"half a second of game time", 0.5, 0, 0, 30},
        {"two seconds", 2.0, 0, 0, 120},
        {"no time at all", 0.0, 0, 0, 0},
        // Its eleventh question comes before the eleventh step, which never runs.
        {"the player is done", std::nullopt, 11, 0, 10},
        {"the game quits in step 7", std::nullopt, 0, 7, 7},
        {"the first that comes: the player", 1.0, 20, 40, 19},
        {"the first that comes: the quit", 1.0, 0, 25, 25},
    };
    for (const EndCase& c : cases) {
        Harness h;
        // The scene builds nothing, so only the settings below can end the run.
        h.rt().scenes().add(0, "0.Plain", [](rt::Runtime&) {});
        int asked = 0;
        rt::sdl::FrameLoopSettings settings;
        settings.seconds = c.seconds;
        // The count goes up before it is compared, so the first question is number 1 and a
        // playerStops of 0 never matches. A no to question 20 leaves 19 steps run.
        settings.beforeFrame = [&] { return ++asked != c.playerStops; };
        settings.quitAsked = [&] {
            // A gameQuits of 0 is ruled out first, as it would otherwise match a count of no
            // steps. The step in which the quit comes is counted: a quit in step 25 leaves 25 run.
            return c.gameQuits && stepsOf(h) == std::uint64_t(c.gameQuits);
        };
        rt::sdl::FrameLoop loop(h.rt(), settings);
        runToEnd(loop, 1000);
        EXPECT_EQ(stepsOf(h), c.steps) << c.what;
        EXPECT_FALSE(loop.running()) << c.what;
        // Once ended, the loop has to stay ended: a further step() returns false and must not move
        // the game on.
        EXPECT_FALSE(loop.step()) << c.what << ": a step after the end";
        EXPECT_EQ(stepsOf(h), c.steps) << c.what << ": a step after the end ran";
    }
}

TEST(FrameLoop, AQuitWithARelaunchStartsTheGameAfreshAndPlaysOn) {
    Harness h;
    std::vector<std::string> events;
    int builds = 0;
    // The builder runs at each load of the scene, so the number of builds shows how often the game
    // has started.
    h.rt().scenes().add(0, "0.Menu", [&](rt::Runtime& rt) {
        ++builds;
        events.push_back("menu built");
        rt.createObject("Menu");
        rt::GameObject& kept = rt.createObject("KeptAcrossLoads");
        // This object would outlive an ordinary scene load. A fresh start must drop it too, or the
        // reset would report an object and the second build would leave two.
        rt.dontDestroyOnLoad(kept);
    });
    bool quitOnce = false;
    rt::sdl::FrameLoopSettings settings;
    settings.seconds = 1.0;
    settings.quitAsked = [&] {
        // Set ten steps before the quit, so that a value is stored for the fresh start to clear.
        if (stepsOf(h) == 10) h.rt().sceneRouting().sceneInd = 7;  // a routed change's target
        // The flag keeps this to one quit, even if the count should read 20 again after the
        // restart.
        if (stepsOf(h) != 20 || quitOnce) return false;
        quitOnce = true;
        return true;
    };
    settings.relaunch = [&] {
        events.push_back("relaunch asked");
        return true;
    };
    settings.resetProcess = [&] {
        // The number of objects is taken at the moment of the reset, which shows that the old ones
        // are removed before it is called.
        events.push_back("reset with " + std::to_string(h.rt().roots().size()) + " objects");
    };
    rt::sdl::FrameLoop loop(h.rt(), settings);
    runToEnd(loop);
    // The order matters as much as the entries: the relaunch is agreed first, then the old objects
    // go, the process state is reset, and only then is the menu built again.
    const std::vector<std::string> expected = {"menu built", "relaunch asked",
                                               "reset with 0 objects", "menu built"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(stepsOf(h), 60u) << "the run plays on to its second";
    int kept = 0;
    for (rt::Transform* root : h.rt().roots())
        kept += root->gameObject().name() == "KeptAcrossLoads";
    EXPECT_EQ(kept, 1) << "a fresh start keeps nothing of the old process's objects";
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, 0) << "a fresh start has no stored route";
}

TEST(FrameLoop, AQuitWithoutARelaunchEndsTheRun) {
    // Two ways of having no relaunch: no callback at all, and one that answers no. Both must end
    // the run without a reset.
    for (const bool hasRelaunch : {false, true}) {
        Harness h;
        h.rt().scenes().add(0, "0.Plain", [](rt::Runtime&) {});
        rt::sdl::FrameLoopSettings settings;
        settings.quitAsked = [&] { return stepsOf(h) == 3; };
        if (hasRelaunch) settings.relaunch = [] { return false; };
        bool reset = false;
        settings.resetProcess = [&] { reset = true; };
        rt::sdl::FrameLoop loop(h.rt(), settings);
        runToEnd(loop, 100);
        EXPECT_EQ(stepsOf(h), 3u) << hasRelaunch;
        EXPECT_FALSE(reset) << hasRelaunch;
    }
}

TEST(FrameLoop, StartsInTheAskedSceneElseTheFirstOfTheList) {
    struct Case {
        std::optional<int> asked;
        int loaded;
    } cases[] = {{std::nullopt, 3}, {5, 5}, {9, 9}};
    for (const Case& c : cases) {
        Harness h;
        // The scenes are added out of order, so a run with no scene asked for has to start at 3,
        // the lowest index, and not at 9, the one added first.
        for (int index : {9, 3, 5})
            h.rt().scenes().add(index, std::to_string(index) + ".Scene", [](rt::Runtime&) {});
        rt::sdl::FrameLoopSettings settings;
        settings.startScene = c.asked;
        rt::sdl::FrameLoop loop(h.rt(), settings);
        // The scene is loaded by init() itself; no step is run before the check.
        loop.init();
        EXPECT_EQ(h.rt().activeSceneIndex(), c.loaded);
    }
}

// A burst that plays as the scene starts.
void buildBurst(rt::Runtime& rt) {
    rt.createObject("Sparkles").addComponent<rt::ParticleSystem>().play();
}

TEST(FrameLoop, ParticlesMoveOnScreenAndForPicturesOnly) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "frame-loop-test-pictures";
    // Old pictures from an earlier run would be counted below, so the folder is removed first.
    std::filesystem::remove_all(folder);
    struct Case {
        const char* what;
        bool onScreen, pictures, moves;
    } cases[] = {
        {"a headless run", false, false, false},
        {"a headless run with pictures", false, true, true},
        {"a window", true, false, true},
    };
    for (const Case& c : cases) {
        Harness h;
        h.rt().scenes().add(0, "0.Sparkles", buildBurst);
        rt::sdl::FrameLoopSettings settings;
        // A quarter of a second is 15 steps, short enough for the burst to be still alive when its
        // particles are counted.
        settings.seconds = 0.25;
        settings.onScreen = c.onScreen;
        if (c.pictures) {
            settings.screenshotDir = folder.string();
            settings.assetDir = SCOOP_ASSET_DIR;
        }
        rt::sdl::FrameLoop loop(h.rt(), settings);
        loop.init();
        // Stepped by hand and not through runToEnd(), because the particles have to be counted
        // after the last step but before quit().
        while (loop.step()) {
        }
        EXPECT_EQ(loop.particles().liveParticles() > 0, c.moves) << c.what;
        loop.quit();
        if (c.pictures) {
            // The run ended before the scene's 2 s: its picture is taken at the end.
            int pictures = 0;
            // Only names that begin with "scene-0-" count, so other files in the folder do not
            // disturb the result.
            for (const auto& file : std::filesystem::directory_iterator(folder))
                pictures += file.path().filename().string().rfind("scene-0-", 0) == 0;
            EXPECT_EQ(pictures, 1) << c.what;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
