#pragma once
// The builders of the game's scenes, one file each, and shared pieces that several scenes carry.
#include <string>

namespace rt {
class Runtime;
class GameObject;
}  // namespace rt
class SettingController;

namespace scenes {

void buildMainMenu(rt::Runtime& rt);       // Scene00MainMenu.cpp
void buildLoadingScreen(rt::Runtime& rt);  // Scene01Loading.cpp

// The privacy panel ("PrivacyPanel"), on its own canvas of sorting order `order`; shown at
// scene start or hidden until a privacy button opens it.
rt::GameObject& addPrivacyPanel(rt::Runtime& rt, int order, bool shownAtStart);  // PrivacyPanel.cpp
// The same note for a play scene's settings panel, hidden until its privacy button opens it,
// without the consent steps: it stays up until it is closed, and closing it only hides it (with
// "Clicked"), so the banner stays as the loading screen left it. The consent steps belong to
// the main menu's panel, which every run opens first.
rt::GameObject& addPrivacyNote(rt::Runtime& rt, int order);  // PrivacyPanel.cpp
// The pause-and-settings panel of a play scene: a settings button on the heads-up display
// ("SettingsButton", top left) and the panel ("SettingPanel") with its own privacy panel.
SettingController& addSettingsPanel(rt::Runtime& rt);  // SettingsPanel.cpp

}  // namespace scenes
