#pragma once
// Every scene of the game by build index, with its name, made from the one table
// (SceneTable.h). Code and tests name scenes through these constants only.
#include <string>

#include "shell/SceneTable.h"

namespace scene {

// A row of a scene table as a constant of Index.
#define SCOOP_SCENE_INDEX(index, Name, ...) Name = index,
enum Index : int { SCOOP_SCENES(SCOOP_SCENE_INDEX) };

// How a scene is entered (the last column of its row).
enum class Entered {
    AtStart,    // the menu, where the game starts
    ByFlow,     // the game's own flow leads there
    FromFirst,  // the second scene of a kitchen flow, loaded from the first
    ByMenu,     // its own button on the menu
};
struct Entry {
    Entered how;
    const char* menuPicture = nullptr;  // ByMenu: the menu button's picture
    int endsIn = -1;                    // ByMenu: the scene its line ends in
};
#define SCOOP_AT_START          \
    scene::Entry {              \
        scene::Entered::AtStart \
    }
#define SCOOP_BY_FLOW          \
    scene::Entry {             \
        scene::Entered::ByFlow \
    }
#define SCOOP_FROM_FIRST          \
    scene::Entry {                \
        scene::Entered::FromFirst \
    }
#define SCOOP_BY_MENU(picture, end)                 \
    scene::Entry {                                  \
        scene::Entered::ByMenu, picture, scene::end \
    }

// One scene of the table: its index, its name ("2.Selection"), its route and how it is
// entered.
struct Row {
    int index;
    const char* name;
    const char* route;
    Entry entry;
};

// A row of a scene table as a Row.
#define SCOOP_SCENE_ROW(index, Name, build, player, route, seed, entry) \
    scene::Row{index, SCOOP_SCENE_NAME(index, Name), route, entry},
constexpr Row kRows[] = {SCOOP_SCENES(SCOOP_SCENE_ROW)};

constexpr int kCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

// The name of the menu's button into a scene entered by the menu ("MiniGameButton13").
inline std::string menuButtonName(int index) {
    return "MiniGameButton" + std::to_string(index);
}

// The scene's name ("2.Selection"); empty outside the list.
constexpr const char* name(int index) {
    for (const Row& row : kRows)
        if (row.index == index) return row.name;
    return "";
}

}  // namespace scene
