// The main menu's panels, switches and back key, on a small menu of its own.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioManager.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "scenes/PersistentObjects.h"
#include "shell/LoadingScene.h"
#include "shell/MainMenu.h"
#include "shell/SceneIndex.h"
#include "shell/StoreListing.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// The tests switch between these two scenes: the first holds the menu, the second is empty and
// serves only to leave the menu.
constexpr int kMenu = 42;
constexpr int kElsewhere = 43;

// Before each test the fixture registers a small menu scene, wires a MainMenu component to its
// panels and switch images, and opens it. Tests then press the back key or call the component's
// button methods directly, and read the outcome from the objects' active flags, the sprites, the
// recorded sounds and the device. The panel flag is a static of MainMenu and the sound state sits
// in the audio registry, so both outlive a reload of the scene while the panels are rebuilt.
class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        h_.rt().scenes().add(kMenu, "menu test", [](rt::Runtime& rt) {
            scenes::addPersistentObjects(rt);
            // Builds a hidden panel with two children. It starts inactive so that a later shown()
            // can only come from an action of the test, and the box child is the part whose scale
            // the pop-open tests measure.
            auto panel = [&rt](const char* name, const char* box) -> rt::GameObject& {
                auto& p = rt.createObject(name);
                rt.createObject(box, &p);
                rt.createObject("Other", &p);
                p.setActive(false);
                return p;
            };
            auto& menu = rt.createObject("Menu").addComponent<MainMenu>();
            menu.exitPanel = &panel("ExitPanel", "ExitBox");
            menu.settingPanel = &panel("SettingPanel", "SettingBox");
            menu.privecyPanel = &panel("PrivacyPanel", "PrivacyBox");
            menu.musicBtn = &rt.createObject("MusicButton").addComponent<rt::Image>();
            menu.soundBtn = &rt.createObject("SoundButton").addComponent<rt::Image>();
            menu.on = {"ui/switch_on"};
            menu.off = {"ui/switch_off"};
        });
        h_.rt().scenes().add(kElsewhere, "elsewhere", [](rt::Runtime&) {});
        enterMenu();
    }
    // Also called in mid-test to come back to the menu: the load builds new objects, so references
    // taken before it must not be used afterwards.
    void enterMenu() {
        h_.load(kMenu);
        h_.frame();
    }
    // Looked up on each call, so it finds the current component after a second enterMenu().
    MainMenu& menu() { return *h_.object("Menu").getComponent<MainMenu>(); }
    AudioManager& registry() { return *AudioManager::instance.get(); }
    bool musicPlaying() { return registry().musicPlaying(); }
    bool shown(const char* name) { return h_.object(name).activeSelf(); }
    std::string sprite(const char* name) {
        return h_.object(name).getComponent<rt::Image>()->sprite.name;
    }
    // Counts from the last audio().clear(), so tests clear first and later counts add up within a
    // test.
    int clicks() { return h_.audio().audibleStarts("Clicked"); }

    Harness h_{true};
};

TEST_F(MainMenuTest, StartKeepsTheScreenOnAndUsesOneFinger) {
    EXPECT_TRUE(h_.device().screenNeverSleeps);
    EXPECT_FALSE(h_.device().multiTouch);
}

