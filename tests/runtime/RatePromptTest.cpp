#include "runtime/RatePrompt.h"

#include <gtest/gtest.h>

#include "runtime/Camera.h"
#include "runtime/Image.h"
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
        h.rt().prefs().setInt(rt::LocalRatePrompt::kLaunchKey, 2);  // a returning player
        h.load(3);
        prompt.rateAddress = "https://example.org/test";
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
    EXPECT_TRUE(f.h.device().openedUrls.empty()) << "the parental gate comes first";
    f.h.passGate();
    ASSERT_EQ(f.h.device().openedUrls.size(), 1u);
    EXPECT_EQ(f.h.device().openedUrls[0], "https://example.org/test");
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

namespace {

// Wherever the scene's camera looks and however many world units it shows, the panel covers
// the same part of the screen, and its buttons take presses there.
TEST(RatePrompt, FitsTheViewOfTheScenesCamera) {
    struct View {
        float size;
        rt::Vec3 eye;
    };
    for (const View v : {View{500, {}}, View{5, {}}, View{5, {2, -1, 0}}}) {
        SCOPED_TRACE(v.size);
        Harness h;
        h.rt().scenes().add(3, "3.Test", [v](rt::Runtime& rt) {
            auto& cam = rt.createObject("Main Camera");
            cam.transform().setPosition(v.eye);
            cam.addComponent<rt::Camera>().orthographicSize = v.size;
        });
        h.rt().prefs().setInt(rt::LocalRatePrompt::kLaunchKey, 2);
        h.load(3);
        auto& prompt = h.rt().localRatePrompt();
        prompt.eventsBeforePrompt = 0;
        h.rt().ratePrompt().requestShow();
        h.frame();
        const rt::Rect box = h.object("RatePrompt").getComponent<rt::Image>()->bounds();
        const rt::Vec2 low = h.rt().worldToScreen({box.left(), box.bottom(), 0});
        const rt::Vec2 high = h.rt().worldToScreen({box.right(), box.top(), 0});
        // 620 x 453 of the 1500 x 1000 screen, in its middle.
        EXPECT_NEAR(high.x - low.x, 620, 0.5);
        EXPECT_NEAR(low.y - high.y, 453, 0.5);
        EXPECT_NEAR((low.x + high.x) / 2, 750, 0.5);
        EXPECT_NEAR((low.y + high.y) / 2, 500, 0.5);
        h.click("RatePromptLater");
        h.frame();
        EXPECT_EQ(prompt.visible(), nullptr) << "the button took the press";
    }
}

}  // namespace
