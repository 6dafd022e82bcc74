// One row added to the scene table, as a new mini-game adds it, reaches everything made from
// the table: the scene list, the players, the random child's runs that ctest makes tests of,
// the check of the routes against the table, the menu's button into it, the menu player's
// press of that button and the route that plays it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "autoplay/MonkeyRuns.h"
#include "autoplay/Players.h"
#include "autoplay/Routes.h"
#include "runtime/Runtime.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"
#include "scenes/panels/MiniGameButtons.h"
#include "shell/RouteButton.h"
#include "shell/SceneIndex.h"
#include "support/Harness.h"

namespace scenes {
// A new scene's builder: one object to find.
void buildSorbetStand(rt::Runtime& rt) {
    // The object's name is the only sign that this builder ran: the test of the added row loads
    // scene 18 and then looks the name up in the runtime.
    rt.createObject("SorbetStand");
}
}  // namespace scenes

namespace autoplay {
namespace {
// A player that does nothing when played. The tests only make it and never run it, so it needs
// nothing beyond a step text to be told apart by.
class SorbetStandPlayer : public ScenePlayer {
public:
    // Set in the constructor, not in play(), so a player fresh from the registry can be recognised
    // before it has run.
    SorbetStandPlayer() { step = "look at the sorbet stand"; }
    void play(Actions&) override {}
};
}  // namespace
// Returns the base type because the registry hands players out as unique_ptr<ScenePlayer>. The
// fault cases at the end of the file put this function into their rows by hand as well.
std::unique_ptr<ScenePlayer> makeSorbetStandPlayer() {
    return std::make_unique<SorbetStandPlayer>();
}
}  // namespace autoplay

namespace {

using testing_support::Harness;

// The game's table with one more row.
#define TEST_SCENES(ROW)                                                        \
    SCOOP_SCENES(ROW)                                                           \
    ROW(18, SorbetStand, buildSorbetStand, makeSorbetStandPlayer, "sorbet", 99, \
        SCOOP_BY_MENU("ui/minigame_memory", Selection))

// The same row list is expanded three times, each time with another row macro, so the added row
// stands in all three tables at the same place, after the game's own 18 rows. This one feeds
// registerScenes().
constexpr scenes::BuiltScene kBuilt[] = {TEST_SCENES(SCOOP_BUILT_SCENE)};
// Feeds the player registry, the routes, the run listing and the check of the table. Its rows have
// the same type as those of playedScenes(), so either table can be passed to the same functions.
constexpr autoplay::PlayedScene kPlayed[] = {TEST_SCENES(SCOOP_PLAYED_SCENE)};
// Feeds only the menu's buttons, which are made from the rows and not from the registered scenes.
constexpr scene::Row kRows[] = {TEST_SCENES(SCOOP_SCENE_ROW)};

// What listMonkeyRuns() writes to its two streams, and its result.
struct Listing {
    // One element a line, each still ending in its newline, which is why the expected strings
    // below end in one too.
    std::vector<std::string> out;
    // The error lines joined into one string, so a single comparison proves both the text and that
    // nothing else was written.
    std::string err;
    // 0 when the table and its routes agree, 1 when the listing found a fault.
    int code;
};

// Reads a stream from its start and closes it, so each stream can be handed over only once and
// must not be used afterwards.
std::vector<std::string> linesOf(std::FILE* f) {
    // The writer left the position at the end of the file. C also asks for a repositioning or a
    // flush between writing to a stream and reading from it.
    std::rewind(f);
    std::vector<std::string> lines;
    // fgets takes at most 255 characters at a time, so a longer line would arrive as two elements
    // and upset the counts of lines.
    char line[256];
    while (std::fgets(line, sizeof line, f)) lines.emplace_back(line);
    std::fclose(f);
    return lines;
}

// Runs the listing into two temporary files and reads both back, so a test can compare output,
// errors and result together. The table and the routes are separate arguments, which lets a test
// pair a table with routes that do not fit it.
Listing list(std::span<const autoplay::PlayedScene> table,
             std::span<const autoplay::Route> routes) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int code = autoplay::listMonkeyRuns(out, err, table, routes);
    std::string errText;
    for (const std::string& line : linesOf(err)) errText += line;
    return {linesOf(out), errText, code};
}

