// The product selection (scene 2): paging and its locks, the four choices, the rate prompt on
// every arrival and the van that drives by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "interaction/MoveLeftRight.h"
#include "runtime/RatePrompt.h"
#include "services/Preferences.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"
#include "stages/desserts/Selection.h"
#include "support/Assertions.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::near;

// The position of a name here is the page's index: the tests look up kPages with Selection's
// counter, so the order must be the paging order.
const std::vector<std::string> kPages{"ChocolateConePage", "ConePage", "CupPage", "BoxPage"};

// Loads the selection scene and waits until page 0 is in, so a test starts with the paging buttons
// already released. The null check is an EXPECT because gtest's fatal assertions cannot be used in
// a constructor; a test that reads counter relies on it having held.
struct SelectionPlay {
    Harness h{true};
    Selection* selection = nullptr;

    SelectionPlay() {
        h.load(scene::Selection);
        selection = h.rt().findObjectOfType<Selection>();
        EXPECT_NE(selection, nullptr);
        // The arrival takes 1 s; the extra 0.1 s keeps the end of the slide from falling on the
        // last frame.
        h.seconds(1.1);  // page 0 slides in
    }
    bool interactable(const char* name) {
        return h.object(name).getComponent<rt::Button>()->interactable;
    }
    // The index is not checked, so it must be 0 to 3.
    rt::Vec3 pageAt(std::size_t i) { return h.object(kPages[i]).transform().position(); }
    // Counts from the start of the harness; clearLog does not reset it, so compare with an earlier
    // reading or with the total number of turns.
    int plays() { return h.audio().audibleStarts("play"); }
    // Presses a paging button and lets the slide end.
    void turnPage(const char* button) {
        h.click(button);
        // 0.5 s of slide and 0.1 s to spare: the buttons are locked during a slide, so a second
        // call made sooner would find its button locked.
        h.seconds(0.6);
    }
};

TEST(Selection, PagingWalksThePagesAndEachSlideLeavesTheButtonsAsItsArrivalSays) {
    SelectionPlay s;
    EXPECT_EQ(s.selection->counter, 0);
    EXPECT_TRUE(near({0, 0, 0}, s.pageAt(0)));
    EXPECT_TRUE(s.interactable("NextButton"));
    EXPECT_FALSE(s.interactable("PreviousButton")) << "page 0 is first";

    struct Step {
        const char* button;
        int counter;
        bool next, previous;
    };
    // Up to page 3 and back to page 0. Next is locked after arriving at page 3 only, previous
    // after arriving at page 0 only.
    const Step steps[] = {
        {"NextButton", 1, true, true},     {"NextButton", 2, true, true},
        {"NextButton", 3, false, true},    {"PreviousButton", 2, true, true},
        {"PreviousButton", 1, true, true}, {"PreviousButton", 0, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.button) + " to page " + std::to_string(step.counter));
        const int plays = s.plays();
        // Pages 1 and 2 are visited twice; without this, the index logged on the way up would
        // satisfy the check on the way down.
        s.h.clearLog();
        s.h.click(step.button);
        // The index moves and is logged at the press, while both buttons are locked.
        EXPECT_EQ(s.selection->counter, step.counter);
        EXPECT_TRUE(s.h.logged(std::to_string(step.counter)));
        EXPECT_FALSE(s.interactable("NextButton"));
        EXPECT_FALSE(s.interactable("PreviousButton"));
        EXPECT_FALSE(near({0, 0, 0}, s.pageAt(static_cast<std::size_t>(step.counter))))
            << "the slide takes 0.5 s";
        s.h.seconds(0.5);
        EXPECT_EQ(s.plays(), plays + 1);
        EXPECT_EQ(s.interactable("NextButton"), step.next);
        EXPECT_EQ(s.interactable("PreviousButton"), step.previous);
        for (std::size_t i = 0; i < kPages.size(); ++i) {
            // Signed on purpose: an unsigned difference would wrap for pages before the current
            // one. With counter 2 the sides are -2, -1, 0 and 1, so pages 0 and 1 rest at x = -15,
            // page 2 at 0 and page 3 at 15.
            const int side = static_cast<int>(i) - step.counter;
            const float x = side == 0 ? 0.f : (side < 0 ? -15.f : 15.f);
            EXPECT_TRUE(near({x, 0, 0}, s.pageAt(i))) << kPages[i];
        }
    }
}