TEST_F(MainMenuTest, BackKeyPopsTheExitPanelOpenWithAClickAndClosesItSilently) {
    h_.audio().clear();
    h_.back();
    EXPECT_TRUE(shown("ExitPanel"));
    EXPECT_TRUE(MainMenu::isActivePanel);
    EXPECT_EQ(clicks(), 1);
    rt::Transform& box = h_.object("ExitBox").transform();
    EXPECT_LT(box.localScale().y, 0.2f);  // starts flat and grows
    EXPECT_FLOAT_EQ(box.localScale().x, 1);
    // In-out-back: it dips below flat first and overshoots its full height before settling.
    float lowest = box.localScale().y, highest = lowest;
    // Thirty frames more than cover the half-second opening, so both extremes and the settled
    // height are seen.
    for (int i = 0; i < 30; ++i) {
        h_.frame();
        lowest = std::min(lowest, box.localScale().y);
        highest = std::max(highest, box.localScale().y);
    }
    EXPECT_LT(lowest, 0);
    EXPECT_GT(highest, 1);
    EXPECT_FLOAT_EQ(box.localScale().y, 1);
    // The flag is now set, so this press takes the closing branch; the count stays at the one
    // click of opening.
    h_.back();
    EXPECT_FALSE(shown("ExitPanel"));
    EXPECT_FALSE(MainMenu::isActivePanel);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(MainMenuTest, BackKeyDoesNothingWhileThePrivacyPanelIsShown) {
    // Shown directly, without the menu, so isActivePanel stays false and only the panel's own
    // visibility can hold the back key off.
    h_.object("PrivacyPanel").setActive(true);
    h_.audio().clear();
    h_.back();
    EXPECT_FALSE(shown("ExitPanel"));
    EXPECT_FALSE(MainMenu::isActivePanel);
    EXPECT_EQ(clicks(), 0);
    menu().SettingBtnClicked();
    // With the settings panel open this press would normally close it, so its staying up shows
    // that the privacy panel is checked before closing too.
    h_.back();
    EXPECT_TRUE(shown("SettingPanel"));
}

TEST_F(MainMenuTest, SettingsPanelOpensWithoutSoundAndBackClosesIt) {
    h_.audio().clear();
    menu().SettingBtnClicked();
    EXPECT_TRUE(shown("SettingPanel"));
    // Stricter than clicks(): no sound event of any kind may be recorded.
    EXPECT_EQ(h_.audio().events().size(), 0u);
    h_.seconds(0.5);
    EXPECT_FLOAT_EQ(h_.object("SettingBox").transform().localScale().y, 1);
    h_.back();
    EXPECT_FALSE(shown("SettingPanel"));
    EXPECT_FALSE(shown("ExitPanel"));
}

TEST_F(MainMenuTest, PanelFlagLeftSetByASceneChangeMakesTheFirstBackOnlyClose) {
    menu().SettingBtnClicked();
    // Leaves with the settings panel open, so nothing clears the flag on the way out.
    h_.load(kElsewhere);
    enterMenu();
    EXPECT_TRUE(MainMenu::isActivePanel);
    h_.audio().clear();
    // No panel is visible in the rebuilt scene, yet the set flag sends this press to the closing
    // branch, which only clears it; the next press opens the exit panel.
    h_.back();
    EXPECT_FALSE(shown("ExitPanel"));
    EXPECT_FALSE(MainMenu::isActivePanel);
    EXPECT_EQ(clicks(), 0);
    h_.back();
    EXPECT_TRUE(shown("ExitPanel"));
    EXPECT_EQ(clicks(), 1);
}

TEST_F(MainMenuTest, SwitchesReadTheRegistrysLiveStateAndNeverClick) {
    // The music was switched off elsewhere (a play scene's settings panel).
    registry().BgController(false);
    enterMenu();
    menu().InitItems();
    EXPECT_EQ(sprite("MusicButton"), "ui/switch_off");
    EXPECT_EQ(sprite("SoundButton"), "ui/switch_on");
    h_.audio().clear();
    // Argument 1 flips the music and 2 the sound; each call inverts the registry's state and then
    // sets the sprite to match.
    menu().SoundMusicBtnClicked(1);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(sprite("MusicButton"), "ui/switch_on");
    menu().SoundMusicBtnClicked(1);
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(sprite("MusicButton"), "ui/switch_off");

    // Changed behind the menu's back: the next press must turn this true into false, which a copy
    // kept by the menu would get wrong.
    registry().isSoundMute = true;
    menu().SoundMusicBtnClicked(2);
    EXPECT_FALSE(registry().isSoundMute);
    EXPECT_EQ(sprite("SoundButton"), "ui/switch_on");
    menu().SoundMusicBtnClicked(2);
    EXPECT_TRUE(registry().isSoundMute);
    EXPECT_EQ(sprite("SoundButton"), "ui/switch_off");
    for (int other : {0, 3}) menu().SoundMusicBtnClicked(other);
    EXPECT_TRUE(registry().isSoundMute);
    EXPECT_FALSE(musicPlaying());
    EXPECT_EQ(clicks(), 0);
    // clicks() counts audible starts only, so the events are searched too for a click that was
    // started but could not be heard.
    for (const auto& e : h_.audio().events()) EXPECT_NE(e.clip, "Clicked");
}

TEST_F(MainMenuTest, PlayClicksAndOpensTheLoadingScreenAtOnceForTheFruitDelivery) {
    h_.audio().clear();
    menu().PlayBtnClicked();
    EXPECT_EQ(clicks(), 1);
    // The stored target is the delivery scene, while the load that is pending is the loading
    // screen's; one frame later that screen is active.
    EXPECT_EQ(h_.rt().sceneRouting().sceneInd, scene::FruitDelivery);
    EXPECT_TRUE(h_.rt().sceneLoadPending());
    h_.frame();
    EXPECT_EQ(h_.rt().activeSceneIndex(), scene::Loading);
}

TEST_F(MainMenuTest, ExitRateAndPrivacyButtons) {
    menu().ExitPanelWorking();
    menu().ExitNoBtn();
    EXPECT_FALSE(shown("ExitPanel"));
    EXPECT_FALSE(MainMenu::isActivePanel);
    menu().ExitYesBtn();
    // The test device only counts the request, so the test can go on after quitting.
    EXPECT_EQ(h_.device().quitRequests, 1);

    h_.audio().clear();
    menu().RateBtnClicked();
    EXPECT_TRUE(h_.gateUp()) << "the store listing waits behind the parental gate";
    EXPECT_TRUE(h_.device().openedUrls.empty());
    h_.passGate();
    EXPECT_EQ(h_.device().openedUrls, std::vector<std::string>{shell::storeListing()});
    EXPECT_EQ(clicks(), 1);
    menu().PolicyBtnClicked();
    EXPECT_TRUE(shown("PrivacyPanel"));
    // The total since the clear: one click for the rate button, one for the policy button.
    EXPECT_EQ(clicks(), 2);
}

TEST_F(MainMenuTest, APanelPopsOpenInHalfASecond) {
    h_.back();  // the first of its 30 frames
    rt::Transform& box = h_.object("ExitBox").transform();
    // 0.5 s at 60 frames a second is 30 frames: one ran in back(), these make 29, and the single
    // frame below is the 30th, on which the height must be exactly 1.
    h_.frames(28);
    // In-out-back ends from above: a frame before the end it still overshoots.
    EXPECT_GT(box.localScale().y, 1.001f) << "still opening";
    h_.frame();
    EXPECT_FLOAT_EQ(box.localScale().y, 1);
}

}  // namespace
