#pragma once
// The game's scenes, one row each. Adding a scene is a row here, its builder (a function
// `void build...(rt::Runtime&)` in namespace scenes, src/scenes/builders/SceneNN<Name>.cpp) and
// its autoplay player (a factory `std::unique_ptr<ScenePlayer> make...Player()` in namespace
// autoplay, app/autoplay/PlayerNN<Name>.cpp). Everything else is made from the rows: the scene
// names and constants (SceneIndex.h), the scene list (GameScenes.cpp), the players
// (app/autoplay/Players.cpp) and the random child's run in every scene, which ctest runs
// (`scoop-studio --list-monkey-runs`) and the route traces ctest compares (`--list-routes`).
//
// A row: ROW(build index, name, builder, player, route into the scene, random child's seed,
// how the scene is entered). The scene's name is "<index>.<name>" ("2.Selection"); the route is
// the autoplay line that leads into the scene before the random child plays on from the seed
// (app/autoplay/Routes.cpp). A scene is entered at the start (the menu), by the game's own flow,
// from the first scene of its kitchen flow, or by its own button on the menu:
// SCOOP_BY_MENU(the button's picture, the scene its line ends in). A scene entered by the
// menu also makes the menu's button (Scene00MainMenu.cpp), the menu player's press of it and
// its route: the scenes of its route's rows, then the scene it ends in.
// The two scenes of a kitchen flow share a builder and a player: the second resumes where the
// first left off.

// A scene's name from its row: "2.Selection".
#define SCOOP_SCENE_NAME(index, Name) #index "." #Name

#define SCOOP_SCENES(ROW)                                                                         \
    ROW(0, MainMenu, buildMainMenu, makeMainMenuPlayer, "main", 1, SCOOP_AT_START)                \
    ROW(1, Loading, buildLoadingScreen, makeLoadingPlayer, "main", 18, SCOOP_BY_FLOW)             \
    ROW(2, Selection, buildSelection, makeSelectionPlayer, "main", 8, SCOOP_BY_FLOW)              \
    ROW(3, FruitDelivery, buildFruitDelivery, makeFruitDeliveryPlayer, "main", 2, SCOOP_BY_FLOW)  \
    ROW(4, MilkDelivery, buildMilkDelivery, makeMilkDeliveryPlayer, "main", 3, SCOOP_BY_FLOW)     \
    ROW(5, Strawberry, buildStrawberryScene, makeStrawberryPlayer, "main", 4, SCOOP_BY_FLOW)      \
    ROW(6, Mango, buildMangoScene, makeMangoPlayer, "main", 5, SCOOP_BY_FLOW)                     \
    ROW(7, Grape, buildGrapeScene, makeGrapePlayer, "main", 6, SCOOP_BY_FLOW)                     \
    ROW(8, ChocolateCone, buildChocolateCone, makeChocolateConePlayer, "main", 9, SCOOP_BY_FLOW)  \
    ROW(9, Cone, buildConeScene, makeConePlayer, "cone", 12, SCOOP_BY_FLOW)                       \
    ROW(10, IceCreamCup, buildIceCreamCupScene, makeIceCreamCupPlayer, "cup", 13, SCOOP_BY_FLOW)  \
    ROW(11, IceCreamBox, buildIceCreamBoxScene, makeIceCreamBoxPlayer, "main", 10, SCOOP_BY_FLOW) \
    ROW(12, Finale, buildServeBoxScene, makeServeBoxPlayer, "main", 11, SCOOP_BY_FLOW)            \
    ROW(13, MemoryMatch, buildMemoryMatch, makeMemoryMatchPlayer, "memory", 7,                    \
        SCOOP_BY_MENU("ui/minigame_memory", Selection))                                           \
    ROW(14, Stove, buildStoveKitchen, makeStovePlayer, "stove", 14,                               \
        SCOOP_BY_MENU("ui/minigame_stove", MainMenu))                                             \
    ROW(15, Stove2, buildStoveKitchen, makeStovePlayer, "stove", 15, SCOOP_FROM_FIRST)            \
    ROW(16, Boiling, buildBoilingKitchen, makeBoilingPlayer, "boiling", 16,                       \
        SCOOP_BY_MENU("ui/minigame_boiling", MainMenu))                                           \
    ROW(17, Boiling2, buildBoilingKitchen, makeBoilingPlayer, "boiling", 17, SCOOP_FROM_FIRST)