TEST(SceneTable, TheGamesTableAgreesWithItsRoutesAndListsARunPerScene) {
    const Listing listing = list(autoplay::playedScenes(), autoplay::allRoutes());
    EXPECT_EQ(listing.code, 0) << listing.err;
    EXPECT_EQ(listing.err, "");
    ASSERT_EQ(listing.out.size(), 18u);
    EXPECT_EQ(listing.out.front(), "main 0 1\n");
    EXPECT_EQ(listing.out[13], "memory 13 7\n");
    EXPECT_EQ(listing.out.back(), "boiling 17 17\n");
    EXPECT_STREQ(scene::name(scene::Stove2), "15.Stove2");
    // The added row lives only in this file's tables, so the game's own list still has no name for
    // 18.
    EXPECT_STREQ(scene::name(18), "");
}

// Registers 18 + 1 scenes and checks that the new one can be found, named and loaded. The look at
// Selection shows that the added row left an existing one as it was.
TEST(SceneTable, AnAddedRowIsInTheSceneListAndItsSceneBuilds) {
    Harness h;
    scenes::registerScenes(h.rt().scenes(), kBuilt);
    EXPECT_EQ(h.rt().scenes().entries().size(), 19u);
    // An assertion that ends the test, because the next line dereferences the result.
    ASSERT_NE(h.rt().scenes().find(18), nullptr);
    EXPECT_EQ(h.rt().scenes().find(18)->name, "18.SorbetStand");
    EXPECT_EQ(h.rt().scenes().find(scene::Selection)->name, "2.Selection");
    h.load(18);
    h.frame();
    EXPECT_EQ(h.rt().activeSceneIndex(), 18);
    EXPECT_NE(h.rt().find("SorbetStand"), nullptr);
}

TEST(SceneTable, AnAddedRowHasItsPlayerAndItsRunOfTheRandomChild) {
    autoplay::PlayerRegistry players;
    autoplay::registerPlayers(players, kPlayed);
    const std::unique_ptr<autoplay::ScenePlayer> player = players.make(18);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->step, "look at the sorbet stand");
    EXPECT_NE(players.make(scene::Stove2), nullptr);

    // The routes must come from the extended table too: the game's own routes have none called
    // "sorbet", and a row that names an unknown route makes the listing fail.
    const Listing listing = list(kPlayed, autoplay::routesFor(kPlayed));
    EXPECT_EQ(listing.code, 0) << listing.err;
    ASSERT_EQ(listing.out.size(), 19u);
    EXPECT_EQ(listing.out.back(), "sorbet 18 99\n");
}

// Follows one menu row through its three results: the button, the lookup from route name to scene,
// and the route itself.
TEST(SceneTable, AnAddedMenuRowHasItsMenuButtonItsPressAndItsRoute) {
    Harness h;
    scenes::registerScenes(h.rt().scenes(), kBuilt);
    rt::GameObject& canvas = h.rt().createObject("Menu");
    scenes::kit::addMiniGameButtons(h.rt(), canvas, kRows);
    // The game's three mini-games and the new one, in the table's order, 220 apart.
    const char* const buttons[] = {"MiniGameButton13", "MiniGameButton14", "MiniGameButton16",
                                   "MiniGameButton18"};
    for (const char* name : buttons) ASSERT_NE(h.rt().find(name), nullptr) << name;
    const rt::GameObject& sorbet = *h.rt().find("MiniGameButton18");
    ASSERT_NE(sorbet.getComponent<RouteButton>(), nullptr);
    EXPECT_EQ(sorbet.getComponent<RouteButton>()->buildIndex, 18);
    // Four buttons 220 apart span 3 * 220 = 660, and centred on 0 they stand at -330, -110, 110
    // and 330. The new row is the last of them, so adding another menu row would move every
    // button.
    EXPECT_EQ(sorbet.transform().localPosition().x, 330.f);
    EXPECT_EQ(h.rt().find("MiniGameButton13")->transform().localPosition().x, -330.f);

    // menuSceneOf() answers with the scene whose menu button starts the route, or -1. The same
    // name gives -1 with the game's table, which has no such row, and "main" gives -1 even though
    // it is a route.
    EXPECT_EQ(autoplay::menuSceneOf("sorbet", kPlayed), 18);
    EXPECT_EQ(autoplay::menuSceneOf("sorbet", autoplay::playedScenes()), -1);
    // A second route name that leads to the same scene as "memory".
    EXPECT_EQ(autoplay::menuSceneOf("memory-timeout", kPlayed), scene::MemoryMatch);
    EXPECT_EQ(autoplay::menuSceneOf("main", kPlayed), -1);
    const std::vector<autoplay::Route> routes = autoplay::routesFor(kPlayed);
    // Points into the vector above, so that vector must stay unchanged while the pointer is in
    // use.
    const autoplay::Route* route = nullptr;
    for (const autoplay::Route& r : routes)
        if (r.name == "sorbet") route = &r;
    ASSERT_NE(route, nullptr);
    // The scene itself comes first, then Selection, the scene named in the row's SCOOP_BY_MENU.
    EXPECT_EQ(route->visits, (std::vector<int>{18, scene::Selection}));
    EXPECT_TRUE(autoplay::checkSceneTable(kPlayed, routes).empty());
}

