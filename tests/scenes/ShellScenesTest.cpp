// The shell's scenes played with the pointer and the back key: the main menu (scene 0), the
// loading screen (scene 1), and the settings panel that play scenes carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ads/MobAdsNetwork.h"
#include "audio/AudioManager.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "scenes/Kit.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneBuilders.h"
#include "services/AdNetwork.h"
#include "services/Device.h"
#include "services/Preferences.h"
#include "shell/LoadingScene.h"
#include "shell/MainMenu.h"
#include "shell/SceneIndex.h"
#include "shell/SettingController.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// An index outside the range MainMenu to Finale that the table test walks, so that test never
// loads the scene SetUp adds here.
constexpr int kPlayScene = 48;

// Gtest builds a new fixture for each test, so the harness with its preferences and scene table
// starts afresh. The panel flags and the audio manager are reached through static members of their
// classes, not through this fixture.
class ShellScenes : public ::testing::Test {
protected:
    void SetUp() override {
        // Only a camera and the settings panel: enough to try the pausing panel with no play of a
        // real scene in the way. The builder runs when the scene is loaded, so each load makes a
        // new panel.
        h_.rt().scenes().add(kPlayScene, "play test", [](rt::Runtime& rt) {
            scenes::kit::mainCamera(rt);
            scenes::addSettingsPanel(rt);
        });
    }
    // The main menu of a later launch: the privacy note dismisses itself.
    void openMenu(bool firstLaunch = false) {
        // Written before the load, so the preference is already there when the menu is built. With
        // firstLaunch it stays unset and the privacy note comes up.
        if (!firstLaunch) h_.rt().prefs().setInt("StartPolicy", 100);
        h_.load(scene::MainMenu);
        h_.frame();
    }
    // Asks about the whole hierarchy: a panel that is active itself but sits under a hidden parent
    // counts as not shown.
    bool shown(const char* name) { return h_.object(name).activeInHierarchy(); }
    std::string sprite(const char* name) {
        return h_.object(name).getComponent<rt::Image>()->sprite.name;
    }
    // Counts from the last audio().clear(), so a test that expects an exact number clears the
    // audio just before the press it is about.
    int clicks() { return h_.audio().audibleStarts("Clicked"); }
    // Steps the game until the scene is active and returns false if the limit passes first. The
    // loading screen alone takes about 4 seconds, so the default of 10 leaves room for it.
    bool arrive(int scene, double limit = 10) {
        return h_.runUntil([&] { return h_.rt().activeSceneIndex() == scene; }, limit);
    }
    // Clicks a button that pops open and waits for the pop-open to finish.
    void clickAndSettle(const char* name) {
        h_.click(name);
        h_.seconds(0.5);
    }

    // With true the harness brings the game's own scenes; the ShellMenu test leaves it out and
    // registers just the scenes it wants.
    Harness h_{true};
};

TEST_F(ShellScenes, EveryBuildIndexOfTheSceneTableLandsSomewhere) {
    // Indexed by the scene's build index, so the order must follow the scene table, and a longer
    // range up to Finale needs a longer list or the loop reads past its end.
    const char* names[] = {"0.MainMenu",      "1.Loading",    "2.Selection",    "3.FruitDelivery",
                           "4.MilkDelivery",  "5.Strawberry", "6.Mango",        "7.Grape",
                           "8.ChocolateCone", "9.Cone",       "10.IceCreamCup", "11.IceCreamBox",
                           "12.Finale"};
    openMenu();
    for (int i = scene::MainMenu; i <= scene::Finale; ++i) {
        h_.load(i);
        h_.frame();
        EXPECT_EQ(h_.rt().activeSceneIndex(), i);
        EXPECT_EQ(h_.rt().activeSceneName(), names[i]);
        const auto* cam = h_.rt().mainCamera();
        // An assert, not an expect, because the next check dereferences the camera.
        ASSERT_NE(cam, nullptr) << names[i];
        EXPECT_FLOAT_EQ(cam->aspect, 1.5f) << names[i];
    }
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(h_.errors().empty()) << h_.errors().front();
}

