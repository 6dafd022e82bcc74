#pragma once
// What every play scene carries around its stage: the main camera, the run-wide objects (so
// the scene also works when it is the first one opened), the pause-and-settings panel with its
// controller, and the settings button at the top right.
//
// Objects: "Main Camera", "HUD" (canvas), "Setting Btn", "Setting Controller",
// "Setting Panel" (inactive; "Close Btn", "Music Btn", "Sound Btn", "Rate Btn",
// "Privacy Btn", "Home Btn", "Selection Btn"), "Privacy Panel" (inactive; "Privacy Close Btn").
namespace rt {
class Runtime;
class GameObject;
}  // namespace rt

class SettingController;

namespace scenes {

struct PlayHud {
    rt::GameObject* hud;         // canvas on the UI layer for the scene's own buttons and icons
    rt::GameObject* settingBtn;  // hidden by stages while a panel transition runs
    SettingController* settings;
};

PlayHud addPlayHud(rt::Runtime& rt);

}  // namespace scenes