TEST(Selection, PagingPastEitherEndMovesNothingPlaysNothingAndLogsTheIndex) {
    SelectionPlay s;
    s.h.clearLog();
    // Called directly because the previous button is locked on page 0; false means backwards, true
    // forwards.
    s.selection->Movenext(false);  // as if the scene left previous pressable on page 0
    s.h.frame();
    EXPECT_EQ(s.selection->counter, 0);
    // The whole log is compared: the refused move logs the unchanged index once and nothing else.
    EXPECT_EQ(s.h.logLines(), std::vector<std::string>{"0"});
    // Also shows that the arrival of page 0 does not play the paging sound.
    EXPECT_EQ(s.plays(), 0);
    EXPECT_TRUE(s.interactable("NextButton")) << "nothing was locked";
    for (int i = 0; i < 3; ++i) s.turnPage("NextButton");
    s.h.clearLog();
    s.selection->Movenext(true);
    s.h.seconds(0.6);
    EXPECT_EQ(s.selection->counter, 3);
    EXPECT_EQ(s.h.logLines(), std::vector<std::string>{"3"});
    // One for each of the three turns above; the refused move adds none.
    EXPECT_EQ(s.plays(), 3);
    EXPECT_TRUE(near({0, 0, 0}, s.pageAt(3)));
}

TEST(Selection, EachChoiceGoesThroughTheLoadingScreenToItsDessert) {
    const struct {
        const char* choice;
        int target;
    } choices[] = {{"ChocolateConeChoice", scene::ChocolateCone},
                   {"ConeChoice", scene::Cone},
                   {"CupChoice", scene::IceCreamCup},
                   {"BoxChoice", scene::IceCreamBox}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.choice);
        // A new scene for each choice, because a choice leaves the selection for the loading
        // screen.
        SelectionPlay s;
        // The choice buttons of pages out of view take the click too: they are never locked.
        s.h.object(c.choice).getComponent<rt::Button>()->click();
        s.h.frame();
        EXPECT_EQ(s.h.audio().audibleStarts("Clicked"), 1);
        // The dessert's index waits in the routing while the loading scene is the active one; the
        // test ends there, before the dessert itself loads.
        EXPECT_EQ(s.h.rt().sceneRouting().sceneInd, c.target);
        EXPECT_EQ(s.h.rt().activeSceneIndex(), scene::Loading);
    }
}

TEST(Selection, AChoiceDuringASlideRoutesAtOnce) {
    SelectionPlay s;
    s.h.click("NextButton");
    // With the frame of the click about 0.37 s of the 0.5 s slide have run, so page 1 is near x =
    // 4 on its way from 15 to 0.
    s.h.seconds(0.35);
    ASSERT_FALSE(s.interactable("NextButton")) << "still sliding";
    s.h.click("ConeChoice");  // page 1, on its way in
    EXPECT_EQ(s.h.audio().audibleStarts("Clicked"), 1);
    EXPECT_EQ(s.h.rt().sceneRouting().sceneInd, scene::Cone);
    EXPECT_EQ(s.h.rt().activeSceneIndex(), scene::Loading);
}

TEST(Selection, EveryArrivalCountsTowardTheRatePromptAndAsksItToShow) {
    Harness h(true);
    h.rt().prefs().setInt(rt::LocalRatePrompt::kLaunchKey, 2);  // a returning player
    rt::LocalRatePrompt& prompt = h.rt().localRatePrompt();
    // The prompt belongs to the runtime, not the scene, so its count carries on through the loads
    // below: arrivals 1 and 2 leave it hidden and arrival 3 shows it.
    prompt.eventsBeforePrompt = 3;
    for (int arrival = 1; arrival <= 3; ++arrival) {
        h.load(scene::Selection);
        h.frame();
        EXPECT_EQ(prompt.countedEvents(), arrival);
        EXPECT_EQ(prompt.visible() != nullptr, arrival == 3) << "arrival " << arrival;
    }
    h.click("RatePromptLater");
    EXPECT_EQ(prompt.visible(), nullptr);
    // A fourth arrival is past the threshold as well, yet the prompt stays away once it has been
    // shown.
    h.load(scene::Selection);
    h.frame();
    EXPECT_EQ(prompt.visible(), nullptr) << "once per run";
}

