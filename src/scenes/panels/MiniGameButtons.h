#pragma once
// The menu's mini-game buttons, made from the scene table: every scene entered by the menu
// (SCOOP_BY_MENU in shell/SceneTable.h) whose scene is registered gets a button with the
// row's picture, named scene::menuButtonName(index), which routes into the scene through the
// loading screen. The buttons stand in a row below the menu's middle, in the table's order.
#include <span>

#include "shell/SceneIndex.h"

namespace rt {
class Runtime;
class GameObject;
}  // namespace rt

namespace scenes::kit {

void addMiniGameButtons(rt::Runtime& rt, rt::GameObject& canvas,
                        std::span<const scene::Row> rows = scene::kRows);

}  // namespace scenes::kit
