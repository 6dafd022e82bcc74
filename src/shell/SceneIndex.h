#pragma once
// Every scene of the game by build index, with its name, made from the one table
// (SceneTable.h). Code and tests name scenes through these constants only.
#include "shell/SceneTable.h"

namespace scene {

// A row of a scene table as a constant of Index.
#define SCOOP_SCENE_INDEX(index, Name, ...) Name = index,
enum Index : int { SCOOP_SCENES(SCOOP_SCENE_INDEX) };

// One scene of the table: its index and its name ("2.Selection").
struct Row {
    int index;
    const char* name;
};

// A row of a scene table as a Row.
#define SCOOP_SCENE_ROW(index, Name, ...) {index, SCOOP_SCENE_NAME(index, Name)},
constexpr Row kRows[] = {SCOOP_SCENES(SCOOP_SCENE_ROW)};

constexpr int kCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

// The scene's name ("2.Selection"); empty outside the list.
constexpr const char* name(int index) {
    for (const Row& row : kRows)
        if (row.index == index) return row.name;
    return "";
}

}  // namespace scene
