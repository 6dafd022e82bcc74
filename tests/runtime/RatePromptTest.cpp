/*
 * Puts the rate prompt through its rules: when a request to show it is refused, kept waiting or
 * granted, and what its two buttons do. The tests build a fresh harness and, where they load a
 * scene, store the launch count first, then request the prompt and step frames. Show requests go
 * in through ratePrompt(), while the outcome is read from localRatePrompt(). Three answers matter
 * there: whether a prompt is up, whether a request is waiting, and whether this run has had its
 * prompt.
 */
#include "runtime/RatePrompt.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "services/Device.h"
#include "services/Preferences.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The preference the game keeps its launches under (docs/caches.md and the privacy text name it).
constexpr const char* kLaunchCount = "LaunchCount";

// An empty scene to ask in, a second one to move on to, and the event threshold left at its
// default, so tests that don't lower it must count five events.
struct Fixture {
    Harness h;
    // Bound to the runtime inside h, so it has to stay declared after h: members are initialised
    // in declaration order.
    rt::LocalRatePrompt& prompt = h.rt().localRatePrompt();
    Fixture() {
        h.rt().scenes().add(3, "3.Test", [](rt::Runtime&) {});
        h.rt().scenes().add(4, "4.Test", [](rt::Runtime&) {});
        // Two is the smallest count that lets the prompt show; with one, every test here that
        // expects it would fail.
        h.rt().prefs().setInt(kLaunchCount, 2);  // a returning player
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
    // Checked before any frame runs: when nothing holds a request back, requestShow() puts the
    // prompt up at once.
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
    // Ten more events are twice what the threshold asks for, so a shortage of events can't be what
    // refuses this second request.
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
    // The click alone opens nothing; the address reaches the device once passGate() has answered
    // the gate.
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
    // Leaving the scene takes the prompt down but still uses up the run's one showing, unlike a
    // request that was only waiting when its scene ended.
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
    // From size 500 to size 5 the panel must shrink a hundredfold in world units to keep its
    // pixels. The third view moves the camera off the origin, so a panel placed at the world's
    // middle would fail the centre checks.
    for (const View v : {View{500, {}}, View{5, {}}, View{5, {2, -1, 0}}}) {
        SCOPED_TRACE(v.size);
        Harness h;
        h.rt().scenes().add(3, "3.Test", [v](rt::Runtime& rt) {
            auto& cam = rt.createObject("Main Camera");
            cam.transform().setPosition(v.eye);
            cam.addComponent<rt::Camera>().orthographicSize = v.size;
        });
        h.rt().prefs().setInt(kLaunchCount, 2);
        h.load(3);
        auto& prompt = h.rt().localRatePrompt();
        prompt.eventsBeforePrompt = 0;
        h.rt().ratePrompt().requestShow();
        h.frame();
        const rt::Rect box = h.object("RatePrompt").getComponent<rt::Image>()->bounds();
        // Screen y grows downwards, so the world's bottom edge has the larger y and the height is
        // low.y - high.y. Expected corners: x 750 ± 310 gives 440 and 1060, y 500 ± 226.5 gives
        // 726.5 and 273.5.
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

namespace {

TEST(RatePrompt, NeverInTheChildsFirstSession) {
    // The threshold of 0 events leaves the launch count as the deciding condition: 1 still
    // refuses, 2 is the first that shows.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}, {7, true}};
    for (const auto& [launches, shows] : cases) {
        SCOPED_TRACE(launches);
        Harness h;
        h.rt().scenes().add(3, "3.Test", [](rt::Runtime&) {});
        h.rt().prefs().setInt(kLaunchCount, launches);
        h.load(3);
        auto& prompt = h.rt().localRatePrompt();
        prompt.eventsBeforePrompt = 0;
        h.rt().ratePrompt().requestShow();
        h.frames(3);
        EXPECT_EQ(prompt.visible() != nullptr, shows);
    }
}

TEST(RatePrompt, CountsEachLaunchInThePreferences) {
    Harness h;
    auto& prompt = h.rt().localRatePrompt();
    EXPECT_EQ(prompt.launches(), 0);
    prompt.countLaunch();
    // Read from the preferences here and through launches() below, so the stored value and the
    // prompt's own answer must agree.
    EXPECT_EQ(h.rt().prefs().getInt("LaunchCount"), 1);
    prompt.countLaunch();
    EXPECT_EQ(prompt.launches(), 2);
}

// The count comes from a file anyone may edit: read back, it is checked, and counting on from
// the largest int stays there instead of overflowing.
TEST(RatePrompt, TheLaunchCountFromTheFileIsCheckedAndSaturates) {
    struct CountCase {
        int stored;
        int launchesBefore;
        int storedAfter;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // A negative count reads as 0 and counting goes on from there: -5 becomes 1, not -4. One below
    // the largest int still steps up to it; the largest stays put.
    for (const CountCase& c :
         {CountCase{kMax, kMax, kMax}, CountCase{kMax - 1, kMax - 1, kMax}, CountCase{-5, 0, 1},
          CountCase{std::numeric_limits<int>::min(), 0, 1}}) {
        SCOPED_TRACE(c.stored);
        Harness h;
        h.rt().prefs().setInt(kLaunchCount, c.stored);
        auto& prompt = h.rt().localRatePrompt();
        EXPECT_EQ(prompt.launches(), c.launchesBefore);
        prompt.countLaunch();
        EXPECT_EQ(h.rt().prefs().getInt(kLaunchCount), c.storedAfter);
    }
}

TEST(RatePrompt, LaterIsAsBigAsRate) {
    Fixture f;
    f.prompt.eventsBeforePrompt = 0;
    f.h.rt().ratePrompt().requestShow();
    f.h.frame();
    const rt::Rect rate = f.h.object("RatePromptRate").getComponent<rt::Image>()->bounds();
    const rt::Rect later = f.h.object("RatePromptLater").getComponent<rt::Image>()->bounds();
    EXPECT_FLOAT_EQ(later.half.x, rate.half.x);
    EXPECT_FLOAT_EQ(later.half.y, rate.half.y);
}

// A scene with a button that starts an animation, as a stage step does when the child taps.
struct PlayScene {
    Harness h;
    rt::LocalRatePrompt& prompt = h.rt().localRatePrompt();
    // Four ways a tap can set things moving, each lasting two seconds in all, so one timeline fits
    // them all.
    enum class Start { Tween, ChainedTween, DelayedTween, Sequence };
    explicit PlayScene(Start how) {
        h.rt().prefs().setInt(kLaunchCount, 2);
        h.rt().scenes().add(3, "3.Test", [how](rt::Runtime& rt) {
            auto& cam = rt.createObject("Main Camera");
            cam.addComponent<rt::Camera>().orthographicSize = 500;
            auto& prop = rt.createObject("Prop");
            // An idle loop of the scene's own: not the child's, so it never holds the prompt.
            rt::tween::scale(prop, 1.2f, 0.5f).loops(-1, rt::LoopType::PingPong);
            auto& button = rt.createObject("Tap");
            button.addComponent<rt::Image>().size = {200, 200};
            auto& mover = rt.createObject("Mover");
            button.addComponent<rt::Button>().onClick([&rt, &mover, &button, how] {
                switch (how) {
                    case Start::Tween:
                        rt::tween::moveX(mover, 300, 2);
                        break;
                    case Start::ChainedTween:
                        // The second tween doesn't exist until the first completes, so the wait
                        // has to carry over to what a completion starts.
                        rt::tween::moveX(mover, 300, 1).onComplete([&mover] {
                            rt::tween::moveX(mover, 0, 1);
                        });
                        break;
                    case Start::DelayedTween:
                        // For the first second nothing moves and only this routine is pending; a
                        // request made then must already wait for it.
                        rt.timers().startRoutine(*button.getComponent<rt::Image>(), 1,
                                                 rt::TimeKind::Scaled,
                                                 [&mover] { rt::tween::moveX(mover, 300, 1); });
                        break;
                    case Start::Sequence:
                        rt::Sequence(mover).move(mover, {300, 0, 0}, 1).move(mover, {}, 1).start();
                        break;
                }
            });
        });
        h.load(3);
        h.frame();
        prompt.eventsBeforePrompt = 0;
    }
};

TEST(RatePrompt, WaitsForTheAnimationTheChildStarted) {
    using Start = PlayScene::Start;
    for (Start how : {Start::Tween, Start::ChainedTween, Start::DelayedTween, Start::Sequence}) {
        SCOPED_TRACE(static_cast<int>(how));
        PlayScene s(how);
        s.h.click("Tap");
        // Half a second in, each variant is still in its first half; the later check at 1.5 s
        // falls after the handover at 1 s, and the last one, at about 2.2 s, after the end.
        s.h.seconds(0.5);
        s.h.rt().ratePrompt().requestShow();
        s.h.frame();
        EXPECT_EQ(s.prompt.visible(), nullptr) << "not over the child's animation";
        // The request is kept, so the prompt comes up later without a second requestShow().
        EXPECT_TRUE(s.prompt.waiting());
        s.h.seconds(1.0);  // 1.5 s in: the animation still runs
        EXPECT_EQ(s.prompt.visible(), nullptr);
        s.h.seconds(0.7);
        EXPECT_NE(s.prompt.visible(), nullptr) << "shown once the animation is over";
    }
}

TEST(RatePrompt, AScenesOwnAnimationsDoNotHoldItBack) {
    // Nothing is tapped, so only the endless idle loop runs. If that counted, the prompt could
    // never appear in this scene.
    PlayScene s(PlayScene::Start::Tween);
    s.h.rt().ratePrompt().requestShow();
    EXPECT_NE(s.prompt.visible(), nullptr);
}

TEST(RatePrompt, AWaitingRequestEndsWithItsScene) {
    PlayScene s(PlayScene::Start::Tween);
    s.h.click("Tap");
    s.h.rt().ratePrompt().requestShow();
    // Loading the same scene number again also ends the request. The three seconds that follow
    // outlast the two-second animation, so a request that had survived would have shown by then.
    s.h.rt().loadScene(3);
    s.h.seconds(3);
    EXPECT_EQ(s.prompt.visible(), nullptr);
    EXPECT_FALSE(s.prompt.waiting());
    EXPECT_FALSE(s.prompt.shownThisRun()) << "the next scene may still ask";
}

TEST(RatePrompt, WaitsForTheParentalGate) {
    PlayScene s(PlayScene::Start::Tween);
    s.h.rt().device().openUrl("https://example.org");
    s.h.rt().ratePrompt().requestShow();
    s.h.frames(5);
    EXPECT_EQ(s.prompt.visible(), nullptr);
    // Back closes the gate, and the request made while it was up is granted by the next frame.
    s.h.back();
    s.h.frame();
    EXPECT_NE(s.prompt.visible(), nullptr);
}

}  // namespace
