#pragma once
// The main menu of scene 0: Play starts the dessert line through the loading screen; a settings
// panel carries the music and sound switches; the back key opens an exit confirmation (and
// closes whichever panel is open), except while the privacy panel is shown.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

class MainMenu : public rt::Component {
public:
    rt::Handle<rt::GameObject> exitPanel;     // its first child is the box that pops open
    rt::Handle<rt::GameObject> settingPanel;  // its first child is the box that pops open
    rt::Handle<rt::GameObject> privecyPanel;
    rt::Handle<rt::Image> musicBtn;
    rt::Handle<rt::Image> soundBtn;
    rt::Sprite on;
    rt::Sprite off;

    // True while the menu's exit or settings panel is open; shared by every main menu and kept
    // across scene loads (separate from the settings panel's flag of the same name).
    inline static bool isActivePanel = false;

    void PlayBtnClicked();
    void LoadScene();
    void SettingBtnClicked();
    // 1: the music switch, 2: the sound switch; other values do nothing. No click sound.
    void SoundMusicBtnClicked(int ind);
    void InitItems();
    void ClosePanels();
    void ExitPanelWorking();
    void ExitYesBtn();
    void ExitNoBtn();
    void RateBtnClicked();
    void PolicyBtnClicked();

    static void ResetClassState() { isActivePanel = false; }

protected:
    void start() override;
    void update() override;

private:
    void popOpen(const rt::Handle<rt::GameObject>& panel, const char* what);
};
