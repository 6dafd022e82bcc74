// The pause-and-settings panel that play scenes carry, with the button that opens it.
#include "runtime/Runtime.h"
#include "runtime/Translation.h"
#include "scenes/Kit.h"
#include "scenes/SceneBuilders.h"
#include "shell/SettingController.h"

namespace scenes {

// Builds the two square switches inside `box`, the music one first, and returns the Image of each
// so that the caller can hand them to its controller. Both start with the "on" art whatever the
// stored setting is; showing the real state is left to the caller's component.
SoundSwitches addSoundSwitches(rt::Runtime& rt, rt::GameObject& box, rt::Vec3 musicAt,
                               rt::Vec3 soundAt, float side, std::function<void()> onMusic,
                               std::function<void()> onSound) {
    // Builds one switch. The sign scales with the side: at 180 it is 108 wide and sits 7.2 left of
    // and 9 above the centre.
    auto one = [&](const char* name, const char* sign, const char* signArt, rt::Vec3 at,
                   std::function<void()> onClick) {
        auto& button =
            kit::button(rt, box, name, "ui/switch_on", at, {side, side}, std::move(onClick));
        // The sign sits on the button's face, a little up and left of the state badge.
        kit::image(rt, button.gameObject(), sign, signArt, {-side * 0.04f, side * 0.05f, 0},
                   {side * 0.6f, side * 0.6f})
            .raycastTarget = false;  // a press on the sign presses the switch
        // This is the button's own Image, not the sign's, so changing its sprite changes the state
        // badge and leaves the sign alone.
        return button.gameObject().getComponent<rt::Image>();
    };
    return {one("MusicButton", "MusicIcon", "ui/music", musicAt, std::move(onMusic)),
            one("SoundButton", "SoundIcon", "ui/sound", soundAt, std::move(onSound))};
}

SettingController& addSettingsPanel(rt::Runtime& rt) {
    // The controller lives on an object of its own, outside the panel, so hiding the panel does
    // not deactivate it. It is created first because the button handlers below bind to it.
    auto& controller = rt.createObject("SettingController").addComponent<SettingController>();
    controller.on = {"ui/switch_on"};
    controller.off = {"ui/switch_off"};

    // The orders 40, 50 and 60 stack the opening button, the panel and the privacy note, each over
    // the one before.
    auto& hud = kit::canvas(rt, "SettingsHud", 40);
    kit::button(rt, hud, "SettingsButton", "ui/settings", {-650, 410, 0}, {130, 130},
                kit::on(controller, &SettingController::SettingBtnClicked));

    auto& panel = kit::canvas(rt, "SettingPanel", 50);
    kit::dimmer(panel);
    auto& box =
        kit::image(rt, panel, "SettingBox", "ui/panel", {0, 0, 0}, {1050, 720}).gameObject();
    kit::label(rt, box, "SettingTitle", N_("Paused"), {0, 270, 0}, 80);
    // The handlers differ only in the number they pass: 1 for music, 2 for sound.
    const SoundSwitches switches = addSoundSwitches(
        rt, box, {-330, 60, 0}, {-110, 60, 0}, 180,
        kit::on(controller, [](SettingController& c) { c.SoundMusicBtnClicked(1); }),
        kit::on(controller, [](SettingController& c) { c.SoundMusicBtnClicked(2); }));
    kit::button(rt, box, "RateButton", "ui/rate", {110, 60, 0}, {180, 180},
                kit::on(controller, &SettingController::RateBtnClicked));
    kit::button(rt, box, "PrivacyButton", "ui/privacy", {330, 60, 0}, {180, 180},
                kit::on(controller, &SettingController::PolicyBtnClicked));
    kit::button(rt, box, "HomeButton", "ui/home", {-200, -200, 0}, {180, 180},
                kit::on(controller, &SettingController::Home));
    // Playing on leaves time and sound as they are, so this button resumes the game first:
    // otherwise the loading screen would open frozen.
    auto& play = kit::button(rt, box, "PlayButton", "ui/button_play", {200, -200, 0}, {180, 180},
                             kit::on(controller, &SettingController::ClosePanels));
    // onClick adds a second handler behind ClosePanels, which was given when the button was made.
    // Swapping the two would break the order explained above.
    play.onClick(kit::on(controller, &SettingController::PlayBtnClicked));
    kit::button(rt, box, "SettingCloseButton", "ui/close", {480, 320, 0}, {130, 130},
                kit::on(controller, &SettingController::ClosePanels));
    panel.setActive(false);

    auto& privacy = addPrivacyNote(rt, 60);

    // The pointers can be set this late because the handlers bound above use the controller only
    // when a button is pressed.
    controller.settingPanel = &panel;
    controller.privecyPanel = &privacy;
    controller.musicBtn = switches.music;
    controller.soundBtn = switches.sound;
    return controller;
}

}  // namespace scenes
