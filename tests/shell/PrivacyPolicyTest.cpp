// The privacy panel of the main menu and of the settings panel, on a first and a later launch,
// with the preference file on disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "ads/MobAdsNetwork.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneBuilders.h"
#include "services/Preferences.h"
#include "shell/PrivacyPolicy.h"
#include "shell/SceneIndex.h"
#include "shell/SettingController.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

constexpr int kPlayScene = 47;
constexpr int kHiddenPanelScene = 49;

// One launch of the game: a fresh process state on the given preference file.
class Launch {
public:
    explicit Launch(const fs::path& file)
        : prefs_(std::make_unique<rt::FilePreferences>(file, h.rt().log())) {
        h.rt().setPrefs(prefs_.get());
        h.rt().scenes().add(kPlayScene, "play test", [](rt::Runtime& rt) {
            scenes::addPersistentObjects(rt);
            scenes::addSettingsPanel(rt);
        });
    }
    ~Launch() { h.rt().setPrefs(nullptr); }
    rt::Preferences& prefs() { return *prefs_; }
    void openMenu() {
        h.load(scene::MainMenu);
        h.frame();
    }
    bool panelUp() { return h.object("PrivacyPanel").activeSelf(); }
    int clicks() { return h.audio().audibleStarts("Clicked"); }

    Harness h{true};

private:
    std::unique_ptr<rt::FilePreferences> prefs_;
};

class PrivacyPolicyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scoop-privacy-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "preferences.txt";
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string fileText() {
        std::ifstream in(file_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir_, file_;
};

TEST_F(PrivacyPolicyTest, FirstLaunchStaysUpUntilClosedThenSecondLaunchDismissesItself) {
    {
        Launch first(file_);
        first.openMenu();
        EXPECT_TRUE(first.panelUp());
        // Stored at once: a launch that ends here still counts as seen.
        EXPECT_EQ(fileText(), "scoop-studio preferences 1\nStartPolicy=100\nend\n");
        first.h.seconds(5);
        EXPECT_TRUE(first.panelUp());
        EXPECT_EQ(first.clicks(), 0);
        const int starts = first.h.ads().initializeCalls();

        first.h.click("PrivacyCloseButton");
        EXPECT_FALSE(first.panelUp());
        EXPECT_EQ(first.clicks(), 1);
        EXPECT_EQ(fileText(), "scoop-studio preferences 1\nConsentSet=0\nStartPolicy=100\nend\n");
        EXPECT_EQ(first.h.ads().initializeCalls(), starts);  // the ad service was already up
        EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Show);
        EXPECT_TRUE(first.h.ads().bannerVisible());
    }
    {
        Launch second(file_);
        second.openMenu();
        EXPECT_FALSE(second.panelUp());
        EXPECT_EQ(second.clicks(), 1);
        second.h.seconds(2);
        EXPECT_TRUE(second.h.ads().bannerVisible());
        EXPECT_EQ(second.prefs().getInt("ConsentSet", -1), 0);
    }
}

TEST_F(PrivacyPolicyTest, ClosedBeforeTheAdServiceIsUpItAsksTheServiceToStart) {
    Launch first(file_);
    first.h.ads().setInitializationLatency(3);
    first.openMenu();
    const int starts = first.h.ads().initializeCalls();
    ASSERT_FALSE(MobAdsNetwork::instance->initialized);
    first.h.click("PrivacyOkButton");
    EXPECT_EQ(first.h.ads().initializeCalls(), starts + 1);
    EXPECT_FALSE(first.panelUp());
}

TEST_F(PrivacyPolicyTest, ReopenedFromTheMenuItStaysUpAndItsConsentStepsRunOncePerProcess) {
    Launch later(file_);
    later.prefs().setInt("StartPolicy", 100);
    later.openMenu();
    ASSERT_FALSE(later.panelUp());
    later.h.seconds(2);
    later.prefs().deleteKey("ConsentSet");
    const int starts = later.h.ads().initializeCalls();

    later.h.click("SettingsButton");
    later.h.seconds(0.5);
    later.h.click("PrivacyButton");
    later.h.seconds(3);
    EXPECT_TRUE(later.panelUp());  // the first-launch check does not run again
    later.h.audio().clear();
    later.h.click("PrivacyCloseButton");
    EXPECT_FALSE(later.panelUp());
    EXPECT_EQ(later.clicks(), 1);
    EXPECT_FALSE(later.prefs().hasKey("ConsentSet"));
    EXPECT_EQ(later.h.ads().initializeCalls(), starts);
    EXPECT_TRUE(later.h.object("SettingPanel").activeSelf());  // back on the settings panel
}

