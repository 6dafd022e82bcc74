#pragma once
// What every stage scene carries around its stage: the fitted main camera, the run-wide
// objects (so the scene also works when it is the first one opened), the pause-and-settings
// panel with its settings button (scenes::addSettingsPanel), and a canvas for the scene's own
// buttons and icons ("StageHud", below the settings panel), and the scene's friend and idle
// nudge (SceneFriend.h).
#include <optional>

#include "scenes/friend/Friend.h"

namespace rt {
class Runtime;
class GameObject;
}  // namespace rt

class SettingController;

namespace scenes {

struct PlayHud {
    rt::GameObject* hud;         // canvas on the UI layer for the scene's own buttons and icons
    rt::GameObject* settingBtn;  // "SettingsButton": hidden by stages while a wipe runs
    SettingController* settings;
};

// `friendAt`: where the friend stands in this scene; none when the builder places it itself.
PlayHud addPlayHud(rt::Runtime& rt, const std::optional<kit::FriendDef>& friendAt);

}  // namespace scenes
