#pragma once
// The game's scenes, one row each. Adding a scene is a row here, its builder (a function
// `void build...(rt::Runtime&)` in namespace scenes, src/scenes/builders/SceneNN<Name>.cpp) and
// its autoplay player (a factory `std::unique_ptr<ScenePlayer> make...Player()` in namespace
// autoplay, app/autoplay/PlayerNN<Name>.cpp). Everything else is made from the rows: the scene
// names and constants (SceneIndex.h), the scene list (GameScenes.cpp), the players
// (app/autoplay/Players.cpp) and the random child's run in every scene, which ctest runs
// (`scoop-studio --list-monkey-runs`).
//
// A row: ROW(build index, name, builder, player, route into the scene, random child's seed).
// The scene's name is "<index>.<name>" ("2.Selection"); the route is the autoplay line that
// leads into the scene before the random child plays on from the seed (app/autoplay/Routes.cpp).
// The two scenes of a kitchen flow share a builder and a player: the second resumes where the
// first left off.

// A scene's name from its row: "2.Selection".
#define SCOOP_SCENE_NAME(index, Name) #index "." #Name

#define SCOOP_SCENES(ROW)                                                          \
    ROW(0, MainMenu, buildMainMenu, makeMainMenuPlayer, "main", 1)                 \
    ROW(1, Loading, buildLoadingScreen, makeLoadingPlayer, "main", 18)             \
    ROW(2, Selection, buildSelection, makeSelectionPlayer, "main", 8)              \
    ROW(3, FruitDelivery, buildFruitDelivery, makeFruitDeliveryPlayer, "main", 2)  \
    ROW(4, MilkDelivery, buildMilkDelivery, makeMilkDeliveryPlayer, "main", 3)     \
    ROW(5, Strawberry, buildStrawberryScene, makeStrawberryPlayer, "main", 4)      \
    ROW(6, Mango, buildMangoScene, makeMangoPlayer, "main", 5)                     \
    ROW(7, Grape, buildGrapeScene, makeGrapePlayer, "main", 6)                     \
    ROW(8, ChocolateCone, buildChocolateCone, makeChocolateConePlayer, "main", 9)  \
    ROW(9, Cone, buildConeScene, makeConePlayer, "cone", 12)                       \
    ROW(10, IceCreamCup, buildIceCreamCupScene, makeIceCreamCupPlayer, "cup", 13)  \
    ROW(11, IceCreamBox, buildIceCreamBoxScene, makeIceCreamBoxPlayer, "main", 10) \
    ROW(12, Finale, buildServeBoxScene, makeServeBoxPlayer, "main", 11)            \
    ROW(13, MemoryMatch, buildMemoryMatch, makeMemoryMatchPlayer, "memory", 7)     \
    ROW(14, Stove, buildStoveKitchen, makeStovePlayer, "stove", 14)                \
    ROW(15, Stove2, buildStoveKitchen, makeStovePlayer, "stove", 15)               \
    ROW(16, Boiling, buildBoilingKitchen, makeBoilingPlayer, "boiling", 16)        \
    ROW(17, Boiling2, buildBoilingKitchen, makeBoilingPlayer, "boiling", 17)
