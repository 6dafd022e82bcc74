// The sticker book after the child has played the main line, the cone, the cup, the memory
// match, the stove and the boiling pots, all on one preference file: it shows the sticker of
// each of them (the desserts drawn from what the child put in), counts them with its stars,
// and a relaunch keeps them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "autoplay/Autoplay.h"
#include "autoplay/Routes.h"
#include "engine/Image.h"
#include "scenes/effects/Stickers.h"
#include "services/Preferences.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
namespace st = scenes::stickers;
using testing_support::Harness;

// One launch of the game on the preference file.
struct Launch {
    explicit Launch(const fs::path& file)
        : prefs(std::make_unique<rt::FilePreferences>(file, h.rt().log())) {
        h.rt().setPrefs(prefs.get());
        h.rt().prefs().setInt("StartPolicy", 100);
    }
    ~Launch() { h.rt().setPrefs(nullptr); }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    void playRoute(const char* name) {
        const autoplay::Route* route = autoplay::findRoute(name);
        ASSERT_NE(route, nullptr) << name;
        std::FILE* quiet = std::tmpfile();
        autoplay::Autoplay player(h.rt(), quiet, *route);
        h.load(scene::MainMenu);
        while (!player.finished() && h.rt().time().unscaledTime < 3000) {
            player.beforeFrame();
            h.frame();
        }
        EXPECT_EQ(player.exitCode(), 0) << name;
        std::fclose(quiet);
    }
    // The stickers the open book shows as earned (by their places' pictures), and its filled
    // stars.
    std::string openBook(int& stars) {
        h.load(scene::MainMenu);
        h.frame();
        h.click("StickerBookButton");
        h.seconds(0.6);
        std::string shown;
        for (const st::Sticker& s : st::all()) {
            const std::string art =
                h.object(std::string("Sticker") + s.name).getComponent<rt::Image>()->sprite.name;
            if (art != std::string(s.art) + "_outline") shown += std::string(" ") + s.name;
        }
        stars = 0;
        for (std::size_t i = 1; i <= st::all().size(); ++i)
            stars += h.object("StickerStar" + std::to_string(i))
                                 .getComponent<rt::Image>()
                                 ->sprite.name == "icons/star"
                         ? 1
                         : 0;
        return shown;
    }

    Harness h{true};
    std::unique_ptr<rt::FilePreferences> prefs;
};

TEST(StickerRoutes, TheBookShowsTheStickersOfEveryRoutePlayedAndARelaunchKeepsThem) {
    std::string pattern = (fs::temp_directory_path() / "scoop-routes-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "preferences.txt";
    // The main line ends on the way into the finale, so the box's sticker is not among them.
    const std::string expected =
        " StrawberryCream MangoCream GrapeCream ChocolateCone Cone Cup Memory StoveDish "
        "BoilingDish";
    {
        Launch launch(file);
        for (const char* route : {"main", "cone", "cup", "memory", "stove", "boiling"})
            launch.playRoute(route);
        int stars = 0;
        EXPECT_EQ(launch.openBook(stars), expected);
        EXPECT_EQ(stars, 9);
        // The cone and the cup the child made are drawn: three scoops of the creams it chose.
        for (const char* dessert : {"Cone", "Cup"}) {
            const st::Made made = st::made(launch.h.rt().prefs(), dessert);
            for (std::size_t i = 0; i < made.creams.size(); ++i) {
                EXPECT_NE(made.creams[i], st::kNoCream) << dessert << " scoop " << i + 1;
                EXPECT_EQ(launch.h.object(std::string(dessert) + "Scoop" + std::to_string(i + 1))
                              .getComponent<rt::Image>()
                              ->sprite.name,
                          st::scoopArt(made.creams[i]));
            }
            EXPECT_NE(made.toppings, 0u) << dessert << ": the autoplay puts toppings on";
        }
    }
    Launch relaunch(file);
    int stars = 0;
    EXPECT_EQ(relaunch.openBook(stars), expected);
    EXPECT_EQ(stars, 9);
    fs::remove_all(pattern);
}

}  // namespace

namespace {

TEST(StickerRoutes, TheServedBoxsStickerHoldsTheFlavoursPouredAndItsToppings) {
    std::string pattern = (fs::temp_directory_path() / "scoop-box-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    {
        Launch launch(fs::path(pattern) / "preferences.txt");
        launch.playRoute("box");
        const st::Made made = st::made(launch.h.rt().prefs(), "Box");
        // The tub's three columns, as poured: mango, strawberry, grape.
        EXPECT_EQ(made.creams[0], st::kMango);
        EXPECT_EQ(made.creams[1], st::kStrawberry);
        EXPECT_EQ(made.creams[2], st::kGrape);
        EXPECT_NE(made.toppings, 0u) << "the toppings put on the served box";
    }
    fs::remove_all(pattern);
}

}  // namespace
