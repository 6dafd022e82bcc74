/*
 * Plays the optional click, then routes; without an audio manager the transition still happens.
 */
#include "shell/RouteButton.h"

#include "audio/AudioManager.h"
#include "engine/Ref.h"
#include "shell/SceneFlow.h"

void RouteButton::Go() {
    if (clickSound)
        if (auto* r = rt::need(AudioManager::instance, "AudioManager.instance")) r->Play("Clicked");
    shell::routeTo(runtime(), buildIndex);
}
