/*
 * Handles the main menu's buttons and back key, passing sound, quit and link requests on to the
 * audio manager and the device. The settings and exit panels open through popOpen and close
 * together through ClosePanels; both keep the shared flag that update reads to choose between
 * closing and asking to exit. Play leaves through routeTo, so the loading screen delivers the
 * fruit scene.
 */
#include "shell/MainMenu.h"

#include "audio/AudioManager.h"
#include "engine/ProcessReset.h"
#include "engine/Ref.h"
#include "engine/Tweens.h"
#include "runtime/Runtime.h"
#include "services/Device.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "shell/StoreListing.h"

namespace {
// A new game process starts without what an earlier one left here.
const rt::ProcessReset kMainMenuReset{&MainMenu::ResetClassState};
}  // namespace

namespace {

AudioManager* registry() {
    return rt::need(AudioManager::instance, "AudioManager.instance");
}

void play(const char* sound) {
    if (auto* r = registry()) r->Play(sound);
}

}  // namespace

void MainMenu::start() {
    runtime().device().setScreenNeverSleeps(true);
    runtime().device().setMultiTouch(false);
}

void MainMenu::update() {
    if (!world().input().backKeyDown()) return;
    const auto* privacy = privecyPanel.get();
    if (privacy && privacy->activeInHierarchy()) return;
    if (isActivePanel)
        ClosePanels();
    else
        ExitPanelWorking();
}

// A panel without children still opens, only without the pop; a missing panel leaves nothing to
// show.
void MainMenu::popOpen(const rt::Handle<rt::GameObject>& panel, const char* what) {
    rt::GameObject* p = rt::need(panel, what);
    rt::GameObject* box = nullptr;
    if (p) {
        if (p->transform().childCount() > 0)
            box = &p->transform().child(0)->gameObject();
        else
            log().info(std::string("missing reference: ") + what + " first child");
    }
    // Flattened before the panel is activated, so the box is not seen at full height first; the
    // tween then grows y from 0 to 1 in half a second.
    if (box) box->transform().setLocalScale({1, 0, 0});
    // Set even when the panel is missing, so the next back key goes to ClosePanels.
    isActivePanel = true;
    if (p) p->setActive(true);
    if (box) rt::tween::scaleY(*box, 1, 0.5f).ease(rt::Ease::InOutBack);
}

void MainMenu::PlayBtnClicked() {
    play("Clicked");
    LoadScene();
}

void MainMenu::LoadScene() {
    shell::routeTo(runtime(), scene::FruitDelivery);
}

void MainMenu::SettingBtnClicked() {
    popOpen(settingPanel, "MainMenu.settingPanel");
}

void MainMenu::ExitPanelWorking() {
    popOpen(exitPanel, "MainMenu.exitPanel");
    play("Clicked");
}

// Hides both panels, since the flag does not tell which of them is open.
void MainMenu::ClosePanels() {
    isActivePanel = false;
    if (auto* p = rt::need(settingPanel, "MainMenu.settingPanel")) p->setActive(false);
    if (auto* p = rt::need(exitPanel, "MainMenu.exitPanel")) p->setActive(false);
}

void MainMenu::SoundMusicBtnClicked(int ind) {
    if (ind != 1 && ind != 2) return;
    AudioManager* r = registry();
    if (!r) return;
    if (ind == 2) {
        const bool mute = !r->isSoundMute;
        if (auto* btn = rt::need(soundBtn, "MainMenu.soundBtn")) btn->sprite = mute ? off : on;
        r->isSoundMute = mute;
        return;
    }
    // Read before the change: with music playing, the picture becomes `off` and BgController gets
    // false.
    const bool playing = r->musicPlaying();
    if (auto* btn = rt::need(musicBtn, "MainMenu.musicBtn")) btn->sprite = playing ? off : on;
    r->BgController(!playing);
}

// Draws both switches from the audio manager's present state and changes no sound.
void MainMenu::InitItems() {
    AudioManager* r = registry();
    if (!r) return;
    if (auto* btn = rt::need(musicBtn, "MainMenu.musicBtn"))
        btn->sprite = r->musicPlaying() ? on : off;
    if (auto* btn = rt::need(soundBtn, "MainMenu.soundBtn"))
        btn->sprite = r->isSoundMute ? off : on;
}

void MainMenu::ExitYesBtn() {
    runtime().device().quit();
}

void MainMenu::ExitNoBtn() {
    ClosePanels();
}

void MainMenu::RateBtnClicked() {
    play("Clicked");
    runtime().device().openUrl(shell::storeListing());
}

void MainMenu::PolicyBtnClicked() {
    play("Clicked");
    if (auto* p = rt::need(privecyPanel, "MainMenu.privecyPanel")) p->setActive(true);
}
