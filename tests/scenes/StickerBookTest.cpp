// The sticker book on the main menu: a finished dessert's sticker shows in it once, it is
// still there after a relaunch (through the preference file), a file without stickers shows
// an empty book, and the page closes with its own button and the back key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "scenes/effects/Celebration.h"
#include "scenes/effects/Stickers.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

const char* const kAllStickers[] = {"ChocolateCone", "Cone",      "Cup",
                                    "Box",           "StoveDish", "BoilingDish"};

// One launch of the game on a preference file: a harness whose store is that file.
class Launch {
public:
    explicit Launch(const fs::path& file)
        : prefs_(std::make_unique<rt::FilePreferences>(file, h.rt().log())) {
        h.rt().setPrefs(prefs_.get());
        h.rt().prefs().setInt("StartPolicy", 100);  // a later launch: no privacy note
    }
    ~Launch() { h.rt().setPrefs(nullptr); }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    void openBook() {
        h.load(scene::MainMenu);
        h.frame();
        h.click("StickerBookButton");
        h.seconds(0.6);  // the page has popped open
    }
    // Which stickers the open book shows as made, by their pictures.
    std::string shownStickers() {
        std::string made;
        for (const char* s : kAllStickers) {
            const std::string art =
                h.object(std::string("Sticker") + s).getComponent<rt::Image>()->sprite.name;
            if (art == scenes::stickers::find(s)->art)
                made += std::string(made.empty() ? "" : " ") + s;
            else
                EXPECT_EQ(art, std::string(scenes::stickers::find(s)->art) + "_outline") << s;
        }
        return made;
    }

    Harness h{true};

private:
    std::unique_ptr<rt::FilePreferences> prefs_;
};

class StickerBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "scoop-book-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / "preferences.txt"; }
    fs::path dir_;
};

TEST_F(StickerBookTest, AFinishedDessertShowsItsStickerOnceAndAfterARelaunch) {
    {
        Launch first(file());
        first.openBook();
        EXPECT_EQ(first.shownStickers(), "");
        first.h.click("StickerBookCloseButton");
        EXPECT_FALSE(first.h.object("StickerBookPanel").activeSelf());
        first.h.load(scene::Cone);
        first.h.frame();
        for (int made = 0; made < 2; ++made) {  // the cone made twice
            scenes::kit::celebrate(first.h.rt(), "Cone");
            first.h.seconds(scenes::kit::kCelebrationSeconds + 0.5);
        }
        scenes::kit::celebrate(first.h.rt(), "BoilingDish");
        first.h.seconds(scenes::kit::kCelebrationSeconds + 0.5);
        first.openBook();
        EXPECT_EQ(first.shownStickers(), "Cone BoilingDish");
    }
    Launch second(file());
    second.openBook();
    EXPECT_EQ(second.shownStickers(), "Cone BoilingDish");
    EXPECT_EQ(second.h.rt().prefs().getInt("Sticker.Cone"), 1);
}

TEST_F(StickerBookTest, APreferenceFileWithoutStickersShowsAnEmptyBook) {
    {
        std::ofstream out(file());
        out << "scoop-studio preferences 1\nStartPolicy=100\nConsentSet=0\nend\n";
    }
    Launch launch(file());
    launch.openBook();
    EXPECT_EQ(launch.shownStickers(), "");
    EXPECT_TRUE(launch.h.errors().empty());
}

TEST_F(StickerBookTest, ThePageClosesWithItsButtonAndWithTheBackKeyWithoutAskingToLeave) {
    Launch launch(file());
    launch.openBook();
    const auto shown = [&](const char* name) { return launch.h.object(name).activeInHierarchy(); };
    ASSERT_TRUE(shown("StickerBookPanel"));
    launch.h.click("StickerBookCloseButton");
    EXPECT_FALSE(shown("StickerBookPanel"));

    launch.h.click("StickerBookButton");
    launch.h.seconds(0.6);
    ASSERT_TRUE(shown("StickerBookPanel"));
    launch.h.back();
    launch.h.frames(2);
    EXPECT_FALSE(shown("StickerBookPanel"));
    EXPECT_FALSE(shown("ExitPanel"));
    launch.h.back();  // the book closed: now the back key asks to leave, as before
    launch.h.frames(2);
    EXPECT_TRUE(shown("ExitPanel"));
}

}  // namespace