TEST_F(ShellScenes, BackKeyOnTheMenuWithAndWithoutThePrivacyPanel) {
    openMenu(true);
    ASSERT_TRUE(shown("PrivacyPanel"));
    h_.back();
    EXPECT_FALSE(shown("ExitPanel"));
    h_.click("PrivacyCloseButton");
    h_.audio().clear();
    h_.back();
    EXPECT_TRUE(shown("ExitPanel"));
    EXPECT_EQ(clicks(), 1);
    h_.seconds(0.5);
    h_.back();
    EXPECT_FALSE(shown("ExitPanel"));
    // Still 1, the click that opened the panel: closing it with the back key makes no click sound.
    EXPECT_EQ(clicks(), 1);
    h_.back();
    h_.seconds(0.5);
    h_.click("ExitYesButton");
    EXPECT_EQ(h_.device().quitRequests, 1);
}

TEST_F(ShellScenes, PlayGoesThroughTheLoadingScreenToTheFruitDelivery) {
    openMenu();
    h_.audio().clear();
    h_.click("PlayButton");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(h_.rt().activeSceneIndex(), scene::Loading);  // opened in the same frame
    const double opened = h_.rt().time().unscaledTime;
    ASSERT_TRUE(arrive(scene::FruitDelivery));
    // The allowance is a frame and a half at 60 frames a second, 0.025 s, so an arrival between
    // 3.975 and 4.025 s passes. Unscaled time keeps the measure independent of any pause.
    EXPECT_NEAR(h_.rt().time().unscaledTime - opened, 4, 1.5 / 60);
    EXPECT_EQ(h_.rt().activeSceneName(), "3.FruitDelivery");
}

TEST_F(ShellScenes, MenuSettingsPanelSwitchesRateAndPrivacy) {
    openMenu();
    clickAndSettle("SettingsButton");
    EXPECT_TRUE(shown("SettingPanel"));
    EXPECT_EQ(sprite("MusicButton"), "ui/switch_on");
    h_.click("MusicButton");
    EXPECT_FALSE(AudioManager::instance->musicPlaying());
    EXPECT_EQ(sprite("MusicButton"), "ui/switch_off");
    h_.click("SoundButton");
    EXPECT_TRUE(AudioManager::instance->isSoundMute);
    EXPECT_EQ(sprite("SoundButton"), "ui/switch_off");
    h_.click("SoundButton");
    h_.click("RateButton");
    EXPECT_TRUE(h_.device().openedUrls.empty()) << "the parental gate comes first";
    h_.passGate();
    EXPECT_EQ(h_.device().openedUrls.size(), 1u);
    h_.click("PrivacyButton");
    EXPECT_TRUE(shown("PrivacyPanel"));
    h_.back();  // ignored while the note is up
    EXPECT_TRUE(shown("SettingPanel"));
    h_.click("PrivacyCloseButton");
    h_.click("SettingCloseButton");
    EXPECT_FALSE(shown("SettingPanel"));
    EXPECT_FALSE(MainMenu::isActivePanel);
}

// Both settings panels tell the two switches apart by a picture on each (a note, a speaker),
// and the picture is part of its switch: a press on it presses the switch.
TEST_F(ShellScenes, TheMusicAndSoundSwitchesCarryANoteAndASpeaker) {
    for (const bool menu : {true, false}) {
        SCOPED_TRACE(menu ? "main menu" : "play scene");
        if (menu) {
            openMenu();
        } else {
            h_.load(kPlayScene);
            h_.frame();
        }
        clickAndSettle("SettingsButton");
        ASSERT_TRUE(shown("SettingPanel"));
        EXPECT_EQ(h_.object("MusicIcon").transform().parent(),
                  &h_.object("MusicButton").transform());
        EXPECT_EQ(h_.object("SoundIcon").transform().parent(),
                  &h_.object("SoundButton").transform());
        EXPECT_EQ(sprite("MusicIcon"), "ui/music");
        EXPECT_EQ(sprite("SoundIcon"), "ui/sound");
        // Read instead of assumed, so the check holds whatever the state was. From sound on, the
        // press on the icon makes it muted, and the click on the button further down brings it
        // back, leaving the next pass as this one began.
        const bool wasMuted = AudioManager::instance->isSoundMute;
        const rt::Vec3 sign = h_.object("SoundIcon").transform().position();
        h_.pressAt(sign);
        h_.releaseAt(sign);
        EXPECT_NE(AudioManager::instance->isSoundMute, wasMuted);
        h_.click("SoundButton");
        EXPECT_EQ(AudioManager::instance->isSoundMute, wasMuted);
    }
}