// Pins the visits of routes that start from the menu. The stove and boiling routes pass through a
// second scene and end in the main menu, while both memory routes end in the selection.
TEST(SceneTable, TheGamesMenuRoutesAreMadeFromItsRows) {
    struct Case {
        const char* route;
        std::vector<int> visits;
    };
    const Case cases[] = {
        {"memory", {scene::MemoryMatch, scene::Selection}},
        {"memory-timeout", {scene::MemoryMatch, scene::Selection}},
        {"stove", {scene::Stove, scene::Stove2, scene::MainMenu}},
        {"boiling", {scene::Boiling, scene::Boiling2, scene::MainMenu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        const autoplay::Route* r = autoplay::findRoute(c.route);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->visits, c.visits);
    }
    EXPECT_EQ(autoplay::allRoutes().size(), 10u);
    EXPECT_EQ(autoplay::mainRoute().name, "main");
}

// Takes a copy of the game's routes, adds one written by hand and checks it against both tables.
// Exactly one fault is expected, so the game's own routes must add none.
TEST(SceneTable, RoutesAreCheckedAgainstTheTable) {
    std::vector<autoplay::Route> routes = autoplay::allRoutes();
    routes.push_back({.name = "sorbet", .visits = {scene::Selection, 18}});
    // With the row the route is sound; without it, the route visits a scene of no row.
    EXPECT_TRUE(autoplay::checkSceneTable(kPlayed, routes).empty());
    const std::vector<std::string> faults =
        autoplay::checkSceneTable(autoplay::playedScenes(), routes);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "route sorbet: visits scene 18, which is not in the table");
}

// Each case spoils one thing and keeps the rest valid, so that a single line is expected: the
// taken index, for example, comes with the known route "main" and a real player.
TEST(SceneTable, AFaultyRowFailsTheListingWithOneLineEach) {
    struct Case {
        const char* what;
        autoplay::PlayedScene row;
        const char* fault;
    };
    const Case cases[] = {
        {"unknown route",
         {18, "18.SorbetStand", autoplay::makeSorbetStandPlayer, "sorbet", 99, SCOOP_BY_FLOW},
         "scene table: scene 18 (18.SorbetStand): the random child's route 'sorbet' is not a "
         "route\n"},
        {"taken index",
         {13, "13.SorbetStand", autoplay::makeSorbetStandPlayer, "main", 99, SCOOP_BY_FLOW},
         "scene table: scene 13 (13.SorbetStand): its index is taken\n"},
        {"no player",
         {18, "18.SorbetStand", nullptr, "main", 99, SCOOP_BY_FLOW},
         "scene table: scene 18 (18.SorbetStand): no player\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so one faulty row does not carry over into the next.
        std::vector<autoplay::PlayedScene> table(autoplay::playedScenes().begin(),
                                                 autoplay::playedScenes().end());
        table.push_back(c.row);
        const Listing listing = list(table, autoplay::allRoutes());
        EXPECT_EQ(listing.code, 1);
        // One bad row holds back the whole listing, including the lines of the 18 good rows.
        EXPECT_TRUE(listing.out.empty());
        EXPECT_EQ(listing.err, c.fault);
    }
}

}  // namespace
