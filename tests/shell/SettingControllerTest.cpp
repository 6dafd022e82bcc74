// The pause-and-settings panel of the play scenes.
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Tweens.h"
#include "scenes/PersistentObjects.h"
#include "shell/LoadingScene.h"
#include "shell/SceneIndex.h"
#include "shell/SettingController.h"
#include "shell/StoreListing.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Drives the settings controller in a small scene built by hand and checks what each button call
// does to the clock, the sound, the sprites and the scene routing. Every entry to the scene builds
// new panels, button images and a new controller, while the sound registry, the time scale, the
// listener and the static panel flag carry over. Many tests therefore enter the scene twice to
// tell what is stored from what is rebuilt. Sounds are judged by the harness's log of starts and
// stops, which a test clears just before the step it wants to count.
constexpr int kPlayScene = 41;

class SettingControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder has to be registered before the first load of this scene number. It runs
        // again on each later load, so nothing a test changes on the panels or images lasts past
        // the next entry.
        h_.rt().scenes().add(kPlayScene, "play test", [](rt::Runtime& rt) {
            scenes::addPersistentObjects(rt);
            auto& panel = rt.createObject("SettingPanel");
            panel.setActive(false);
            auto& privacy = rt.createObject("PrivacyPanel");
            privacy.setActive(false);
            auto& music = rt.createObject("MusicButton").addComponent<rt::Image>();
            auto& sound = rt.createObject("SoundButton").addComponent<rt::Image>();
            // A name that is neither the on nor the off sprite. When a test later reads one of
            // those two, the controller must have written it, since the scene did not supply it.
            music.sprite = sound.sprite = {"from the scene"};
            auto& c = rt.createObject("Settings").addComponent<SettingController>();
            c.settingPanel = &panel;
            c.privecyPanel = &privacy;
            c.musicBtn = &music;
            c.soundBtn = &sound;
            c.on = {"ui/sound_on"};
            c.off = {"ui/sound_off"};
            rt.createObject("Mover");
        });
        enterPlayScene();
    }
    // Also serves to re-enter the scene in the middle of a test. The frame after the load belongs
    // to the entry: the tests look at the sprites straight afterwards and expect the controller to
    // have set them.
    void enterPlayScene() {
        h_.load(kPlayScene);
        h_.frame();
    }
    // Looked up on each call because a new entry replaces the controller. A reference kept from
    // before enterPlayScene would belong to the old scene.
    SettingController& panel() { return *h_.object("Settings").getComponent<SettingController>(); }
    AudioManager& registry() { return *AudioManager::instance.get(); }
    // The tests take the first entry of the registry as the background music, so they depend on
    // the order of that list.
    rt::AudioSource& music() { return *registry().sounds[0].source.get(); }
    std::string sprite(const char* name) {
        return h_.object(name).getComponent<rt::Image>()->sprite.name;
    }
    bool panelShown() { return h_.object("SettingPanel").activeSelf(); }
    rt::AudioListener& listener() { return h_.rt().audioListener(); }
    // Counts starts that could be heard since the log was last cleared. A click that is muted does
    // not add to it.
    int clicks() { return h_.audio().audibleStarts("Clicked"); }

    Harness h_{true};
};

// The first half reads the state of a fresh start, with both switches on. The second half changes
// the registry behind the controller's back and enters again, so the off sprites can only come
// from the controller reading the registry as the scene starts.
TEST_F(SettingControllerTest, SceneStartReadsTheRegistryAndSetsTheDevice) {
    EXPECT_TRUE(h_.device().screenNeverSleeps);
    EXPECT_FALSE(h_.device().multiTouch);
    EXPECT_TRUE(registry().isBgPlaying);
    EXPECT_EQ(sprite("MusicButton"), "ui/sound_on");
    EXPECT_EQ(sprite("SoundButton"), "ui/sound_on");
    // The two flags run in opposite senses: sound is off when isSoundMute is true, music is off
    // when isBgPlaying is false.
    registry().isSoundMute = true;
    registry().BgController(false);
    enterPlayScene();
    EXPECT_FALSE(registry().isBgPlaying);
    EXPECT_EQ(sprite("MusicButton"), "ui/sound_off");
    EXPECT_EQ(sprite("SoundButton"), "ui/sound_off");
}

