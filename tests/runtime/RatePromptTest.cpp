#include "runtime/RatePrompt.h"

#include <gtest/gtest.h>

#include "runtime/Text.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Fixture {
    Harness h;
    rt::LocalRatePrompt& prompt = h.rt().localRatePrompt();
    Fixture() {
        h.rt().scenes().add(3, "3.Test", [](rt::Runtime&) {});
        h.rt().scenes().add(4, "4.Test", [](rt::Runtime&) {});
        h.load(3);
        prompt.rateAddress = "market://details?id=test";
    }
    void count(int n) {
        for (int i = 0; i < n; ++i) h.rt().ratePrompt().countEvent();
    }
};

TEST(RatePrompt, ShowsOnlyAfterEnoughEventsAndAtMostOncePerRun) {
    Fixture f;
    f.count(4);
    f.h.rt().ratePrompt().requestShow();
    EXPECT_EQ(f.prompt.visible(), nullptr) << "4 of 5 events";
    f.count(1);
    f.h.rt().ratePrompt().requestShow();
    ASSERT_NE(f.prompt.visible(), nullptr);
    f.h.frame();
    auto* question = f.h.rt().find("RatePromptQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getComponent<rt::Text>()->text, "Do you like this game?");
    f.h.click("RatePromptLater");
    f.h.frame();
    EXPECT_EQ(f.prompt.visible(), nullptr);
    EXPECT_EQ(f.h.rt().find("RatePrompt"), nullptr);
    EXPECT_TRUE(f.h.device().openedUrls.empty()) << "later opens nothing";
    f.count(10);
    f.h.rt().ratePrompt().requestShow();
    EXPECT_EQ(f.prompt.visible(), nullptr) << "once per run";
}

TEST(RatePrompt, RateOpensTheAddressThroughTheDevice) {
    Fixture f;
    f.prompt.eventsBeforePrompt = 1;
    f.count(1);
    f.h.rt().ratePrompt().requestShow();
    f.h.frame();
    f.h.click("RatePromptRate");
    ASSERT_EQ(f.h.device().openedUrls.size(), 1u);
    EXPECT_EQ(f.h.device().openedUrls[0], "market://details?id=test");
    f.h.frame();
    EXPECT_EQ(f.prompt.visible(), nullptr);
}

TEST(RatePrompt, BelongsToTheSceneItOpenedIn) {
    Fixture f;
    f.count(5);
    f.h.rt().ratePrompt().requestShow();
    f.h.frame();
    f.h.rt().loadScene(4);
    f.h.frame();
    EXPECT_EQ(f.prompt.visible(), nullptr);
    EXPECT_TRUE(f.prompt.shownThisRun());
}

}  // namespace
