#pragma once
// What every stage scene carries around its stage: the fitted main camera, the run-wide
// objects (so the scene also works when it is the first one opened), the pause-and-settings
// panel with its settings button (scenes::addSettingsPanel), and a canvas for the scene's own
// buttons and icons ("StageHud", below the settings panel), and the friend at the scene's own
// place (FriendPlaces.h).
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

PlayHud addPlayHud(rt::Runtime& rt);

}  // namespace scenes
