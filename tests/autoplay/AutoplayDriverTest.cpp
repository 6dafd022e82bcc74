// The autoplay driver on small scenes of its own: it finishes on the last scene, reports where
// it is stuck, and its gestures reach buttons and draggable objects like a finger.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "autoplay/Autoplay.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "interaction/Drag.h"
#include "scenes/Kit.h"
#include "scenes/PersistentObjects.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "shell/SettingController.h"
#include "support/CapturedOutput.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;
using Output = testing_support::CapturedOutput;

// Runs the driver and the game frame by frame until the driver is done (or a long time passed).
void playThrough(Harness& h, autoplay::Autoplay& player, double limit = 200) {
    while (h.rt().time().unscaledTime < limit) {
        player.beforeFrame();
        if (player.finished()) return;
        h.frame();
    }
    player.stop();
}

// Two scenes of the tests' own, past the game's (their numbers are in the players' lines).
constexpr int kButtonScene = 20;
constexpr int kDragScene = 21;

// The button scene: a button that opens the last scene directly.
void buildButtonScene(rt::Runtime& rt) {
    auto& canvas = scenes::kit::canvas(rt, "Canvas", 0);
    scenes::kit::button(rt, &canvas,
                        {.name = "Go",
                         .at = {300, -200, 0},
                         .art = "ui/button_play",
                         .size = {150, 150},
                         .onClick = [&rt] { shell::loadDirect(rt, scene::Finale); }});
}

// The drag scene: a crate to carry onto a target that opens the button scene.
class Goal : public rt::Component {
protected:
    void onTriggerEnter2D(rt::BoxCollider2D& other) override {
        auto* drag = other.gameObject().getComponent<Drag>();
        if (drag && drag->isColide) {
            drag->isColide = false;
            shell::loadDirect(runtime(), kButtonScene);
        }
    }
};

void buildDragScene(rt::Runtime& rt) {
    scenes::addPersistentObjects(rt);
    auto& panel = rt.createObject("SettingPanel");
    panel.setActive(false);
    rt.createObject("Settings").addComponent<SettingController>().settingPanel = &panel;
    auto& goal = rt.createObject("Goal");
    goal.transform().setPosition({-500, 300, 0});
    goal.addComponent<rt::BoxCollider2D>().size = {150, 150};
    goal.addComponent<Goal>();
    auto& crate = rt.createObject("Crate");
    crate.transform().setPosition({400, -300, 0});
    crate.addComponent<rt::SpriteRenderer>();
    crate.addComponent<rt::BoxCollider2D>().size = {120, 120};
    crate.addComponent<Drag>().isTranslate = true;
}

class TestPlayer : public autoplay::ScenePlayer {
public:
    explicit TestPlayer(std::function<void(autoplay::Actions&, std::string&)> play)
        : play_(std::move(play)) {}
    void play(autoplay::Actions& act) override { play_(act, step); }

private:
    std::function<void(autoplay::Actions&, std::string&)> play_;
};

autoplay::PlayerFactory player(std::function<void(autoplay::Actions&, std::string&)> play) {
    return [play] { return std::make_unique<TestPlayer>(play); };
}

TEST(AutoplayDriver, TapsAndDragsLikeAFingerAndFinishesOnTheLastScene) {
    Harness h(true);
    h.rt().scenes().add(kButtonScene, "button scene", buildButtonScene);
    h.rt().scenes().add(kDragScene, "drag scene", buildDragScene);
    Output out;
    autoplay::Autoplay ap(h.rt(), out.file());
    ap.players().add(kDragScene, player([](autoplay::Actions& act, std::string& step) {
                         step = "carry the crate to the goal";
                         if (act.canPress("Crate")) act.drag("Crate", {-500, 300, 0});
                     }));
    ap.players().add(kButtonScene, player([](autoplay::Actions& act, std::string& step) {
                         step = "press Go";
                         if (act.canPress("Go")) act.tap("Go");
                     }));
    h.load(kDragScene);
    playThrough(h, ap);
    EXPECT_EQ(ap.exitCode(), 0) << out.text();
    EXPECT_EQ(h.rt().activeSceneIndex(), scene::Finale);
    const std::string text = out.text();
    EXPECT_EQ(text.rfind("autoplay: reached scene 12 after ", 0), 0u) << text;
    EXPECT_NE(text.find(" s of game time\n"), std::string::npos) << text;
    EXPECT_LT(h.rt().time().unscaledTime, 5);
}

TEST(AutoplayDriver, NoProgressFor60SecondsNamesTheSceneAndTheStep) {
    Harness h(true);
    h.rt().scenes().add(kButtonScene, "button scene", buildButtonScene);
    Output out;
    autoplay::Autoplay ap(h.rt(), out.file());
    ap.players().add(kButtonScene, player([](autoplay::Actions& act, std::string& step) {
                         step = "look for the door";
                         if (act.canPress("Door")) act.tap("Door");  // there is none
                     }));
    h.load(kButtonScene);
    playThrough(h, ap);
    EXPECT_EQ(ap.exitCode(), 1);
    // The player first looks at the scene for half a second; its step was set then.
    EXPECT_NEAR(h.rt().time().unscaledTime, 60.5, 0.1);
    EXPECT_EQ(out.text(),
              "autoplay: stuck in scene 20 (button scene) at step \"look for the door\" for 60 s\n"
              "autoplay: reached scene 20 after 60.5 s of game time\n");
}

TEST(AutoplayDriver, SceneWithoutAPlayerIsReportedAsSuch) {
    Harness h(true);
    Output out;
    autoplay::Autoplay ap(h.rt(), out.file());
    h.rt().scenes().add(kButtonScene, "20.Empty", [](rt::Runtime&) {});  // a scene no player knows
    h.load(kButtonScene);
    playThrough(h, ap);
    EXPECT_EQ(ap.exitCode(), 1);
    EXPECT_NE(out.text().find("stuck in scene 20 (20.Empty) at step \"no player for this "
                              "scene yet\""),
              std::string::npos)
        << out.text();
}

TEST(AutoplayDriver, StoppedEarlyEndsWithTheSameLastLine) {
    Harness h(true);
    Output out;
    autoplay::Autoplay ap(h.rt(), out.file());
    h.load(scene::Strawberry);
    playThrough(h, ap, 10);
    EXPECT_EQ(ap.exitCode(), 1);
    EXPECT_EQ(out.text(), "autoplay: reached scene 5 after 10.0 s of game time\n");
}

}  // namespace