// The menu's sun (painted at (-550, 310) with rays reaching 110 units out) keeps clear of the
// settings gear.
TEST_F(ShellScenes, TheMenuGearDoesNotSitOnTheSun) {
    openMenu();
    rt::GameObject& gear = h_.object("SettingsButton");
    // Dividing the world position by the canvas scale gives canvas units, the ones the sun's
    // centre, its rays and the image size are in.
    const rt::Vec3 at = gear.transform().position() * (1 / scenes::kit::kCanvasScale);
    const rt::Vec2 size = gear.getComponent<rt::Image>()->size;
    // Clamping the sun's centre to the gear's rectangle gives the gear's nearest point to it. A
    // gear 100 wide centred at (-700, 310) spans x from -750 to -650, so the nearest point is
    // (-650, 310), 100 from the centre, and the test fails. If the gear covers the centre, the
    // distance is 0.
    const float nearestX = std::clamp(-550.f, at.x - size.x / 2, at.x + size.x / 2);
    const float nearestY = std::clamp(310.f, at.y - size.y / 2, at.y + size.y / 2);
    EXPECT_GT(std::hypot(nearestX + 550, nearestY - 310), 110)
        << "gear at (" << at.x << ", " << at.y << ")";
}

TEST_F(ShellScenes, MenuButtonsUnderAnOpenPanelCannotBePressed) {
    openMenu();
    clickAndSettle("SettingsButton");
    h_.click("PlayButton");
    // A press that got through would open the loading screen at once, so five frames are ample to
    // notice it.
    h_.frames(5);
    EXPECT_EQ(h_.rt().activeSceneIndex(), scene::MainMenu);
}

TEST(ShellMenu, MiniGameButtonsAppearOnceTheirSceneExists) {
    // A game of only the menu and the loading screen, whatever mini-games are built.
    Harness h;
    h.rt().scenes().add(scene::MainMenu, "0.MainMenu", scenes::buildMainMenu);
    h.rt().scenes().add(scene::Loading, "1.Loading", scenes::buildLoadingScreen);
    h.rt().prefs().setInt("StartPolicy", 100);
    h.load(scene::MainMenu);
    h.frame();
    // The search takes in hidden objects too, so null means the button was not built at all, not
    // merely switched off.
    EXPECT_EQ(h.rt().findIncludingInactive("MiniGameButton13"), nullptr);
    h.rt().scenes().add(scene::MemoryMatch, "13.MemoryMatch",
                        [](rt::Runtime& rt) { scenes::kit::mainCamera(rt); });
    // The menu decides on its mini-game buttons while it is being built, so it has to be loaded
    // again after the scene is added.
    h.load(scene::MainMenu);
    h.frame();
    h.click("MiniGameButton13");
    // The route already holds the final target while the loading screen is still to be sat
    // through.
    EXPECT_EQ(h.rt().sceneRouting().sceneInd, scene::MemoryMatch);
    EXPECT_TRUE(h.runUntil([&] { return h.rt().activeSceneIndex() == scene::MemoryMatch; }, 10));
}

TEST_F(ShellScenes, MusicOffInAPlaySceneReadsOffOnTheMenuAndCanBeSwitchedBackOn) {
    openMenu();
    h_.load(kPlayScene);
    h_.frame();
    h_.click("SettingsButton");
    h_.click("MusicButton");
    h_.click("SettingCloseButton");
    // Closing the panel resumes the paused game, and that must not start the music the child
    // switched off.
    EXPECT_FALSE(AudioManager::instance->musicPlaying());
    h_.click("SettingsButton");
    h_.click("HomeButton");
    ASSERT_TRUE(arrive(scene::MainMenu));
    h_.frame();
    EXPECT_FALSE(AudioManager::instance->musicPlaying());
    clickAndSettle("SettingsButton");
    EXPECT_EQ(sprite("MusicButton"), "ui/switch_off");
    h_.click("MusicButton");
    EXPECT_TRUE(AudioManager::instance->musicPlaying());
    EXPECT_EQ(sprite("MusicButton"), "ui/switch_on");
}

