/*
 * Assembles what a play scene shares with the others: persistent objects, camera, HUD canvas,
 * settings button and two hidden panels. One SettingController ties them together: the buttons
 * call into it, and the panel builders store in it the panels, switch images and sprites it works
 * with. It must therefore exist before any of them is built. The canvas orders stack the HUD at 0,
 * the settings panel at 20 and the privacy panel at 30.
 */
#include "scenes/PlayHud.h"

#include "runtime/Camera.h"
#include "scenes/PersistentObjects.h"
#include "scenes/StageKit.h"
#include "shell/SettingController.h"

namespace scenes {
namespace {

constexpr rt::Vec2 kSmallButton{120, 120};

void addPrivacyPanel(rt::Runtime& rt, SettingController& settings) {
    rt::GameObject& panel = stage_kit::object(rt, "Privacy Panel");
    stage_kit::canvas(panel, "UI", 30);
    stage_kit::image(panel, "ui/panel", {900, 700}, true);
    stage_kit::label(rt, "Privacy Title", &panel, {0, 260, 0}, "Privacy", 56, {800, 90});
    stage_kit::label(rt, "Privacy Text", &panel, {0, 40, 0},
                     "This game keeps nothing about you. It stores two settings on this device and "
                     "shows ads from our ad partner.",
                     34, {780, 300});
    // The click handler keeps a handle rather than a reference, so a click after the panel is gone
    // does nothing.
    rt::Handle<rt::GameObject> self(&panel);
    stage_kit::button(rt, "Privacy Close Btn", &panel, {0, -250, 0}, "ui/button-green", "OK",
                      {240, 100}, [self] {
                          if (rt::GameObject* p = self.get()) p->setActive(false);
                      });
    // Hidden only once its contents are in place; the controller is given the panel itself, so it
    // can reach it while it is inactive.
    panel.setActive(false);
    settings.privecyPanel = &panel;
}

void addSettingPanel(rt::Runtime& rt, SettingController& settings) {
    rt::GameObject& panel = stage_kit::object(rt, "Setting Panel");
    stage_kit::canvas(panel, "UI", 20);
    // Takes presses, so nothing behind the open panel can be dragged or clicked.
    stage_kit::image(panel, "ui/panel", {820, 660}, true);
    stage_kit::label(rt, "Setting Title", &panel, {0, 250, 0}, "Paused", 60, {700, 90});
    // With a half size of 50 and its centre at (360, 280), the button reaches x 410 and y 330,
    // exactly the top right corner of the 820 x 660 panel.
    stage_kit::button(rt, "Close Btn", &panel, {360, 280, 0}, "ui/button-close", "", {100, 100},
                      stage_kit::bind(settings, &SettingController::ClosePanels));
    // Both switches call the same controller method, and the argument tells them apart: 1 for
    // music, 2 for sound. Keep each number with its button.
    rt::GameObject& music =
        stage_kit::button(rt, "Music Btn", &panel, {-160, 110, 0}, "ui/switch-on", "", {200, 110},
                          [h = rt::Handle<SettingController>(&settings)] {
                              if (auto* s = h.get()) s->SoundMusicBtnClicked(1);
                          });
    stage_kit::label(rt, "Music Label", &panel, {-160, 20, 0}, "Music", 36, {220, 60});
    rt::GameObject& sound =
        stage_kit::button(rt, "Sound Btn", &panel, {160, 110, 0}, "ui/switch-on", "", {200, 110},
                          [h = rt::Handle<SettingController>(&settings)] {
                              if (auto* s = h.get()) s->SoundMusicBtnClicked(2);
                          });
    stage_kit::label(rt, "Sound Label", &panel, {160, 20, 0}, "Sound", 36, {220, 60});
    stage_kit::button(rt, "Rate Btn", &panel, {-250, -110, 0}, "ui/button-rate", "Rate", {200, 100},
                      stage_kit::bind(settings, &SettingController::RateBtnClicked));
    stage_kit::button(rt, "Privacy Btn", &panel, {0, -110, 0}, "ui/button-blue", "Privacy",
                      {220, 100}, stage_kit::bind(settings, &SettingController::PolicyBtnClicked));
    stage_kit::button(rt, "Home Btn", &panel, {-150, -240, 0}, "ui/button-home", "Home", {220, 100},
                      stage_kit::bind(settings, &SettingController::Home));
    stage_kit::button(rt, "Selection Btn", &panel, {150, -240, 0}, "ui/button-play", "Desserts",
                      {240, 100}, stage_kit::bind(settings, &SettingController::PlayBtnClicked));
    settings.settingPanel = &panel;
    // The controller gets the Image on each switch's own object together with both sprites. The
    // switches are built with the on picture, whatever the stored setting is.
    settings.musicBtn = music.getComponent<rt::Image>();
    settings.soundBtn = sound.getComponent<rt::Image>();
    settings.on = {"ui/switch-on"};
    settings.off = {"ui/switch-off"};
    panel.setActive(false);
}

}  // namespace

PlayHud addPlayHud(rt::Runtime& rt) {
    addPersistentObjects(rt);
    stage_kit::object(rt, "Main Camera").addComponent<rt::Camera>();
    rt::GameObject& hud = stage_kit::object(rt, "HUD");
    stage_kit::canvas(hud, "UI", 0);
    // The controller has an object of its own, so hiding a panel does not deactivate it.
    auto& settings = stage_kit::object(rt, "Setting Controller").addComponent<SettingController>();
    // At (670, 420) with a half size of 60, the button ends at x 730 and y 480, 20 units inside
    // the edges of a 1500 x 1000 screen.
    rt::GameObject& settingBtn = stage_kit::button(
        rt, "Setting Btn", &hud, {670, 420, 0}, "ui/button-settings", "", kSmallButton,
        stage_kit::bind(settings, &SettingController::SettingBtnClicked));
    addSettingPanel(rt, settings);
    addPrivacyPanel(rt, settings);
    return {&hud, &settingBtn, &settings};
}

}  // namespace scenes
