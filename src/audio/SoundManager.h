#pragma once
// A two-channel player of effects: one-shots that may overlap on `effectSource`, and one loop
// at a time on `loopSource`. It plays the clips it is handed; the sound registry's mute does
// not apply.
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class SoundManager : public rt::Component {
public:
    rt::Handle<rt::AudioSource> effectSource;
    rt::Handle<rt::AudioSource> loopSource;

    // Plays `x` once, on top of whatever the effect channel is playing: a one-shot still
    // sounding keeps going, and the new one sounds on a voice of its own beside it (voices are
    // further sources on the effect source's object, reused once silent).
    void PlayEffect(const rt::AudioClip& x);
    // Loads `x` into the loop channel and starts it, replacing the loop that was playing.
    void PlayLoop(const rt::AudioClip& x);
    // Stops the loop channel and leaves it with no clip.
    void StopLoop();
};
