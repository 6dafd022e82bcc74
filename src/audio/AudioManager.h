#pragma once
// The process-wide registry of named sounds. Entry 0 is the background music. The first
// registry created in a process becomes `instance` and lives across scene loads; a later copy
// removes its own object at the end of the frame and creates no sources.
#include <string>
#include <vector>

#include "audio/Sound.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class AudioManager : public rt::Component {
public:
    std::vector<Sound> sounds;
    bool isSoundMute = false;
    bool isBgPlaying = false;  // kept here by the settings panel; the registry never reads it
    bool canVibrate = true;

    static rt::Handle<AudioManager> instance;

    // Starts the named sound from its beginning unless muted; an unknown name logs an error.
    void Play(const std::string& name);
    // Stops the named sound, muted or not; an unknown name logs an error.
    void Stop(const std::string& name);
    // Starts or stops entry 0, the music; mute is not consulted.
    void BgController(bool play);
    // Stops every entry but the music.
    void KillAllSounds();
    void Vibrate();

    // Whether entry 0 (the music) is playing right now.
    bool musicPlaying() const;
    static void ResetClassState() { instance.reset(); }

protected:
    void awake() override;

private:
    Sound* find(const std::string& name);
    rt::AudioSource* sourceOf(const Sound& s);
};