TEST_F(ShellScenes, HomeFromTheOpenPanelRunsTheMenuNormallyAndKeepsTheBanner) {
    openMenu();
    h_.seconds(2);
    // The banner has to be up beforehand, or finding it later would not show that it was kept.
    ASSERT_TRUE(h_.ads().bannerVisible());
    h_.load(kPlayScene);
    h_.frame();
    h_.click("SettingsButton");
    EXPECT_EQ(h_.rt().time().timeScale, 0);
    h_.click("HomeButton");
    ASSERT_TRUE(arrive(scene::MainMenu));
    // The time scale and the listener belong to the runtime, not to the scene, so leaving from a
    // paused panel has to undo the pause or the menu would stand still and silent.
    EXPECT_EQ(h_.rt().time().timeScale, 1);
    EXPECT_TRUE(h_.rt().audioListener().audible());
    EXPECT_TRUE(h_.ads().bannerVisible());
    // The next play scene still has the panel flag set: its first back key only closes.
    h_.load(kPlayScene);
    h_.frame();
    h_.audio().clear();
    h_.back();
    EXPECT_EQ(clicks(), 1);
    // The flag is static and outlives the scene that set it, so it is this back key, not the load,
    // that clears it.
    EXPECT_FALSE(SettingController::isActivePanel);
}

TEST_F(ShellScenes, PanelPlayButtonResumesAndReachesTheSelection) {
    openMenu();
    h_.load(kPlayScene);
    h_.frame();
    h_.click("SettingsButton");
    h_.audio().clear();
    h_.click("PlayButton");
    EXPECT_EQ(h_.audio().audibleStarts("play"), 1);
    EXPECT_EQ(h_.rt().sceneRouting().sceneInd, scene::Selection);
    ASSERT_TRUE(arrive(scene::Selection));  // not frozen on the loading screen
    EXPECT_FALSE(h_.ads().bannerVisible());
}

TEST_F(ShellScenes, PausedPlaySceneIgnoresTheHudUnderThePanel) {
    openMenu();
    h_.load(kPlayScene);
    h_.frame();
    h_.click("SettingsButton");
    // Drops the click that opened the panel, so the empty event list below speaks for the blocked
    // press alone.
    h_.audio().clear();
    h_.click("SettingsButton");  // under the panel's dimmer: nothing happens
    EXPECT_TRUE(h_.audio().events().empty());
    EXPECT_TRUE(shown("SettingPanel"));
    h_.click("SettingCloseButton");
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(h_.rt().time().timeScale, 1);
}

// The rate button of an open (pausing) settings panel: whatever the adult does at the parental
// gate, the scene under it is left as it was, still paused with the panel open.
TEST_F(ShellScenes, ThePausedPanelStaysPausedBehindTheParentalGate) {
    enum class Leave { Close, Back, Wrong, Right };
    // All four ways out run on one harness, so each pass must end with the panel closed and the
    // opened links cleared.
    for (const Leave leave : {Leave::Close, Leave::Back, Leave::Wrong, Leave::Right}) {
        SCOPED_TRACE(static_cast<int>(leave));
        h_.load(kPlayScene);
        h_.frame();
        h_.click("SettingsButton");
        ASSERT_TRUE(shown("SettingPanel"));
        h_.click("RateButton");
        ASSERT_TRUE(h_.gateUp());
        rt::ParentalGate& gate = h_.rt().parentalGate();
        switch (leave) {
            case Leave::Close:
                h_.tapGateKey(rt::ParentalGate::Key::Close);
                break;
            case Leave::Back:
                h_.back();
                break;
            case Leave::Wrong:
                // One more than the expected answer is wrong whatever the question, and a single
                // wrong answer already takes the gate down.
                gate.answer(gate.expectedAnswer() + 1);
                h_.frame();
                break;
            case Leave::Right:
                h_.passGate();
                break;
        }
        EXPECT_FALSE(h_.gateUp());
        EXPECT_TRUE(shown("SettingPanel")) << "the back key went to the gate, not the panel";
        EXPECT_TRUE(SettingController::isActivePanel);
        // Leaving the gate must not resume the game: the pause belongs to the settings panel,
        // which is still open.
        EXPECT_EQ(h_.rt().time().timeScale, 0);
        EXPECT_TRUE(h_.rt().audioListener().paused());
        EXPECT_EQ(h_.device().openedUrls.size(), leave == Leave::Right ? 1u : 0u);
        h_.device().openedUrls.clear();
        h_.click("SettingCloseButton");
        // Only closing the panel lifts the pause, which also shows that the panel still works
        // after the gate has been over it.
        EXPECT_EQ(h_.rt().time().timeScale, 1);
    }
}

}  // namespace
