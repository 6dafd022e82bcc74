// The chocolate cone (scene 8): the pours and their shared sound, the decoration passes and
// the 605th call, and the bites.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <string>

#include "ChocolateConePlay.h"
#include "engine/Animator.h"
#include "engine/NamedTweens.h"
#include "interaction/EndPointMover.h"
#include "shell/LoadingScene.h"
#include "shell/SettingController.h"
#include "support/Assertions.h"

namespace {

using namespace cone_play;
// Tolerance in seconds: 1.5 / 60 = 0.025, a frame and a half at 60 frames per second. Tests that
// time a chain of several steps multiply it, since each step can end up to a frame late.
constexpr double kSlack = 1.5 / 60;

TEST(ChocolateCone, TheCreamTrayArrivesInTwoSecondsAndOnlyThenTakesPresses) {
    ConePlay p;
    p.h.frame();
    // The tray is still on its way after one frame, so a press now must find no button that takes
    // it, and no hint may point at one.
    for (const char* b : kCreamButtons) EXPECT_FALSE(p.pressable(b)) << b;
    EXPECT_FALSE(p.shown("Ind1"));
    const double arrived = p.now() + [&] {
        const double start = p.now();
        // The 3 is a limit in seconds, not a wait: the run ends on the first frame the button
        // takes a press, and a tray that never arrives fails here.
        EXPECT_TRUE(p.h.runUntil([&] { return p.pressable(kCreamButtons[0]); }, 3));
        return p.now() - start;
    }();
    EXPECT_NEAR(arrived, 2, 2 * kSlack);
    for (const char* b : kCreamButtons) EXPECT_TRUE(p.pressable(b)) << b;
    for (const char* ind : {"Ind1", "Ind2", "Ind3"}) EXPECT_TRUE(p.shown(ind)) << ind;
    EXPECT_NEAR(p.h.object("Slide").transform().localPosition().x, -199, 1e-3);
}

TEST(ChocolateCone, APourTimesOneSecondThenFillsAndTheFirstPourToEndStopsTheSharedCream) {
    ConePlay p;
    p.creamTrayIn();
    // Times below count from this press. The pour is a 1 s timer and then a 2.4 s fill, so it ends
    // at 3.4 s.
    const double first = p.now();
    p.h.click("StrawberryCreamButton");
    EXPECT_FALSE(p.pressable("StrawberryCreamButton"));
    EXPECT_FALSE(p.shown("Ind1"));
    EXPECT_TRUE(p.h.object("StrawberryCream").getComponent<rt::Animator>()->enabled());
    p.h.seconds(0.5);
    p.h.click("MangoCreamButton");  // within a second of the first
    // 0.5 s + 0.4 s puts the check at 0.9 s, just inside the 1 s timer, where the cone must still
    // be empty.
    p.h.seconds(0.4);
    EXPECT_EQ(p.fill("ConeStrawberry"), 0) << "the timer runs first";
    // Counter goes up when a pour ends, not when its button is pressed, so 1 marks the end of the
    // strawberry although the mango was pressed too.
    ASSERT_TRUE(p.h.runUntil([&] { return p.cone->Counter == 1; }, 4));
    EXPECT_NEAR(p.now() - first, 3.4, 0.1);
    EXPECT_EQ(p.fill("ConeStrawberry"), 1);
    EXPECT_FALSE(p.h.object("StrawberryCream").getComponent<rt::Image>()->enabled());
    // The mango cream still pours, yet its sound was stopped with the strawberry's end.
    EXPECT_LT(p.fill("ConeMango"), 1);
    // (The mango press restarted the sound from its beginning: a stop and a start at once.)
    std::vector<double> stops;
    // The mango press at about 0.5 s logs a stop of its own as it restarts the sound. Leaving out
    // stops before first + 1 keeps just the one made by the end of a pour.
    for (double t : p.times("cream", false))
        if (t > first + 1) stops.push_back(t);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NEAR(stops.front() - first, 3.4, 0.1);
    for (double t : p.times("cream", true)) EXPECT_LT(t, stops.front()) << "nothing restarts it";
    // The mango was pressed about 0.5 s after the strawberry, so its own 3.4 s run out about 0.5 s
    // from here, well inside the limit.
    EXPECT_TRUE(p.h.runUntil([&] { return p.cone->Counter == 2; }, 1));
    EXPECT_EQ(p.fill("ConeMango"), 1);
    // Two finished pours are not enough: the way to the decorations opens with the third.
    EXPECT_FALSE(p.shown("DecorationPanel"));
}

TEST(ChocolateCone, WhicheverCreamEndsThirdStartsTheWipeToTheDecorations) {
    // The six orders in which the three cream buttons can be pressed, as indices into
    // kCreamButtons.
    const std::array<std::array<int, 3>, 6> orders{
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) +
                     std::to_string(order[2]));
        ConePlay p;
        p.creamTrayIn();
        for (int k : order) {
            p.h.click(kCreamButtons[k]);
            // The pause depends on the cream, 0.3, 0.6 or 0.9 s, so the gaps between pours differ
            // from order to order while the pours still overlap. For 0, 1, 2 the presses fall at
            // 0, 0.3 and 0.9 s, and the last pour ends near 0.9 + 3.4 = 4.3 s.
            p.h.seconds(0.3 * (k + 1));
        }
        // The cheer marks the end of the third pour, and the later times in this loop are measured
        // from it.
        ASSERT_TRUE(p.h.runUntil([&] { return p.h.audio().audibleStarts("wow") == 1; }, 5));
        const double third = p.now();
        // The count is already back at 0 in the frame of the cheer, so waiting for a Counter of 3
        // would never succeed.
        EXPECT_EQ(p.cone->Counter, 0);
        EXPECT_FALSE(p.shown("DecorationPanel"));
        // 2.5 s slide-out, then the wipe covers in 0.8 s and the panels change under it.
        ASSERT_TRUE(p.h.runUntil([&] { return p.shown("DecorationPanel"); }, 4));
        EXPECT_NEAR(p.now() - third, 3.3, 3 * kSlack);
        EXPECT_FALSE(p.shown("IceCreamMakingPanel"));
        EXPECT_FALSE(p.shown("SettingsButton")) << "hidden while the wipe runs";
        ASSERT_TRUE(p.h.runUntil([&] { return p.shown("SettingsButton"); }, 1));
        // The panels changed at 3.3 s; the wipe needs another 0.8 s to uncover them, and the
        // settings button returns at 4.1 s.
        EXPECT_NEAR(p.now() - third, 4.1, 3 * kSlack);
        ASSERT_TRUE(p.h.runUntil([&] { return p.pressable("CandyButton"); }, 3));
        // The decoration tray starts once the wipe is over and slides for 2 s: 4.1 + 2 = 6.1 s.
        EXPECT_NEAR(p.now() - third, 6.1, 3 * kSlack);
        for (const char* ind : {"Ind1", "Ind2", "Ind3"}) EXPECT_TRUE(p.shown(ind)) << ind;
    }
}