TEST_F(SettingControllerTest, OpeningFreezesEverythingAndClosingResumesWithOneClick) {
    bool moved = false;
    // The tween lasts one second and half of it is played before the panel opens, which leaves 0.5
    // seconds to run. Position and music time are noted at that point for comparison.
    rt::tween::moveX(h_.object("Mover"), 300, 1).onComplete([&] { moved = true; });
    h_.seconds(0.5);
    const float x = h_.object("Mover").transform().position().x;
    const float musicAt = music().time();

    panel().SettingBtnClicked();
    EXPECT_EQ(h_.rt().time().timeScale, 0);
    EXPECT_TRUE(listener().paused());
    EXPECT_EQ(listener().volume(), 0);
    EXPECT_TRUE(SettingController::isActivePanel);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(panel().paused());

    // Three seconds are far more than the half second the tween has left, so without the freeze it
    // would have finished and set moved.
    h_.seconds(3);
    EXPECT_FLOAT_EQ(h_.object("Mover").transform().position().x, x);
    EXPECT_FLOAT_EQ(music().time(), musicAt);  // the music waits where it was
    EXPECT_FALSE(moved);

    // Drops the click made by opening, so that the count below belongs to closing alone. That
    // click counts as heard, so the listener must be running again when it starts.
    h_.audio().clear();
    panel().ClosePanels();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(h_.rt().time().timeScale, 1);
    EXPECT_FALSE(listener().paused());
    EXPECT_EQ(listener().volume(), 1);
    EXPECT_FALSE(SettingController::isActivePanel);
    EXPECT_FALSE(panelShown());
    // A little over the 0.5 seconds that were left: the tween goes on from where it stopped and
    // completes, where one begun afresh would need a whole second.
    h_.seconds(0.6);
    EXPECT_TRUE(moved);
    EXPECT_GT(music().time(), musicAt);
    EXPECT_TRUE(music().isPlaying());
}

// The click that opened the panel waits, paused with everything else; closing the panel stops
// it and plays the click afresh, so the child hears one whole click and not the paused rest.
TEST_F(SettingControllerTest, ClosingStopsThePausedClickThenPlaysItAfresh) {
    h_.audio().setClipLength("Clicked", 5);  // still sounding when the panel closes
    panel().SettingBtnClicked();
    h_.seconds(1);
    h_.audio().clear();
    panel().ClosePanels();
    std::vector<std::string> clicked;
    // Writes each click event as a word, with "heard" added when it was audible. Comparing the
    // whole list checks the order and the number of events together: a second start, or a start
    // before the stop, would fail.
    for (const auto& e : h_.audio().events())
        if (e.clip == "Clicked")
            clicked.push_back(std::string(e.started ? "start" : "stop") +
                              (e.audible ? " heard" : ""));
    EXPECT_EQ(clicked, (std::vector<std::string>{"stop", "start heard"}));
}

