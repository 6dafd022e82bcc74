/*
 * Forwards a sound's name to the registry, looked up afresh on each call; a request made without
 * one is dropped, never queued.
 */
#include "audio/StageSound.h"

#include "audio/AudioManager.h"
#include "engine/Ref.h"

namespace stage_sound {

void play(const char* name) {
    if (auto* registry = rt::need(AudioManager::instance, "AudioManager.instance"))
        registry->Play(name);
}

void stop(const char* name) {
    if (auto* registry = rt::need(AudioManager::instance, "AudioManager.instance"))
        registry->Stop(name);
}

}  // namespace stage_sound
