// The pause-and-settings panel that play scenes carry, with the button that opens it.
#include "runtime/Runtime.h"
#include "runtime/Translation.h"
#include "scenes/Kit.h"
#include "scenes/SceneBuilders.h"
#include "shell/SettingController.h"

namespace scenes {

SettingController& addSettingsPanel(rt::Runtime& rt) {
    auto& controller = rt.createObject("SettingController").addComponent<SettingController>();
    controller.on = {"ui/switch_on"};
    controller.off = {"ui/switch_off"};

    auto& hud = kit::canvas(rt, "SettingsHud", 40);
    kit::button(rt, hud, "SettingsButton", "ui/settings", {-650, 410, 0}, {130, 130},
                kit::on(controller, &SettingController::SettingBtnClicked));

    auto& panel = kit::canvas(rt, "SettingPanel", 50);
    kit::dimmer(panel);
    auto& box =
        kit::image(rt, panel, "SettingBox", "ui/panel", {0, 0, 0}, {1050, 720}).gameObject();
    kit::label(rt, box, "SettingTitle", N_("Paused"), {0, 270, 0}, 80);
    kit::image(rt, box, "MusicIcon", "ui/music", {-330, 180, 0}, {100, 100});
    kit::image(rt, box, "SoundIcon", "ui/sound", {-110, 180, 0}, {100, 100});
    auto& music =
        kit::button(rt, box, "MusicButton", "ui/switch_on", {-330, 40, 0}, {160, 160},
                    kit::on(controller, [](SettingController& c) { c.SoundMusicBtnClicked(1); }));
    auto& sound =
        kit::button(rt, box, "SoundButton", "ui/switch_on", {-110, 40, 0}, {160, 160},
                    kit::on(controller, [](SettingController& c) { c.SoundMusicBtnClicked(2); }));
    kit::button(rt, box, "RateButton", "ui/rate", {110, 40, 0}, {160, 160},
                kit::on(controller, &SettingController::RateBtnClicked));
    kit::button(rt, box, "PrivacyButton", "ui/privacy", {330, 40, 0}, {160, 160},
                kit::on(controller, &SettingController::PolicyBtnClicked));
    kit::button(rt, box, "HomeButton", "ui/home", {-200, -200, 0}, {180, 180},
                kit::on(controller, &SettingController::Home));
    // Playing on leaves time and sound as they are, so this button resumes the game first:
    // otherwise the loading screen would open frozen.
    auto& play = kit::button(rt, box, "PlayButton", "ui/button_play", {200, -200, 0}, {180, 180},
                             kit::on(controller, &SettingController::ClosePanels));
    play.onClick(kit::on(controller, &SettingController::PlayBtnClicked));
    kit::button(rt, box, "SettingCloseButton", "ui/close", {480, 320, 0}, {130, 130},
                kit::on(controller, &SettingController::ClosePanels));
    panel.setActive(false);

    auto& privacy = addPrivacyNote(rt, 60);

    controller.settingPanel = &panel;
    controller.privecyPanel = &privacy;
    controller.musicBtn = music.gameObject().getComponent<rt::Image>();
    controller.soundBtn = sound.gameObject().getComponent<rt::Image>();
    return controller;
}

}  // namespace scenes