// The choice is kept in the registry and not in the panel. Neither resuming the listener nor
// building the scene again may start the music.
TEST_F(SettingControllerTest, MusicSwitchedOffInThePanelStaysOffAcrossScenes) {
    panel().SettingBtnClicked();
    // The argument picks the switch: 1 is the music, 2 is the sound effects.
    panel().SoundMusicBtnClicked(1);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(registry().isBgPlaying);
    EXPECT_EQ(sprite("MusicButton"), "ui/sound_off");
    // The log has not been cleared in this test, so the count covers the whole run. A second start
    // would mean that opening the panel or pressing the switch had restarted the music.
    EXPECT_EQ(h_.audio().audibleStarts("music"), 1);  // only the start at process start
    panel().ClosePanels();
    h_.seconds(1);
    EXPECT_FALSE(music().isPlaying());
    enterPlayScene();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(sprite("MusicButton"), "ui/sound_off");
    // Pressed on the new scene's controller without opening its panel first. The switch flips the
    // stored flag, so the same call that turned the music off now turns it on.
    panel().SoundMusicBtnClicked(1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(sprite("MusicButton"), "ui/sound_on");
}

TEST_F(SettingControllerTest, MutedInThePanelTheClosingClickIsNotHeard) {
    panel().SettingBtnClicked();
    panel().SoundMusicBtnClicked(2);
    EXPECT_TRUE(registry().isSoundMute);
    EXPECT_EQ(sprite("SoundButton"), "ui/sound_off");
    // Removes what opening and muting logged, so the zero below speaks for the closing click only.
    h_.audio().clear();
    panel().ClosePanels();
    EXPECT_EQ(clicks(), 0);
    // The flag is flipped before the click is played. In the other order this click would still be
    // muted and the count would stay at 0.
    panel().SoundMusicBtnClicked(2);  // unmuting: its own click is heard
    EXPECT_FALSE(registry().isSoundMute);
    EXPECT_EQ(sprite("SoundButton"), "ui/sound_on");
    EXPECT_EQ(clicks(), 1);
}

// The values lie on both sides of the valid pair 1 and 2. They must leave both switches alone, yet
// the click still sounds because it does not depend on the value.
TEST_F(SettingControllerTest, SwitchValuesOtherThanOneOrTwoOnlyClick) {
    for (int ind : {0, 3, -1}) {
        h_.audio().clear();
        panel().SoundMusicBtnClicked(ind);
        EXPECT_EQ(clicks(), 1) << ind;
        EXPECT_FALSE(registry().isSoundMute) << ind;
        EXPECT_TRUE(music().isPlaying()) << ind;
        EXPECT_EQ(sprite("MusicButton"), "ui/sound_on") << ind;
    }
}

// Home restores the clock and the listener but leaves the static flag true, unlike ClosePanels.
// The second half shows what that does to the back key in the next play scene.
TEST_F(SettingControllerTest, HomeResumesAndTheNextPlaySceneStillHasThePanelFlagSet) {
    panel().SettingBtnClicked();
    h_.audio().clear();
    panel().Home();
    EXPECT_EQ(h_.rt().time().timeScale, 1);
    EXPECT_TRUE(listener().audible());
    EXPECT_EQ(clicks(), 1);
    // Home stores the final target and asks for a load. The scene changes only with the next
    // frame, and then to the loading scene, which stands between here and the menu.
    EXPECT_EQ(h_.rt().sceneRouting().sceneInd, scene::MainMenu);
    EXPECT_TRUE(h_.rt().sceneLoadPending());
    EXPECT_TRUE(SettingController::isActivePanel);
    h_.frame();
    EXPECT_EQ(h_.rt().activeSceneIndex(), scene::Loading);

    enterPlayScene();
    // With the log empty, the first back press gives one click because the flag is still true, and
    // clears it. The second press finds it false and does nothing, so the count stays at 1.
    h_.audio().clear();
    h_.back();  // only closes (what is already closed), with its click
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(SettingController::isActivePanel);
    EXPECT_FALSE(panelShown());
    h_.back();  // never opens anything
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(panelShown());
}

TEST_F(SettingControllerTest, BackKeyClosesThePanelUnlessThePrivacyPanelIsShown) {
    panel().SettingBtnClicked();
    panel().PolicyBtnClicked();
    EXPECT_TRUE(h_.object("PrivacyPanel").activeSelf());
    // While the privacy panel is up, the back key must leave the settings panel open and the game
    // frozen. Once that panel is hidden, the same key closes and resumes.
    h_.back();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(h_.rt().time().timeScale, 0);
    h_.object("PrivacyPanel").setActive(false);
    h_.back();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(h_.rt().time().timeScale, 1);
}

// The time scale, the listener's pause and the static flag are not part of the scene, so a load
// does not reset them. paused() answers false here although isActivePanel is true, so the two
// cannot stand in for each other.
TEST_F(SettingControllerTest, PausedStateLastsAcrossASceneChange) {
    panel().SettingBtnClicked();
    enterPlayScene();
    EXPECT_EQ(h_.rt().time().timeScale, 0);
    EXPECT_TRUE(listener().paused());
    EXPECT_TRUE(SettingController::isActivePanel);
    EXPECT_FALSE(panelShown());  // the new scene's panel starts hidden: play is not "paused"
    EXPECT_FALSE(panel().paused());
}

TEST_F(SettingControllerTest, ButtonHandlers) {
    h_.audio().clear();
    panel().PlayBtnClicked();
    EXPECT_EQ(h_.audio().audibleStarts("play"), 1);
    EXPECT_EQ(h_.rt().sceneRouting().sceneInd, scene::Selection);
    EXPECT_TRUE(h_.rt().sceneLoadPending());
    h_.frame();
    EXPECT_EQ(h_.rt().activeSceneIndex(), scene::Loading);
    // PlayBtnClicked has led away to the loading scene, so the remaining handlers need a newly
    // built play scene.
    enterPlayScene();

    panel().SettingBtnClicked();
    panel().ExitNoBtn();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(listener().audible());
    EXPECT_EQ(h_.rt().time().timeScale, 1);

    h_.audio().clear();
    panel().RateBtnClicked();
    // The click comes at once, but the address is opened only after the gate is passed. The empty
    // list before passGate and the single entry after it pin down that order.
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(h_.gateUp()) << "the store listing waits behind the parental gate";
    EXPECT_TRUE(h_.device().openedUrls.empty());
    h_.passGate();
    EXPECT_EQ(h_.device().openedUrls, std::vector<std::string>{shell::storeListing()});

    panel().PolicyBtnClicked();
    // Two since the last clear: one from the rate button and one from this press.
    EXPECT_EQ(clicks(), 2);
    EXPECT_TRUE(h_.object("PrivacyPanel").activeSelf());

    panel().ExitYesBtn();
    EXPECT_EQ(h_.device().quitRequests, 1);
}

// The music switch goes by the flag the panel keeps in the registry, not by whether the music
// is heard at the moment: a flag left off turns the music on, even while it plays.
TEST_F(SettingControllerTest, TheMusicSwitchReadsTheStoredFlagNotTheLiveState) {
    ASSERT_TRUE(music().isPlaying());
    // Makes flag and playback disagree on purpose. The switch turns false into true and the music
    // plays on; had it gone by the live state, it would have stopped the music.
    registry().isBgPlaying = false;
    panel().SettingBtnClicked();
    panel().SoundMusicBtnClicked(1);
    EXPECT_TRUE(registry().isBgPlaying);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(sprite("MusicButton"), "ui/sound_on");
}

}  // namespace
