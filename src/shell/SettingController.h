#pragma once
// The pause-and-settings panel of the play scenes. Opening it freezes the game (time scale 0,
// the audio listener paused and silent); closing resumes. Whether `settingPanel` is active is
// the paused state that draggable objects read.
#include "audio/AudioManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Sprite.h"

class SettingController : public rt::Component {
public:
    rt::Handle<rt::GameObject> settingPanel;
    rt::Handle<rt::GameObject> privecyPanel;
    rt::Handle<rt::Image> musicBtn;
    rt::Handle<rt::Image> soundBtn;
    rt::Sprite on;
    rt::Sprite off;

    // True while a settings panel is open; shared by every panel and kept across scene loads.
    inline static bool isActivePanel = false;

    void SettingBtnClicked();
    void ClosePanels();
    void SoundMusicBtnClicked(int ind);
    void InitItems();
    void PlayBtnClicked();
    void LoadScene();
    void Home();
    void ExitYesBtn();
    void ExitNoBtn();
    void RateBtnClicked();
    void PolicyBtnClicked();

    // Whether the panel of this scene is open (the game is paused).
    bool paused() const;
    static void ResetClassState() { isActivePanel = false; }

protected:
    void start() override;
    void update() override;

private:
    void play(const char* sound);
    void resumeAudioAndTime();
    rt::Handle<AudioManager> manager;
};