TEST(ChocolateCone, TheThreeDecorationsCallTheCheck605TimesAndOnlyThenShowTheNextButton) {
    ConePlay p;
    p.creams();
    // A button makes one pass for each of its toppings on the cone, and a pass calls the check
    // once for each of its falling pieces, hence the products. The first button gives 5 x 11 = 55
    // calls, which leaves 550 for the other two.
    const std::array<std::size_t, 3> calls{
        p.cone->MangoDecorations.size() * p.cone->Falling1Decorations.size(),
        p.cone->GrapeDecorations.size() * p.cone->Falling2Decorations.size(),
        p.cone->StrawberryDecorations.size() * p.cone->Falling3Decorations.size()};
    EXPECT_EQ(calls[0] + calls[1] + calls[2], 605u);
    int expected = 0;
    // The hint each button hides, in the order of kDecorationButtons; the numbering is shifted, as
    // the first button goes with Ind2.
    const std::array<const char*, 3> hidden{"Ind2", "Ind3", "Ind1"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kDecorationButtons[k]);
        p.h.click(kDecorationButtons[k]);
        EXPECT_FALSE(p.shown(hidden[static_cast<std::size_t>(k)]));
        EXPECT_FALSE(p.pressable(kDecorationButtons[k]));
        // The counter is not reset between buttons, so the target is a running sum: 55 after the
        // first button and 605 after the third.
        expected += static_cast<int>(calls[static_cast<std::size_t>(k)]);
        ASSERT_TRUE(p.h.runUntil([&] { return p.cone->DecorateCounter == expected; }, 6));
        EXPECT_EQ(p.shown("NextButton"), k == 2);
    }
    EXPECT_EQ(p.h.audio().audibleStarts("wow"), 2);  // the creams, then the decorations
    // A further second would let a stray pass push the counter beyond 605.
    p.h.seconds(1);
    EXPECT_EQ(p.cone->DecorateCounter, 605) << "no pass is left";
    for (const auto* list :
         {&p.cone->MangoDecorations, &p.cone->GrapeDecorations, &p.cone->StrawberryDecorations})
        for (const auto& t : *list)
            EXPECT_TRUE(testing_support::near({1, 1, 1}, t->transform().localScale()));
}

