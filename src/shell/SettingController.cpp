/*
 * Runs a settings panel that pauses the game: opening it stops time and pauses and silences the
 * audio listener, and closing it undoes all three. The switches act on the registered
 * AudioManager, while `manager`, looked up in the scene at start, carries the flag that the music
 * switch flips. Home resumes time and sound itself before it routes away; Play leaves that to the
 * loading screen.
 */
#include "shell/SettingController.h"

#include "engine/ProcessReset.h"
#include "engine/Ref.h"
#include "runtime/Runtime.h"
#include "services/Device.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"
#include "shell/StoreListing.h"

namespace {
// A new game process starts without what an earlier one left here.
const rt::ProcessReset kSettingControllerReset{&SettingController::ResetClassState};
}  // namespace

void SettingController::start() {
    manager = world().findObjectOfType<AudioManager>();
    // The object found in the scene need not be the registered instance, so its flag is matched to
    // the music really playing; otherwise the first press of the music switch could go the wrong
    // way.
    if (auto* m = rt::need(manager, "SettingController.manager"))
        if (auto* registry = AudioManager::instance.get())
            m->isBgPlaying = registry->musicPlaying();
    runtime().device().setScreenNeverSleeps(true);
    runtime().device().setMultiTouch(false);
    InitItems();
}

void SettingController::update() {
    if (!world().input().backKeyDown()) return;
    const auto* privacy = privecyPanel.get();
    if (privacy && privacy->activeInHierarchy()) return;
    if (isActivePanel) ClosePanels();
}

void SettingController::play(const char* sound) {
    if (auto* registry = rt::need(AudioManager::instance, "AudioManager.instance"))
        registry->Play(sound);
}

// Judged by whether the panel is visible, not by isActivePanel or the time scale; a missing panel
// counts as not paused.
bool SettingController::paused() const {
    const auto* panel = settingPanel.get();
    return panel && panel->activeInHierarchy();
}

void SettingController::SettingBtnClicked() {
    play("Clicked");
    world().audioListener().setPaused(true);
    world().audioListener().setVolume(0);
    runtime().time().timeScale = 0;
    isActivePanel = true;
    if (auto* panel = rt::need(settingPanel, "SettingController.settingPanel"))
        panel->setActive(true);
}

void SettingController::ClosePanels() {
    if (auto* registry = rt::need(AudioManager::instance, "AudioManager.instance")) {
        // Stopped before the listener resumes, so that a click cut off by the pause does not sound
        // on; the new one starts once the volume is back at 1.
        registry->Stop("Clicked");
        world().audioListener().setPaused(false);
        world().audioListener().setVolume(1);
        registry->Play("Clicked");
    } else {
        // Sound must come back without an audio manager too, or the listener would stay paused and
        // silent.
        world().audioListener().setPaused(false);
        world().audioListener().setVolume(1);
    }
    runtime().time().timeScale = 1;
    isActivePanel = false;
    if (auto* panel = rt::need(settingPanel, "SettingController.settingPanel"))
        panel->setActive(false);
}

void SettingController::SoundMusicBtnClicked(int ind) {
    auto* registry = rt::need(AudioManager::instance, "AudioManager.instance");
    if (ind == 2 && registry) {
        const bool mute = !registry->isSoundMute;
        if (auto* btn = rt::need(soundBtn, "SettingController.soundBtn"))
            btn->sprite = mute ? off : on;
        registry->isSoundMute = mute;
    } else if (ind == 1 && registry) {
        if (auto* m = rt::need(manager, "SettingController.manager")) {
            // The switch goes by this flag, not by musicPlaying: true gives the `off` picture, a
            // false flag and BgController(false).
            const bool wasPlaying = m->isBgPlaying;
            m->isBgPlaying = !wasPlaying;
            if (auto* btn = rt::need(musicBtn, "SettingController.musicBtn"))
                btn->sprite = wasPlaying ? off : on;
            registry->BgController(!wasPlaying);
        }
    }
    // Reached for every `ind`, so a value other than 1 or 2 still asks for the click.
    play("Clicked");
}

void SettingController::InitItems() {
    auto* registry = rt::need(AudioManager::instance, "AudioManager.instance");
    if (!registry) return;
    if (auto* btn = rt::need(musicBtn, "SettingController.musicBtn"))
        btn->sprite = registry->musicPlaying() ? on : off;
    if (auto* btn = rt::need(soundBtn, "SettingController.soundBtn"))
        btn->sprite = registry->isSoundMute ? off : on;
}

void SettingController::PlayBtnClicked() {
    play("play");
    LoadScene();
}

void SettingController::LoadScene() {
    // A pause still in force is not lifted here; LoadingScene::start ends it.
    shell::routeTo(runtime(), scene::Selection);
}

void SettingController::resumeAudioAndTime() {
    runtime().time().timeScale = 1;
    world().audioListener().setPaused(false);
    world().audioListener().setVolume(1);
}

void SettingController::Home() {
    // Comes before the click, which would otherwise be requested while the listener is paused and
    // at volume 0.
    resumeAudioAndTime();
    play("Clicked");
    shell::routeTo(runtime(), scene::MainMenu);
}

void SettingController::ExitYesBtn() {
    runtime().device().quit();
}

void SettingController::ExitNoBtn() {
    play("Clicked");
    world().audioListener().setPaused(false);
    runtime().time().timeScale = 1;
    // Also restores the volume and clears isActivePanel, which the lines above leave alone.
    ClosePanels();
}

void SettingController::RateBtnClicked() {
    play("Clicked");
    runtime().device().openUrl(shell::storeListing());
}

void SettingController::PolicyBtnClicked() {
    play("Clicked");
    if (auto* panel = rt::need(privecyPanel, "SettingController.privecyPanel"))
        panel->setActive(true);
}
