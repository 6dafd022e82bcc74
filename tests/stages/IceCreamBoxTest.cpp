// The ice-cream box (scene 11) played through its buttons: when each topping is counted, when
// the Next and Complete buttons show, what the stamps do, and the counters afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StagePlay.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/IceCreamBox.h"

namespace {

using namespace stage_play;

// A chain of a timer and a completion may end a frame after its nominal time.
constexpr double kChainSlack = 2.5 / 60;

// One run of the scene with the helpers the tests share. openStamping calls pourAll, which calls
// openToppings, so a test calls just the furthest one it needs and must not call an earlier one as
// well. c points into the loaded scene, and the tests that leave through CompleteButton do not use
// it afterwards.
struct Box {
    Harness h{true};
    IceCreamBox* c = nullptr;

    Box() {
        h.load(scene::IceCreamBox);
        c = h.rt().findObjectOfType<IceCreamBox>();
        EXPECT_NE(c, nullptr);
    }
    // The clock for all the intervals measured here; the audio events' times are compared with it
    // too.
    double now() { return h.rt().time().unscaledTime; }
    bool shown(const char* name) { return active(h, name); }
    // Presses a button and returns the moment its handler ran.
    double press(const char* name) {
        h.click(name);
        return now();
    }
    float fill(const char* name) { return h.object(name).getComponent<rt::Image>()->fillAmount(); }
    // Reads whether the Image component is enabled, not whether its object is active as shown()
    // does.
    bool fallingShown(const char* name) {
        return h.object(name).getComponent<rt::Image>()->enabled();
    }
    // The shelf arrives and unlocks the creams after 1.9 s, so 2 s is just enough for a press to
    // be taken.
    void openToppings() { h.seconds(2); }
    void pourAll() {
        openToppings();
        press("MangoCream");
        press("StrawberryCream");
        press("GrapeCream");
        // Strawberry counts 1 s after its press and NextButton follows the third count by 3 s, so
        // the wait is about 4 s of the 10 allowed.
        waitUntilActive(h, "NextButton", 10);
    }
    void openStamping() {
        pourAll();
        press("NextButton");
        // The stamps unlock 2.6 s after the NextButton press, and a press before that would find
        // them locked.
        waitFor(
            h, [&] { return h.object("MangoStamp").getComponent<rt::Button>()->interactable; }, 4);
    }
    float stampY(const char* name) { return h.object(name).transform().localPosition().y; }
    // Moments the clip was stopped (not restarted: a restart records a stop and a start).
    std::vector<double> stops(const std::string& clip) {
        std::vector<double> out;
        const auto& events = h.audio().events();
        for (std::size_t i = 0; i < events.size(); ++i) {
            const auto& e = events[i];
            if (e.clip != clip || e.started) continue;
            // A restart is a stop followed directly by a start of the same clip with an equal
            // time. For example, a stop and a start of "cream" both at 2.5 give no entry, while a
            // stop at 5 with no such start gives 5. The size check lets a stop that is the last
            // event count as a real one.
            const bool restart = i + 1 < events.size() && events[i + 1].clip == clip &&
                                 events[i + 1].started && events[i + 1].time == e.time;
            if (!restart) out.push_back(e.time);
        }
        return out;
    }
};

TEST(IceCreamBox, OpensWithEverythingLockedAndHiddenUntilTheShelfHasArrived) {
    Box b;
    b.h.frame();
    for (const char* button : {"MangoCream", "StrawberryCream", "GrapeCream"})
        EXPECT_FALSE(b.h.object(button).getComponent<rt::Button>()->interactable) << button;
    for (const char* hidden :
         {"MangoHint", "StrawberryHint", "GrapeHint", "NextButton", "CompleteButton",
          "StampingPanel", "MangoBox", "StrawberryBox", "GrapeBox"})
        EXPECT_FALSE(b.shown(hidden)) << hidden;
    for (const char* fill : {"MangoFill1", "MangoFill2", "StrawberryFill1", "GrapeFill2"})
        EXPECT_EQ(b.fill(fill), 0) << fill;
    EXPECT_EQ(b.h.object("CutScene").getComponent<rt::Image>()->fillAmount(), 0);

    // The wait starts after the one frame already run, and kChainSlack, about 0.042 s, is wide
    // enough to absorb that frame.
    const double arrived = waitFor(
        b.h, [&] { return b.h.object("MangoCream").getComponent<rt::Button>()->interactable; }, 3);
    EXPECT_NEAR(arrived, 1.9, kChainSlack);
    EXPECT_NEAR(b.h.object("IceCreamShelf").transform().localPosition().x, -245, 1e-3);
    for (const char* hint : {"MangoHint", "StrawberryHint", "GrapeHint"})
        EXPECT_TRUE(b.shown(hint)) << hint;
}

TEST(IceCreamBox, MangoGrapeThenStrawberryCountsOneSecondAfterStrawberryAndShowsNextThreeLater) {
    Box b;
    b.openToppings();
    b.press("MangoCream");
    EXPECT_EQ(b.c->Counter, 1) << "mango counts at once";
    EXPECT_TRUE(b.h.object("MangoBurst").getComponent<rt::ParticleSystem>()->isPlaying());
    b.press("GrapeCream");
    EXPECT_EQ(b.c->Counter, 2);
    // Strawberry is pressed last so that its delayed count is the one that completes the three.
    const double strawberry = b.press("StrawberryCream");
    EXPECT_EQ(b.c->Counter, 2) << "strawberry counts when its timer ends";
    EXPECT_FALSE(b.h.object("StrawberryBurst").getComponent<rt::ParticleSystem>()->isPlaying());

    waitFor(
        b.h, [&] { return b.c->Counter == 3; }, 2);
    EXPECT_NEAR(b.now() - strawberry, 1, kChainSlack);
    EXPECT_TRUE(b.h.object("StrawberryBurst").getComponent<rt::ParticleSystem>()->isPlaying());
    // The fills start from 0 at the count, so a couple of frames have to pass before any progress
    // can be read.
    b.h.frames(2);
    EXPECT_GT(b.fill("StrawberryFill1"), 0) << "the fills have started";

    waitUntilActive(b.h, "NextButton", 5);
    // 1 s for strawberry's timer and 3 s from the third count to the button. The counter is back
    // at 0 by then.
    EXPECT_NEAR(b.now() - strawberry, 4, kChainSlack);
    EXPECT_EQ(b.c->Counter, 0);
    EXPECT_TRUE(b.h.object("Ribbons").getComponent<rt::ParticleSystem>()->isPlaying());
    EXPECT_EQ(b.h.audio().audibleStarts("wow"), 1);
    for (const char* fill : {"MangoFill1", "MangoFill2", "StrawberryFill1", "StrawberryFill2",
                             "GrapeFill1", "GrapeFill2"})
        EXPECT_EQ(b.fill(fill), 1) << fill;
}

TEST(IceCreamBox, WhenMangoOrGrapeIsCountedLastNextShowsThreeSecondsAfterItsPress) {
    for (const char* last : {"MangoCream", "GrapeCream"}) {
        SCOPED_TRACE(last);
        Box b;
        b.openToppings();
        b.press("StrawberryCream");
        b.press(std::string(last) == "MangoCream" ? "GrapeCream" : "MangoCream");
        // Longer than strawberry's 1 s timer, so the counter stands at 2 and the last press is
        // what completes it. Mango and grape count at the press, which leaves just the 3 s and not
        // 4.
        b.h.seconds(1.2);  // strawberry has been counted
        ASSERT_EQ(b.c->Counter, 2);
        const double pressed = b.press(last);
        waitUntilActive(b.h, "NextButton", 5);
        EXPECT_NEAR(b.now() - pressed, 3, kChainSlack);
    }
}

TEST(IceCreamBox, TheFirstToppingsFillsStopCreamWhileTheSecondIsStillFalling) {
    Box b;
    b.openToppings();
    const double mango = b.press("MangoCream");
    // Half a second keeps the two toppings apart: mango ends 3 s after its press and grape at
    // about 3.5 s, which leaves a gap in which grape is still falling.
    b.h.seconds(0.5);
    b.press("GrapeCream");
    EXPECT_TRUE(b.h.object("GrapeDrop1").getComponent<rt::Animator>()->enabled());

    waitFor(
        b.h, [&] { return !b.fallingShown("MangoDrop1"); }, 4);
    EXPECT_NEAR(b.now() - mango, 3, kChainSlack);
    EXPECT_FALSE(b.fallingShown("MangoDrop2"));
    // Both toppings use the one "cream" clip. Grape's press restarts it at 0.5 s, and stops()
    // leaves that out, so the first entry is the stop made by mango's end.
    const std::vector<double> stops = b.stops("cream");
    // Has to be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_FALSE(stops.empty());
    EXPECT_NEAR(stops.front() - mango, 3, kChainSlack);
    // Grape's topping goes on falling and filling, without its sound.
    EXPECT_TRUE(b.fallingShown("GrapeDrop1"));
    EXPECT_LT(b.fill("GrapeFill1"), 1);
    // Several compartments stop the sound again and hide the images again: the same as once.
    b.h.seconds(1);
    EXPECT_FALSE(b.fallingShown("GrapeDrop1"));
    EXPECT_FALSE(b.fallingShown("GrapeDrop2"));
    // One start for each press: the sound does not come back for grape after mango's end has
    // stopped it.
    EXPECT_EQ(b.h.audio().audibleStarts("cream"), 2);
}

TEST(IceCreamBox, APouredFlavourIsLockedAndCountsOnce) {
    Box b;
    b.openToppings();
    b.press("MangoCream");
    b.press("MangoCream");
    // Runs past the 3 s a topping takes, so a second count or a second sound from the repeated
    // press would have shown by now.
    b.h.seconds(4);
    EXPECT_EQ(b.c->Counter, 1);
    EXPECT_FALSE(b.shown("MangoHint"));
    EXPECT_TRUE(b.shown("GrapeHint"));
    EXPECT_EQ(b.h.audio().audibleStarts("cream"), 1);
}

TEST(IceCreamBox, NextWipesToTheStampsWhichArriveAfterTheTray) {
    Box b;
    b.pourAll();
    const double next = b.press("NextButton");
    EXPECT_FALSE(b.h.object("NextButton").getComponent<rt::Button>()->interactable)
        << "a second press would open the stamping twice";
    waitFor(
        b.h, [&] { return b.shown("StampingPanel"); }, 2);
    // The panels change places 0.4 s into the wipe, while the stamps are still locked.
    EXPECT_NEAR(b.now() - next, 0.4, kChainSlack);
    EXPECT_FALSE(b.shown("IceCreamPanel"));
    EXPECT_FALSE(b.shown("NextButton")) << "it leaves with its panel";
    waitFor(
        b.h, [&] { return b.h.object("MangoStamp").getComponent<rt::Button>()->interactable; }, 4);
    // 0.8 s for the whole wipe, then 1.8 s for the arrivals, so 2.6 s from the press. The wipe
    // image is back at 0 by then.
    EXPECT_NEAR(b.now() - next, 0.8 + 1.8, kChainSlack);
    EXPECT_EQ(b.h.object("CutScene").getComponent<rt::Image>()->fillAmount(), 0);
    EXPECT_NEAR(b.h.object("StampRail").transform().localPosition().x, -253, 1e-3);
    // Pouring a flavour hides its hint, so these have to be shown again for the stamps.
    for (const char* hint : {"MangoHint", "StrawberryHint", "GrapeHint"})
        EXPECT_TRUE(b.shown(hint)) << hint;
}

TEST(IceCreamBox, AStampComesDownShowsItsBoxAndGoesBackUp) {
    Box b;
    b.openStamping();
    const double pressed = b.press("StrawberryStamp");
    EXPECT_FALSE(b.shown("StrawberryHint"));
    EXPECT_FALSE(b.h.object("StrawberryStamp").getComponent<rt::Button>()->interactable);
    waitFor(
        b.h, [&] { return b.shown("StrawberryBox"); }, 2);
    EXPECT_NEAR(b.now() - pressed, 1, kChainSlack);
    // The stamp is caught at its turning point on a frame, hence the tolerance of 1; back at rest
    // it has to be at 524 exactly.
    EXPECT_NEAR(b.stampY("StrawberryStamp"), 167, 1) << "where the stamp meets the box";
    EXPECT_EQ(b.h.audio().audibleStarts("box"), 1);
    EXPECT_TRUE(b.h.object("StrawberryBurst").getComponent<rt::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(b.shown("MangoBox"));
    waitFor(
        b.h, [&] { return b.c->BoxCounter == 1; }, 2);
    // 1 s down and 0.7 s up. The box is counted when the stamp is back, not when it lands.
    EXPECT_NEAR(b.now() - pressed, 1.7, kChainSlack);
    EXPECT_EQ(b.stampY("StrawberryStamp"), 524);
}

TEST(IceCreamBox, StampsInAnyOrderOrAllAtOnceShowCompleteWhenTheLastIsBackUp) {
    const std::vector<std::vector<const char*>> orders{
        {"MangoStamp", "StrawberryStamp", "GrapeStamp"},
        {"GrapeStamp", "MangoStamp", "StrawberryStamp"},
        {"StrawberryStamp", "GrapeStamp", "MangoStamp"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        Box b;
        b.openStamping();
        double last = 0;
        for (const char* stamp : order) {
            last = b.press(stamp);
            // Much shorter than a stamp's 1.7 s, so the three movements overlap: with presses at
            // about 0, 0.3 and 0.6 s the last stamp is back at about 2.3 s, and that is when the
            // button shows.
            b.h.seconds(0.3);
        }
        waitUntilActive(b.h, "CompleteButton", 4);
        EXPECT_NEAR(b.now() - last, 1.7, kChainSlack);
        // The count reaches three and is set back to 0 as the button shows, so 3 cannot be read
        // here.
        EXPECT_EQ(b.c->BoxCounter, 0);
        EXPECT_EQ(b.h.audio().audibleStarts("box"), 3);
    }

    // All three in the same frame.
    Box b;
    b.openStamping();
    // click() is not used here: the pointer events are queued with no frame run between them, and
    // the single frame below handles all three presses.
    for (const char* stamp : {"MangoStamp", "StrawberryStamp", "GrapeStamp"}) {
        b.h.rt().input().pointerDown(
            b.h.rt().worldToScreen(b.h.object(stamp).transform().position()));
        b.h.rt().input().pointerUp(
            b.h.rt().worldToScreen(b.h.object(stamp).transform().position()));
    }
    b.h.frame();
    const double pressed = b.now();
    // The audio is not cleared in this run, so the three cream presses made by openStamping are
    // still in the count.
    EXPECT_EQ(b.h.audio().audibleStarts("Clicked"), 3 + 3);  // the creams, then the stamps
    waitUntilActive(b.h, "CompleteButton", 4);
    EXPECT_NEAR(b.now() - pressed, 1.7, kChainSlack);
    EXPECT_EQ(b.c->BoxCounter, 0);
    for (const char* box : {"MangoBox", "StrawberryBox", "GrapeBox"})
        EXPECT_TRUE(b.shown(box)) << box;
    // One with NextButton after the toppings and one with CompleteButton after the stamps.
    EXPECT_EQ(b.h.audio().audibleStarts("wow"), 2);
}

TEST(IceCreamBox, CompleteGoesThroughTheLoadingScreenToServingTheBox) {
    Box b;
    b.openStamping();
    for (const char* stamp : {"MangoStamp", "StrawberryStamp", "GrapeStamp"}) b.press(stamp);
    waitUntilActive(b.h, "CompleteButton", 4);
    // Being active is not enough for the press to be taken, so this waits for the button to become
    // pressable as well.
    waitUntilPressable(b.h, "CompleteButton", 3);
    b.press("CompleteButton");
    b.h.frame();
    EXPECT_EQ(b.h.rt().activeSceneIndex(), scene::Loading);
    // The loading screen is the active scene at this point, and sceneInd holds the scene it goes
    // on to.
    EXPECT_EQ(b.h.rt().sceneRouting().sceneInd, scene::Finale);
    EXPECT_TRUE(b.h.runUntil([&] { return b.h.rt().activeSceneIndex() == scene::Finale; }, 6));
}

TEST(IceCreamBox, AMissingTimerObjectIsLoggedAndTheToppingKeepsItsTiming) {
    Box b;
    // Cleared before strawberry is pressed, since its 1 s timer is what uses this object. The
    // count has to come after 1 s all the same, with the missing reference logged.
    b.c->Moveit = nullptr;
    b.openToppings();
    const double strawberry = b.press("StrawberryCream");
    EXPECT_TRUE(b.h.logged("missing reference: IceCreamBox.Moveit"));
    waitFor(
        b.h, [&] { return b.c->Counter == 1; }, 2);
    EXPECT_NEAR(b.now() - strawberry, 1, kChainSlack);
    // Cleared while the counter is at 1, so the two presses below complete the three with no
    // button to show. The 4 s cover the 3 s wait, after which the counter still has to be set back
    // to 0.
    b.c->NextBtn = nullptr;
    b.press("MangoCream");
    b.press("GrapeCream");
    b.h.seconds(4);
    EXPECT_TRUE(b.h.logged("missing reference: IceCreamBox.NextBtn"));
    EXPECT_EQ(b.c->Counter, 0);
}

// Each stamp lands on its own box (local y 167) with its own flavour's burst, and goes back up
// to 524; the others stay as they were.
TEST(IceCreamBox, EachStampShowsItsOwnBoxWithItsOwnBurst) {
    const struct {
        const char* stamp;
        const char* box;
        const char* burst;
    } rows[] = {{"MangoStamp", "MangoBox", "MangoBurst"},
                {"StrawberryStamp", "StrawberryBox", "StrawberryBurst"},
                {"GrapeStamp", "GrapeBox", "GrapeBurst"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stamp);
        Box b;
        b.openStamping();
        auto plays = [&](const char* burst) {
            return b.h.object(burst).getComponent<rt::ParticleSystem>()->playCount();
        };
        // openStamping has already played the bursts while pouring, so the stamp's effect is
        // measured as a difference from these counts.
        int before[3];
        for (int i = 0; i < 3; ++i) before[i] = plays(rows[i].burst);
        b.press(row.stamp);
        waitFor(
            b.h, [&] { return b.shown(row.box); }, 2);
        EXPECT_NEAR(b.stampY(row.stamp), 167, 1);
        for (int i = 0; i < 3; ++i) {
            // Compares pointers, not text. That works because row refers to an element of this
            // same table; a name from elsewhere would need a string comparison.
            const bool mine = rows[i].burst == row.burst;
            EXPECT_EQ(plays(rows[i].burst), before[i] + (mine ? 1 : 0)) << rows[i].burst;
            EXPECT_EQ(b.shown(rows[i].box), mine) << rows[i].box;
        }
        // The box shows at 1 s and the stamp is back at 1.7 s, so 0.8 s more brings the time to
        // about 1.8 s, just past the return.
        b.h.seconds(0.8);
        EXPECT_EQ(b.stampY(row.stamp), 524);
    }
}

TEST(IceCreamBox, CompletePlaysThePressSound) {
    Box b;
    b.openStamping();
    for (const char* stamp : {"MangoStamp", "StrawberryStamp", "GrapeStamp"}) b.press(stamp);
    waitUntilActive(b.h, "CompleteButton", 4);
    waitUntilPressable(b.h, "CompleteButton", 3);
    // Earlier presses have made this sound too, so only the increase says anything about
    // CompleteButton.
    const int clicks = b.h.audio().audibleStarts("Clicked");
    b.press("CompleteButton");
    EXPECT_EQ(b.h.audio().audibleStarts("Clicked"), clicks + 1);
}

// Each topping plays its own flavour's burst: mango and grape at the press, strawberry when its
// 1 s timer ends.
TEST(IceCreamBox, EachToppingPlaysItsOwnBurstWhenItIsCounted) {
    // after is the time from the press to the burst, in seconds.
    const struct {
        const char* button;
        const char* burst;
        double after;
    } rows[] = {{"MangoCream", "MangoBurst", 0},
                {"StrawberryCream", "StrawberryBurst", 1},
                {"GrapeCream", "GrapeBurst", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // A new run for each row starts the play counts at 0, so exactly 1 for the row's own burst
        // and 0 for the others can be expected.
        Box b;
        b.openToppings();
        auto plays = [&](const char* burst) {
            return b.h.object(burst).getComponent<rt::ParticleSystem>()->playCount();
        };
        const double pressed = b.press(row.button);
        waitFor(
            b.h, [&] { return plays(row.burst) == 1; }, 2);
        EXPECT_NEAR(b.now() - pressed, row.after, kChainSlack);
        for (const auto& other : rows)
            EXPECT_EQ(plays(other.burst), other.burst == row.burst ? 1 : 0) << other.burst;
    }
}

}  // namespace