TEST(ChocolateCone, The605thCallInTheMiddleOfAPassShowsTheButtonAndThePassRunsOn) {
    ConePlay p;
    p.creams();
    ASSERT_EQ(p.cone->MangoDecorations.size(), 5u);
    ASSERT_EQ(p.cone->Falling1Decorations.size(), 11u);
    // Set by hand so that the threshold falls inside a pass instead of on its last call. A pass
    // here makes 11 calls, and 600 + 5 reaches 605 with six still to come.
    p.cone->DecorateCounter = 600;  // the fifth call of the first pass makes 605
    const double pressed = p.now();
    p.h.click("SprinklesButton");
    for (const auto& t : p.cone->Falling1Decorations)
        EXPECT_TRUE(t->getComponent<EndPointMover>()->enabled());
    // The wait is for more than 600 and not for 605: a pass runs within one frame, so the counter
    // is seen to go from 600 straight to 611.
    ASSERT_TRUE(p.h.runUntil([&] { return p.cone->DecorateCounter > 600; }, 4));
    // One topping pass: 1 s on the timer, the first pop-in 0.2 s, then 2 s.
    EXPECT_NEAR(p.now() - pressed, 3.2, 3 * kSlack);
    EXPECT_EQ(p.cone->DecorateCounter, 611) << "the whole pass ran in its frame";
    EXPECT_TRUE(p.shown("NextButton"));
    EXPECT_EQ(p.h.audio().audibleStarts("wow"), 2);
    // The first pass also puts away the falling pieces: their pictures are off and no named tween
    // is left running on them, although four passes are still to come.
    for (const auto& t : p.cone->Falling1Decorations) {
        EXPECT_FALSE(t->getComponent<rt::Image>()->enabled());
        EXPECT_EQ(rt::named::count(*t.get()), 0);
    }
    // All five passes of the button add 5 x 11 = 55 calls to the 600 set above.
    ASSERT_TRUE(p.h.runUntil([&] { return p.cone->DecorateCounter == 655; }, 1));
    p.h.seconds(1);
    EXPECT_EQ(p.h.audio().audibleStarts("wow"), 2) << "later calls change nothing else";
}

TEST(ChocolateCone, NextLeadsThroughTheWipeToTheConesWhichThenTakeBites) {
    ConePlay p;
    p.h.frame();
    // The panels are switched by hand to the state that follows the decorations, which spares this
    // test the pours and topping passes.
    p.cone->IceCreamMakingPanel->setActive(false);
    p.cone->DecorationPanel->setActive(true);
    p.cone->NextBtn->setActive(true);
    const double pressed = p.now();
    p.h.click("NextButton");
    EXPECT_FALSE(p.shown("NextButton"));
    EXPECT_FALSE(p.shown("SettingsButton"));
    ASSERT_TRUE(p.h.runUntil([&] { return p.shown("EatingPanel"); }, 1));
    // The eating panel appears under the wipe once it covers the screen, 0.6 s after the press;
    // the decoration panel goes in that same frame.
    EXPECT_NEAR(p.now() - pressed, 0.6, 2 * kSlack);
    EXPECT_FALSE(p.shown("DecorationPanel"));
    // IsConeReached is the flag that lets bites count, so it must turn true when the cones stand
    // at x 0 and not while they slide.
    ASSERT_TRUE(p.h.runUntil([&] { return p.cone->IsConeReached; }, 3));
    EXPECT_NEAR(p.now() - pressed, 2.2, 3 * kSlack);
    EXPECT_NEAR(p.h.object("EatingCones").transform().position().x, 0, 1e-3);
    EXPECT_TRUE(p.shown("SettingsButton"));
}

