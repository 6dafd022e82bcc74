/*
 * Plays one-shots on a pool of sources that grows on the effect source's object, and a loop on a
 * separate source. A source that is not set is reported through rt::need and the call does
 * nothing.
 */
#include "audio/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"

void SoundManager::PlayEffect(const rt::AudioClip& x) {
    rt::AudioSource* main = rt::need(effectSource, "SoundManager.effectSource");
    if (!main) return;
    // The first silent voice takes the clip; when every voice is sounding, one more is added.
    rt::AudioSource* voice = nullptr;
    for (rt::AudioSource* s : main->gameObject().getComponents<rt::AudioSource>())
        if (!s->isPlaying()) {
            voice = s;
            break;
        }
    if (!voice) {
        voice = &main->gameObject().addComponent<rt::AudioSource>();
        // Volume is copied only when a voice is added; later changes to the main source do not
        // reach it.
        voice->setVolume(main->volume());
    }
    voice->clip = x;
    voice->loop = false;
    voice->play();
}

void SoundManager::PlayLoop(const rt::AudioClip& x) {
    if (rt::AudioSource* s = rt::need(loopSource, "SoundManager.loopSource")) {
        // The source's loop flag is left alone, so repeating depends on its own setting.
        s->clip = x;
        s->play();
    }
}

void SoundManager::StopLoop() {
    if (rt::AudioSource* s = rt::need(loopSource, "SoundManager.loopSource")) {
        s->stop();
        s->clip = {};
    }
}