// The component on a panel that a scene starts hidden: its first-launch check runs when the
// panel is first shown.
TEST_F(PrivacyPolicyTest, PanelHiddenAtSceneStartRunsItsCheckWhenFirstOpened) {
    const auto addHiddenPanelScene = [](Launch& launch) {
        launch.h.rt().scenes().add(kHiddenPanelScene, "hidden panel test", [](rt::Runtime& rt) {
            scenes::addPersistentObjects(rt);
            SettingController& settings = scenes::addSettingsPanel(rt);
            // In place of the settings panel's own note: the component's panel, hidden.
            if (rt::GameObject* note = settings.privecyPanel.get()) rt.destroyImmediate(*note);
            settings.privecyPanel = &scenes::addPrivacyPanel(rt, 60, false);
        });
        launch.h.load(kHiddenPanelScene);
        launch.h.frame();
        launch.h.click("SettingsButton");
        launch.h.click("PrivacyButton");
    };
    {
        // A later launch: it dismisses itself as soon as it is shown.
        Launch later(file_);
        later.prefs().setInt("StartPolicy", 100);
        addHiddenPanelScene(later);
        later.h.frame();
        EXPECT_FALSE(later.panelUp());
    }
    fs::remove(file_);
    {
        // The very first launch starting in such a scene: it stays up and records the key.
        Launch first(file_);
        addHiddenPanelScene(first);
        first.h.frames(30);
        EXPECT_TRUE(first.panelUp());
        EXPECT_EQ(first.prefs().getInt("StartPolicy"), 100);
    }
}

// A play scene's privacy button on a later launch: the note stays up until the child closes it,
// and closing it leaves the banner as the loading screen left it (hidden for scenes 5 to 12).
TEST_F(PrivacyPolicyTest, APlaySceneNoteStaysUpUntilClosedAndLeavesTheBannerAlone) {
    Launch later(file_);
    later.prefs().setInt("StartPolicy", 100);
    later.h.load(kPlayScene);
    later.h.seconds(1);
    MobAdsNetwork::instance->HideBanner();
    later.h.seconds(1);
    ASSERT_FALSE(later.h.ads().bannerVisible());
    later.h.click("SettingsButton");
    later.h.click("PrivacyButton");
    later.h.seconds(3);
    EXPECT_TRUE(later.panelUp());
    later.h.audio().clear();
    later.h.click("PrivacyCloseButton");
    EXPECT_FALSE(later.panelUp());
    // Played while the settings panel holds the sound paused.
    const auto& events = later.h.audio().events();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const auto& e) { return e.started && e.clip == "Clicked"; }),
              1);
    later.h.seconds(2);
    EXPECT_FALSE(later.h.ads().bannerVisible());
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Hide);
    EXPECT_TRUE(later.h.object("SettingPanel").activeSelf()) << "back on the settings panel";
    EXPECT_FALSE(later.prefs().hasKey("ConsentSet")) << "the consent steps are the menu's";
}

TEST_F(PrivacyPolicyTest, DamagedPreferenceFileIsReportedAndTheNoteShowsAgain) {
    {
        std::ofstream out(file_);
        out << "scoop-studio preferences 1\nStartPolicy=1";  // cut off mid-write by someone
    }
    Launch launch(file_);
    EXPECT_EQ(launch.h.logLines().size(), 1u);
    EXPECT_TRUE(fs::exists(file_.string() + ".bad"));
    launch.openMenu();
    EXPECT_TRUE(launch.panelUp());
    EXPECT_EQ(fileText(), "scoop-studio preferences 1\nStartPolicy=100\nend\n");
}

// Every dismissal asks for the banner, also a later one in the same process.
TEST_F(PrivacyPolicyTest, ClosingTheMenusPanelAsksForTheBanner) {
    Launch later(file_);
    later.prefs().setInt("StartPolicy", 100);
    later.openMenu();
    later.h.seconds(2);
    MobAdsNetwork::instance->HideBanner();
    later.h.seconds(0.5);
    ASSERT_FALSE(later.h.ads().bannerVisible());
    later.h.click("SettingsButton");
    later.h.seconds(0.5);
    later.h.click("PrivacyButton");
    later.h.seconds(1);
    later.h.click("PrivacyCloseButton");
    EXPECT_EQ(MobAdsNetwork::instance->statusOfBanner, BannerStatus::Show);
    later.h.seconds(1);
    EXPECT_TRUE(later.h.ads().bannerVisible());
}

}  // namespace
