// Scene 0: the main menu, with the objects that live for the whole run.
#include "engine/Button.h"
#include "engine/World.h"
#include "scenes/Kit.h"
#include "scenes/PersistentObjects.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SceneWorld.h"
#include "scenes/friend/Friend.h"
#include "scenes/panels/MiniGameButtons.h"
#include "scenes/panels/StickerBook.h"
#include "services/Translation.h"
#include "shell/MainMenu.h"
#include "shell/RouteButton.h"
#include "shell/SceneIndex.h"

namespace scenes {
namespace {

// Makes a dimmed canvas with one box on it and returns the canvas. Callers fetch the box as child
// 0, so nothing may be added to the panel ahead of it. The panel is returned active; the caller
// fills the box and then hides it.
rt::GameObject& addPanel(rt::Runtime& rt, const char* name, const char* boxName, rt::Vec2 size) {
    auto& panel = kit::canvas(rt, name, 10);
    kit::dimmer(panel);
    // The first child pops open; it takes the presses that miss its buttons.
    kit::prop(rt, &panel, {.name = boxName, .art = "ui/panel", .size = size, .takesPresses = true});
    return panel;
}

// The menu itself: the title, play, settings, the mini-games, the sticker book and the friend.
void addMenuScreen(rt::Runtime& rt, MainMenu& menu) {
    auto& screen = kit::canvas(rt, "MenuCanvas", 0);
    kit::label(rt, &screen,
               {.name = "Title",
                .at = {0, 300, 0},
                .text = "Scoop Studio",
                .fontSize = 120,
                .size = {1100, 180},
                .color = kit::kPanelInk});
    kit::button(rt, &screen,
                {.name = "PlayButton",
                 .at = {0, -40, 0},
                 .art = "ui/button_play",
                 .size = {320, 320},
                 .onClick = kit::bind(menu, &MainMenu::PlayBtnClicked)});
    rt::GameObject& settings =
        kit::button(rt, &screen,
                    {.name = "SettingsButton",
                     .at = {-610, 90, 0},
                     .art = "ui/settings",
                     .size = {150, 150},
                     .onClick = kit::bind(menu, &MainMenu::SettingBtnClicked)});
    settings.getComponent<rt::Button>()->onClick(kit::bind(menu, &MainMenu::InitItems));
    kit::addMiniGameButtons(rt, screen);
    addStickerBook(rt, screen);
    // The friend on the hill with a cone: the game is about making desserts.
    kit::friendChar(rt, {.at = {-530, -470, 0}, .scale = 0.9f, .holding = "desserts/dessert_cone"});
}

// The settings panel: the music and sound switches, rate, privacy and close; hidden.
rt::GameObject& addSettingPanel(rt::Runtime& rt, MainMenu& menu) {
    // Tall enough to cover the menu's title whole: its edge never cuts the title as it pops.
    auto& settingPanel = addPanel(rt, "SettingPanel", "SettingBox", {1000, 800});
    auto& settingBox = settingPanel.transform().child(0)->gameObject();
    kit::label(rt, &settingBox,
               {.name = "SettingTitle",
                .at = {0, 270, 0},
                .text = N_("Settings"),
                .fontSize = 80,
                .color = kit::kPanelInk});
    // Two rows fill the board: the music and sound switches, then rate and privacy.
    const SoundSwitches switches =
        addSoundSwitches(rt, settingBox, {-150, 85, 0}, {150, 85, 0}, 200,
                         kit::bind(menu, [](MainMenu& m) { m.SoundMusicBtnClicked(1); }),
                         kit::bind(menu, [](MainMenu& m) { m.SoundMusicBtnClicked(2); }));
    // clang-format off
    const kit::ButtonDef settingButtons[] = {
        {.name = "RateButton", .at = {-150, -185, 0}, .art = "ui/rate", .size = {200, 200},
         .onClick = kit::bind(menu, &MainMenu::RateBtnClicked)},
        {.name = "PrivacyButton", .at = {150, -185, 0}, .art = "ui/privacy", .size = {200, 200},
         .onClick = kit::bind(menu, &MainMenu::PolicyBtnClicked)},
        {.name = "SettingCloseButton", .at = {470, 370, 0}, .art = "ui/close", .size = {130, 130},
         .onClick = kit::bind(menu, &MainMenu::ClosePanels)},
    };
    // clang-format on
    for (const auto& def : settingButtons) kit::button(rt, &settingBox, def);
    settingPanel.setActive(false);
    menu.musicBtn = switches.music;
    menu.soundBtn = switches.sound;
    return settingPanel;
}

// The exit question; hidden.
rt::GameObject& addExitPanel(rt::Runtime& rt, MainMenu& menu) {
    auto& exitPanel = addPanel(rt, "ExitPanel", "ExitBox", {780, 500});
    auto& exitBox = exitPanel.transform().child(0)->gameObject();
    kit::label(rt, &exitBox,
               {.name = "ExitQuestion",
                .at = {0, 120, 0},
                .text = N_("Leave the game?"),
                .fontSize = 72,
                .color = kit::kPanelInk});
    // clang-format off
    const kit::ButtonDef exitButtons[] = {
        {.name = "ExitYesButton", .at = {-170, -90, 0}, .art = "ui/yes", .size = {180, 180},
         .onClick = kit::bind(menu, &MainMenu::ExitYesBtn)},
        {.name = "ExitNoButton", .at = {170, -90, 0}, .art = "ui/no", .size = {180, 180},
         .onClick = kit::bind(menu, &MainMenu::ExitNoBtn)},
    };
    // clang-format on
    for (const auto& def : exitButtons) kit::button(rt, &exitBox, def);
    exitPanel.setActive(false);
    return exitPanel;
}

}  // namespace

void buildMainMenu(rt::Runtime& rt) {
    addPersistentObjects(rt);
    kit::mainCamera(rt);
    kit::background(rt, "bg/menu");
    auto& menu = worldOf(rt).createObject("MainMenu").addComponent<MainMenu>();
    menu.on = {"ui/switch_on"};
    menu.off = {"ui/switch_off"};
    addMenuScreen(rt, menu);
    menu.settingPanel = &addSettingPanel(rt, menu);
    menu.exitPanel = &addExitPanel(rt, menu);
    menu.privecyPanel = &addPrivacyPanel(rt, 20, true);
}

}  // namespace scenes