TEST(ChocolateCone, TapsBeforeTheConesArriveOrWhilePausedDoNothing) {
    ConePlay p;
    p.h.frame();
    // Called on the component itself, so no press on the screen takes part and the tap hint stays
    // as it was.
    p.cone->Nextbtn();
    ASSERT_TRUE(p.h.runUntil([&] { return p.shown("EatingPanel"); }, 1));
    // The panel shows at about 0.6 s, so this is about 1.3 s after the call, short of the 2.2 s
    // the cones need to arrive.
    p.h.seconds(0.7);  // the cones are on their way
    ASSERT_FALSE(p.cone->IsConeReached);
    p.pressAt(p.coneCentre(3));
    EXPECT_EQ(p.cone->bites, 0);
    EXPECT_TRUE(p.shown("TapHint"));
    ASSERT_TRUE(p.h.runUntil([&] { return p.cone->IsConeReached; }, 2));

    // Opened without a press of its own (a press on the settings button is a press too).
    p.h.rt().findObjectOfType<SettingController>()->SettingBtnClicked();
    ASSERT_TRUE(p.shown("SettingPanel"));
    // The cones have arrived by now, so the open settings panel is the one thing that can keep
    // this press from counting.
    p.pressAt(p.coneCentre(1));  // under the open panel
    EXPECT_EQ(p.cone->bites, 0);
    EXPECT_TRUE(p.shown("TapHint"));
    p.h.click("SettingCloseButton");

    // This miss has to come before the first hit: it shows that the hint goes with the press
    // itself and not with a bite.
    p.pressAt({0, 4.5f, 0});  // above the cones
    EXPECT_FALSE(p.shown("TapHint")) << "any press hides the hint";
    EXPECT_EQ(p.cone->bites, 0);
    EXPECT_EQ(p.biteMarks(), 0);

    // A point well off the middle of the cone, so that a mark placed at the centre instead of
    // under the finger would fail the check below.
    const rt::Vec3 at = p.coneCentre(2) + rt::Vec3{0.4f, 0.9f, 0};
    p.pressAt(at);
    EXPECT_EQ(p.cone->bites, 1);
    EXPECT_EQ(p.h.audio().audibleStarts("bite"), 1);
    ASSERT_EQ(p.biteMarks(), 1);
    for (const rt::Transform* t : p.h.rt().roots())
        if (t->gameObject().name() == "BiteMark" && t->gameObject().activeInHierarchy()) {
            EXPECT_TRUE(testing_support::near(at, t->position(), 0.02f));
        }
}

TEST(ChocolateCone, APressInsideTwoOverlappingConesCountsTwoBites) {
    ConePlay p;
    p.eating();
    // Cone2 is moved to 0.5 right of the centre of Cone1, and the press at 0.25 lies halfway
    // between the two centres, inside both.
    p.h.object("Cone2").transform().setPosition(p.coneCentre(1) + rt::Vec3{0.5f, 0, 0});
    p.pressAt(p.coneCentre(1) + rt::Vec3{0.25f, 0, 0});
    EXPECT_EQ(p.cone->bites, 2);
    EXPECT_EQ(p.h.audio().audibleStarts("bite"), 2);
    EXPECT_EQ(p.biteMarks(), 2);
}

TEST(ChocolateCone, TenBitesShowCompleteWithOneWowAndBitesCountUpTo55) {
    ConePlay p;
    p.eating();
    for (int press = 1; press <= 60; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // Cycles through the three cones: presses 1, 2 and 3 go to Cone2, Cone3 and Cone1, so the
        // count is shown to be shared between them.
        p.pressAt(p.coneCentre(press % 3 + 1));
        // Presses 56 to 60 still land on a cone but add nothing: the count stays at 55, and so do
        // the marks and the bite sounds checked after the loop.
        EXPECT_EQ(p.cone->bites, std::min(press, 55));
        EXPECT_EQ(p.shown("CompleteButton"), press >= 10);
        EXPECT_EQ(p.h.audio().audibleStarts("wow"), press >= 10 ? 1 : 0);
    }
    EXPECT_EQ(p.biteMarks(), 55);
    EXPECT_EQ(p.h.audio().audibleStarts("bite"), 55);
}