TEST(Selection, TheVanDrivesByItselfAndTurnsAtItsEnds) {
    SelectionPlay s;
    rt::GameObject& van = s.h.object("IceCreamVan");
    const auto* mover = van.getComponent<MoveLeftRight>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->isStart) << "started by the scene's name";
    const float x = van.transform().localPosition().x;
    s.h.seconds(1);
    EXPECT_LT(van.transform().localPosition().x, x) << "driving left first";
    // The flag flips when the van turns at its left end; 10 s is only the limit for getting there.
    EXPECT_TRUE(s.h.runUntil([&] { return mover->right; }, 10));
    EXPECT_LT(van.transform().localScale().x, 0) << "mirrored on the way back";
    s.h.click("IceCreamVan");
    // Calling back() on an empty list is undefined, so a silent van has to end the test here.
    ASSERT_FALSE(s.h.audio().events().empty());
    EXPECT_EQ(s.h.audio().events().back().clip, "van horn");
}

// Page 0 takes 1 s to reach the centre; each page turn is a 0.5 s linear slide, and the
// buttons come back only when the arriving page is in.
TEST(Selection, TheFirstPageArrivesInOneSecondAndEachTurnSlidesLinearlyInHalfASecond) {
    // Not a SelectionPlay, whose constructor would already have run past the arrival measured
    // here.
    Harness h(true);
    h.load(scene::Selection);
    auto page = [&](std::size_t i) { return h.object(kPages[i]).transform().position(); };
    h.seconds(0.9);
    EXPECT_GT(page(0).x, 0.01f) << "page 0 is still on its way at 0.9 s";
    h.seconds(0.15);
    EXPECT_TRUE(near({0, 0, 0}, page(0))) << "page 0 is in after 1 s";

    h.click("NextButton");  // one frame: the slide has run 1/60 s
    // The click's own frame is taken off, so exactly half the slide has run: page 0 from 0 to
    // -7.5, page 1 from 15 to 7.5. A frame moves a page 0.5 units, so the 0.3 tolerance notices a
    // slide that is one frame off.
    h.seconds(0.25 - Harness::kFrame);
    EXPECT_NEAR(page(0).x, -7.5f, 0.3f) << "half way out at 0.25 s";
    EXPECT_NEAR(page(1).x, 7.5f, 0.3f) << "half way in at 0.25 s";
    // 0.45 s into the slide; the 0.1 s after it goes past the end at 0.5 s.
    h.seconds(0.2);
    EXPECT_FALSE(h.object("NextButton").getComponent<rt::Button>()->interactable)
        << "locked until the page is in";
    h.seconds(0.1);
    EXPECT_TRUE(near({-15, 0, 0}, page(0)));
    EXPECT_TRUE(near({0, 0, 0}, page(1)));
    EXPECT_TRUE(h.object("NextButton").getComponent<rt::Button>()->interactable);
}

// A page missing from the scene is logged; the buttons are released after the slide's 0.5 s
// all the same, so paging never stays locked.
TEST(Selection, AMissingArrivingPageStillReleasesTheButtonsAfterHalfASecond) {
    SelectionPlay s;
    // Only Selection's reference is emptied; the next press moves from page 0 to this index.
    s.selection->Scenes[1] = {};
    s.h.clearLog();
    s.h.click("NextButton");
    EXPECT_TRUE(s.h.logged("missing reference: Selection.Scenes 1"));
    // About 0.42 s after the press, still locked; the next wait brings it to about 0.57 s, past
    // the release.
    s.h.seconds(0.4);
    EXPECT_FALSE(s.interactable("NextButton"));
    EXPECT_FALSE(s.interactable("PreviousButton"));
    s.h.seconds(0.15);
    EXPECT_TRUE(s.interactable("NextButton"));
    EXPECT_TRUE(s.interactable("PreviousButton"));
    // The index moves on even though no page arrived.
    EXPECT_EQ(s.selection->counter, 1);
}

}  // namespace
