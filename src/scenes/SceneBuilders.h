#pragma once
// Shared pieces that several scenes carry. The scenes' builders are named by the one table
// (shell/SceneTable.h).
#include <functional>
#include <string>

#include "engine/Math.h"
#include "shell/SceneTable.h"

namespace rt {
class Runtime;
class GameObject;
class Image;
}  // namespace rt
class SettingController;

namespace scenes {

// The builders the scene table names, one file each (builders/SceneNN<Name>.cpp).
#define SCOOP_DECLARE_BUILDER(index, Name, build, ...) void build(rt::Runtime& rt);
SCOOP_SCENES(SCOOP_DECLARE_BUILDER)
#undef SCOOP_DECLARE_BUILDER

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

// The music and sound switches of a settings box ("MusicButton", "SoundButton"): round
// buttons of `side` canvas units whose picture shows the state (on, off), each with its own
// sign on its face (a note, a speaker), so the two never look alike. Returns the two images
// whose sprites the panel's component sets.
struct SoundSwitches {
    rt::Image* music;
    rt::Image* sound;
};
SoundSwitches addSoundSwitches(rt::Runtime& rt, rt::GameObject& box, rt::Vec3 musicAt,
                               rt::Vec3 soundAt, float side, std::function<void()> onMusic,
                               std::function<void()> onSound);  // SettingsPanel.cpp

}  // namespace scenes
