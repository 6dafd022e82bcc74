#include "platform/sdl/ScreenshotPlan.h"

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "runtime/Runtime.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct PlanRun {
    Harness h;
    rt::sdl::ScreenshotPlan plan;
    std::vector<std::pair<double, std::string>> shots;

    explicit PlanRun(std::optional<double> every = std::nullopt) : plan(h.rt(), every) {
        h.rt().scenes().add(0, "0.Menu", [](rt::Runtime&) {});
        h.rt().scenes().add(1, "1.Odd name/here", [](rt::Runtime&) {});
        h.load(0);
    }
    void seconds(double s) {
        const int n = static_cast<int>(s * 60 + 0.5);
        for (int i = 0; i < n; ++i) {
            h.frame();
            for (const std::string& name : plan.due())
                shots.emplace_back(h.rt().time().unscaledTime, name);
        }
    }
};

TEST(ScreenshotPlan, OnePicturePerVisitAfterTwoSeconds) {
    PlanRun r;
    r.seconds(1.9);
    EXPECT_TRUE(r.shots.empty());
    r.seconds(0.2);
    ASSERT_EQ(r.shots.size(), 1u);
    EXPECT_EQ(r.shots[0].second, "scene-0-0.Menu.png");
    EXPECT_NEAR(r.shots[0].first, 2.0, 1.0 / 60 + 1e-6);
    r.seconds(5);
    EXPECT_EQ(r.shots.size(), 1u);
    r.h.rt().loadScene(1);
    r.seconds(2.1);
    ASSERT_EQ(r.shots.size(), 2u);
    EXPECT_EQ(r.shots[1].second, "scene-1-1.Odd_name_here.png");
    r.h.rt().loadScene(1);  // the same scene again is a new visit
    r.seconds(2.1);
    EXPECT_EQ(r.shots.size(), 3u);
}

TEST(ScreenshotPlan, TheTimeScaleDoesNotDelayPictures) {
    PlanRun r;
    r.h.rt().time().timeScale = 0;  // a paused game still gets its picture
    r.seconds(2.1);
    EXPECT_EQ(r.shots.size(), 1u);
}

TEST(ScreenshotPlan, EverySecondsAddsTimedPictures) {
    PlanRun r(0.5);
    r.seconds(1.55);
    ASSERT_EQ(r.shots.size(), 3u);
    EXPECT_EQ(r.shots[0].second, "time-00000500-scene-0-0.Menu.png");
    EXPECT_EQ(r.shots[2].second, "time-00001500-scene-0-0.Menu.png");
}

TEST(ScreenshotPlan, AShortSceneGetsItsPictureAtTheEnd) {
    PlanRun r;
    r.seconds(0.5);
    EXPECT_EQ(r.plan.atEnd(), std::vector<std::string>{"scene-0-0.Menu.png"});
    EXPECT_TRUE(r.plan.atEnd().empty());
}

// In its first frame it loads scene 1 at once, and asks for scene 0 at the frame's end.
class InAndOut : public rt::Component {
protected:
    void update() override {
        if (done_) return;
        done_ = true;
        runtime().loadSceneNow(1);
        runtime().loadScene(0);
    }

private:
    bool done_ = false;
};

// The recorder takes the picture of a scene being left just before the load that replaces it
// (Runtime::setBeforeSceneLoad): a scene that came and went within one frame is a visit too.
TEST(ScreenshotPlan, ASceneLoadedAndLeftInOneFrameGetsItsPictureAsItGoes) {
    PlanRun r;
    std::vector<std::string> left;
    r.h.rt().setBeforeSceneLoad([&] {
        for (const std::string& name : r.plan.atEnd()) left.push_back(name);
    });
    r.seconds(2.1);
    ASSERT_EQ(r.shots.size(), 1u);
    r.h.rt().createObject("InAndOut").addComponent<InAndOut>();
    r.seconds(1.0 / 60);
    EXPECT_EQ(left, std::vector<std::string>{"scene-1-1.Odd_name_here.png"});
    EXPECT_EQ(r.h.rt().activeSceneIndex(), 0);
    r.seconds(2.1);
    EXPECT_EQ(r.shots.size(), 2u) << "the menu's new visit has its picture";
}

TEST(ScreenshotPlan, SceneNamesCannotLeaveTheFolder) {
    EXPECT_EQ(rt::sdl::ScreenshotPlan::fileSafe("../../etc"), ".._.._etc");
    EXPECT_EQ(rt::sdl::ScreenshotPlan::fileSafe(".."), "_..");
    EXPECT_EQ(rt::sdl::ScreenshotPlan::fileSafe(""), "_");
}

}  // namespace
