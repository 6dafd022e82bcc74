// The press-by-press dessert steps on a small dessert of their own (two phases of two steps),
// away from any scene's layout: every press sounds, a loop ends with its show, each step's
// burst plays at its end, and every phase ends with ribbons, "wow" and a 1 s pause before its
// tray leaves; after the last phase the finish shows 1 s after the "wow".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "scenes/PersistentObjects.h"
#include "stages/desserts/DessertSteps.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr int kScene = 90;
// Two and a half frames at 60 a second, about 0.042 s: the tests below see an event only at the
// end of the frame it happens in, so a measured pause of 1 s may be off by that much.
constexpr double kSlack = 2.5 / 60;

// The scene's builder captures this, so a SmallDessert must stay where it was constructed: no
// copy, no move. The runtime inside h holds the dessert; d only points at it and is null until
// loading the scene has run build.
struct SmallDessert {
    Harness h{true};
    DessertSteps* d = nullptr;

    SmallDessert() {
        h.rt().scenes().add(kScene, "small dessert", [this](rt::Runtime& rt) { build(rt); });
        h.load(kScene);
        h.frame();
    }
    void build(rt::Runtime& rt) {
        scenes::addPersistentObjects(rt);
        d = &rt.createObject("Dessert").addComponent<DessertSteps>();
        d->ribbons = &rt.createObject("Ribbons").addComponent<rt::ParticleSystem>();
        d->Finish = &rt.createObject("Finish");
        d->Finish->setActive(false);
        for (int p = 0; p < 2; ++p) {
            DessertSteps::Phase phase;
            const std::string n = std::to_string(p);
            phase.panel = &rt.createObject("Panel" + n);
            phase.tray = &rt.createObject("Tray" + n);
            // The tray starts where trayOut will send it, 500 below its place at y 0. So trayY is
            // 0 while the tray is in and drops below 0 as it leaves.
            phase.tray->transform().setLocalPosition({0, -500, 0});
            phase.trayIn = {0, 0, 0};
            phase.trayOut = {0, -500, 0};
            for (int s = 0; s < 2; ++s) {
                const std::string m = n + std::to_string(s);
                DessertSteps::Step step;
                step.button = &rt.createObject("Button" + m).addComponent<rt::Button>();
                step.hint = &rt.createObject("Hint" + m);
                step.burst = &rt.createObject("Burst" + m).addComponent<rt::ParticleSystem>();
                // The second step of a phase has no sound of its own, so "cream" must be silent
                // throughout it.
                if (s == 0) {
                    step.sound = "cream";  // a loop that the show's end stops
                    step.stopSoundAtEnd = true;
                }
                // The show only waits 0.5 s; the tests run 0.55 s after a press to be just past
                // its end.
                step.show = [](rt::Sequence& seq) { seq.wait(0.5f); };
                phase.steps.push_back(std::move(step));
            }
            d->phases.push_back(std::move(phase));
        }
    }
    double now() { return h.rt().time().unscaledTime; }
    int starts(const char* clip) { return h.audio().audibleStarts(clip); }
    // The last event for the clip decides, as later ones overwrite earlier ones; a clip with no
    // events counts as not playing.
    bool playing(const char* clip) {
        bool on = false;
        for (const auto& e : h.audio().events())
            if (e.clip == clip) on = e.started;
        return on;
    }
    int bursts(int phase, int step) {
        return d->phases[static_cast<std::size_t>(phase)]
            .steps[static_cast<std::size_t>(step)]
            .burst.get()
            ->playCount();
    }
    float trayY(int phase) {
        return d->phases[static_cast<std::size_t>(phase)].tray->transform().localPosition().y;
    }
    // Calls the handler directly once the step is offered, waiting up to 6 s for a tray or a show.
    // A failed ASSERT here leaves only this helper, so the calling test runs on without the press.
    void press(int phase, int step) {
        ASSERT_TRUE(h.runUntil([&] { return d->offering(); }, 6));
        ASSERT_EQ(d->phase(), phase);
        ASSERT_EQ(d->step(), step);
        d->Press(phase, step);
    }
};

TEST(DessertStepsParts, EveryPressSoundsEachLoopEndsWithItsShowAndEachBurstPlaysAtTheEnd) {
    SmallDessert s;
    int clicks = s.starts("Clicked");
    for (int p = 0; p < 2; ++p)
        for (int st = 0; st < 2; ++st) {
            SCOPED_TRACE("phase " + std::to_string(p) + " step " + std::to_string(st));
            s.press(p, st);
            EXPECT_EQ(s.starts("Clicked"), ++clicks) << "a press sound on every press";
            EXPECT_EQ(s.bursts(p, st), 0) << "the burst waits for the show's end";
            // No frame has run since the press, so the loop has to start within Press itself.
            EXPECT_EQ(s.playing("cream"), st == 0) << "the first step's loop sounds";
            s.h.seconds(0.55);
            EXPECT_EQ(s.bursts(p, st), 1);
            EXPECT_FALSE(s.playing("cream")) << "the loop ends with its show";
        }
}

TEST(DessertStepsParts, EachPhaseEndsWithRibbonsWowAndAOneSecondPauseBeforeTheTrayLeaves) {
    SmallDessert s;
    s.press(0, 0);
    s.h.seconds(0.55);
    s.press(0, 1);
    // Read while the second step's show still runs, before this phase's "wow"; both phases are
    // counted from it, as wows + 1 and wows + 2.
    const int wows = s.starts("wow");
    ASSERT_TRUE(s.h.runUntil([&] { return s.starts("wow") == wows + 1; }, 1));
    const double ended = s.now();
    EXPECT_EQ(s.d->ribbons.get()->playCount(), 1);
    // Stops just short of the full second; the tray must then move by more than 1 within the next
    // 0.2 s.
    s.h.seconds(0.95);
    EXPECT_NEAR(s.trayY(0), 0, 1e-3) << "the tray stays for the 1 s pause";
    ASSERT_TRUE(s.h.runUntil([&] { return s.trayY(0) < -1; }, 0.2));
    EXPECT_NEAR(s.now() - ended, 1, kSlack);

    s.press(1, 0);
    s.h.seconds(0.55);
    s.press(1, 1);
    ASSERT_TRUE(s.h.runUntil([&] { return s.starts("wow") == wows + 2; }, 1));
    const double last = s.now();
    EXPECT_EQ(s.d->ribbons.get()->playCount(), 2);
    // The 2 s is only a limit for the wait; the check after it holds the pause to 1 s.
    ASSERT_TRUE(s.h.runUntil([&] { return s.d->Finish->activeSelf(); }, 2));
    EXPECT_NEAR(s.now() - last, 1, kSlack) << "the finish shows after the 1 s pause";
}

}  // namespace
