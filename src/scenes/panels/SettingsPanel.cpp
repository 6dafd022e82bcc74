// The pause-and-settings panel that play scenes carry, with the button that opens it.
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "scenes/Kit.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneWorld.h"
#include "services/Translation.h"
#include "shell/SettingController.h"

namespace scenes {

// Builds the music and sound switches inside `box` and returns the picture of each button, so that
// the caller can swap its art later. Both start with the "on" art whatever the stored settings
// are; nothing here reads them. The positions are relative to `box`.
SoundSwitches addSoundSwitches(rt::Runtime& rt, rt::GameObject& box, rt::Vec3 musicAt,
                               rt::Vec3 soundAt, float side, std::function<void()> onMusic,
                               std::function<void()> onSound) {
    // Builds one switch and hands back the button's own picture, not the sign's: the art that
    // changes with the state is the button's, while the sign stays as it is. With a side of 180
    // the sign is 108 across and sits at (-7.2, 9).
    auto one = [&](const char* name, const char* sign, const char* signArt, rt::Vec3 at,
                   std::function<void()> onClick) {
        rt::GameObject& button = kit::button(rt, &box,
                                             {.name = name,
                                              .at = at,
                                              .art = "ui/switch_on",
                                              .size = {side, side},
                                              .onClick = std::move(onClick)});
        // The sign sits on the button's face, a little up and left of the state badge; a press
        // on the sign presses the switch.
        kit::prop(rt, &button,
                  {.name = sign,
                   .at = {-side * 0.04f, side * 0.05f, 0},
                   .art = signArt,
                   .size = {side * 0.6f, side * 0.6f}});
        return button.getComponent<rt::Image>();
    };
    // The two pictures fill SoundSwitches by position, so music must stay first. A braced list is
    // evaluated left to right, so the music button is also the first one created in the box.
    return {one("MusicButton", "MusicIcon", "ui/music", musicAt, std::move(onMusic)),
            one("SoundButton", "SoundIcon", "ui/sound", soundAt, std::move(onSound))};
}

// The controller is made before any button because the press handlers are bound to it. Its links
// to the panels and switch pictures are filled in at the end, once those exist.
SettingController& addSettingsPanel(rt::Runtime& rt) {
    auto& controller =
        worldOf(rt).createObject("SettingController").addComponent<SettingController>();
    controller.on = {"ui/switch_on"};
    controller.off = {"ui/switch_off"};

    // The opening button has a canvas of its own: the panel's canvas is switched off below, and a
    // button on it would vanish with it.
    auto& hud = kit::canvas(rt, "SettingsHud", 40);
    kit::button(rt, &hud,
                {.name = "SettingsButton",
                 .at = {-620, 410, 0},
                 .art = "ui/settings",
                 .size = {130, 130},
                 .onClick = kit::bind(controller, &SettingController::SettingBtnClicked)});

    auto& panel = kit::canvas(rt, "SettingPanel", 50);
    kit::dimmer(panel);
    rt::GameObject& box = kit::prop(
        rt, &panel,
        {.name = "SettingBox", .art = "ui/panel", .size = {1050, 720}, .takesPresses = true});
    kit::label(rt, &box,
               {.name = "SettingTitle",
                .at = {0, 270, 0},
                .text = N_("Paused"),
                .fontSize = 80,
                .color = kit::kPanelInk});
    // One handler serves both switches and tells them apart by its number: 1 for music, 2 for
    // sound. Together with the rate and privacy buttons they form one row at height 60, with
    // centres 220 apart from -330 to 330.
    const SoundSwitches switches = addSoundSwitches(
        rt, box, {-330, 60, 0}, {-110, 60, 0}, 180,
        kit::bind(controller, [](SettingController& c) { c.SoundMusicBtnClicked(1); }),
        kit::bind(controller, [](SettingController& c) { c.SoundMusicBtnClicked(2); }));
    // clang-format off
    const kit::ButtonDef buttons[] = {
        {.name = "RateButton", .at = {110, 60, 0}, .art = "ui/rate", .size = {180, 180},
         .onClick = kit::bind(controller, &SettingController::RateBtnClicked)},
        {.name = "PrivacyButton", .at = {330, 60, 0}, .art = "ui/privacy", .size = {180, 180},
         .onClick = kit::bind(controller, &SettingController::PolicyBtnClicked)},
        {.name = "HomeButton", .at = {-200, -200, 0}, .art = "ui/home", .size = {180, 180},
         .onClick = kit::bind(controller, &SettingController::Home)},
        {.name = "PlayButton", .at = {200, -200, 0}, .art = "ui/button_play", .size = {180, 180},
         .onClick = kit::bind(controller, &SettingController::ClosePanels)},
        {.name = "SettingCloseButton", .at = {480, 320, 0}, .art = "ui/close", .size = {130, 130},
         .onClick = kit::bind(controller, &SettingController::ClosePanels)},
    };
    // clang-format on
    for (const auto& def : buttons) kit::button(rt, &box, def);
    // Playing on leaves time and sound as they are, so the play button resumes the game first
    // (its first handler closes the panels): otherwise the loading screen would open frozen.
    box.transform()
        .find("PlayButton")
        ->gameObject()
        .getComponent<rt::Button>()
        ->onClick(kit::bind(controller, &SettingController::PlayBtnClicked));
    panel.setActive(false);

    auto& privacy = addPrivacyNote(rt, 60);

    // The handlers run on a press, so the controller can be given these links last, but they must
    // be set before it is returned.
    controller.settingPanel = &panel;
    controller.privecyPanel = &privacy;
    controller.musicBtn = switches.music;
    controller.soundBtn = switches.sound;
    return controller;
}

}  // namespace scenes