// A press in two cones may take the count from 9 past 10 in one go: Complete still shows, once.
TEST(ChocolateCone, BitesThatJumpPastTenStillShowCompleteOnce) {
    ConePlay p;
    p.eating();
    // The cones are still apart here, so nine presses give exactly 9 bites. Moving Cone2 onto
    // Cone1 any earlier would count these presses twice.
    for (int press = 0; press < 9; ++press) p.pressAt(p.coneCentre(1));
    p.h.object("Cone2").transform().setPosition(p.coneCentre(1));
    p.pressAt(p.coneCentre(1));
    EXPECT_EQ(p.cone->bites, 11);
    EXPECT_TRUE(p.shown("CompleteButton"));
    // This press takes the count on from 11, already past the threshold, and must not cheer a
    // second time.
    p.pressAt(p.coneCentre(1));
    EXPECT_EQ(p.h.audio().audibleStarts("wow"), 1);
}

TEST(ChocolateCone, CompleteGoesBackToTheSelectionThroughTheLoadingScreen) {
    ConePlay p;
    p.eating();
    for (int press = 0; press < 10; ++press) p.pressAt(p.coneCentre(2));
    p.h.click("CompleteButton");
    EXPECT_EQ(p.h.audio().audibleStarts("Clicked"), 1);
    // The routing holds the scene to go to while the loading scene is the active one, so the two
    // values differ at this point.
    EXPECT_EQ(p.h.rt().sceneRouting().sceneInd, scene::Selection);
    EXPECT_EQ(p.h.rt().activeSceneIndex(), scene::Loading);
}

// The decoration tray slides to local x -5 in 2 s after the wipe.
TEST(ChocolateCone, TheDecorationTrayEndsAtLocalXMinusFive) {
    ConePlay p;
    p.creams();
    EXPECT_NEAR(p.h.object("Slide2").transform().localPosition().x, -5, 1e-3);
}

// The looping topping sound starts at the press and the first topping pass (1 s timer, 0.2 s
// pop-in, 2 s) ends it; a press during the passes starts it again and the next pass, 0.1 s
// later, ends it again: one sound for every button, ended by whichever pass comes.
TEST(ChocolateCone, EveryToppingPassEndsTheLoopingToppingSound) {
    ConePlay p;
    p.creams();
    const double pressed = p.now();
    p.h.click("SprinklesButton");
    ASSERT_EQ(p.times("sprinkle", true).size(), 1u);
    // Stops 0.1 s short of the first pass at 3.2 s, where the loop must still be sounding.
    p.h.seconds(3.1);
    EXPECT_TRUE(p.times("sprinkle", false).empty()) << "still sprinkling before the first pass";
    ASSERT_TRUE(p.h.runUntil([&] { return !p.times("sprinkle", false).empty(); }, 0.5));
    EXPECT_NEAR(p.times("sprinkle", false)[0] - pressed, 3.2, 3 * kSlack);
    p.h.click("ChocoChipsButton");  // while the first button's passes go on
    const double again = p.now();
    ASSERT_EQ(p.times("sprinkle", true).size(), 2u);
    ASSERT_TRUE(p.h.runUntil([&] { return p.times("sprinkle", false).size() == 2; }, 0.5));
    // A pass of the second button would be 3.2 s away, so a stop this soon can only come from the
    // passes of the first.
    EXPECT_LT(p.times("sprinkle", false)[1] - again, 0.15) << "the next pass ends it";
}

// Each cream ends its pour (1 s + 2.4 s) with its own burst: strawberry Firework3, mango
// Firework2, grape Firework1; the other two stay still.
TEST(ChocolateCone, EachCreamEndsWithItsOwnBurst) {
    const char* const bursts[3] = {"Firework3", "Firework2", "Firework1"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(kCreamButtons[k]);
        // A new scene for each cream starts the play counts at zero, so a burst set off by an
        // earlier cream cannot count here.
        ConePlay p;
        p.creamTrayIn();
        auto plays = [&](const char* burst) {
            return p.h.object(burst).getComponent<rt::ParticleSystem>()->playCount();
        };
        const double pressed = p.now();
        p.h.click(kCreamButtons[k]);
        ASSERT_TRUE(p.h.runUntil([&] { return plays(bursts[k]) == 1; }, 4));
        EXPECT_NEAR(p.now() - pressed, 3.4, 3 * kSlack);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(plays(bursts[other]), other == k ? 1 : 0) << bursts[other];
    }
}

}  // namespace
