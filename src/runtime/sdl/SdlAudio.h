#pragma once
// Sound through SDL2_mixer. Every audio source of the runtime plays on a mixer channel of its
// own, so sources never cut each other off: play starts (or restarts) the source's clip on its
// channel, looping or once; stop halts it; the source's volume times the listener's volume is
// the channel's volume; pausing the listener pauses every channel where it is. The clips are
// synthesised at start-up (SoundSynth.h); a name without a sound of its own plays a pop.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Audio.h"
#include "runtime/Handle.h"
#include "runtime/Log.h"

namespace rt::sdl {

class SdlAudio : public AudioBackend {
public:
    // Opens the default audio device; when there is none, ok() is false and nothing sounds
    // (clip lengths are still known, so the game runs the same).
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool ok() const { return open_; }

    float clipLength(const AudioClip& clip) override;
    void sourceStarted(const AudioSource& source) override;
    void sourceStopped(const AudioSource& source) override;
    void sourceVolumeChanged(const AudioSource& source) override;
    void listenerChanged(bool paused, float volume) override;

    // The mixer channel a source plays on, -1 when it has none yet.
    int channelOf(const AudioSource& source) const;
    // The channel volume (0..MIX_MAX_VOLUME) a source has now.
    int mixVolume(const AudioSource& source) const;
    int sampleRate() const { return rate_; }

private:
    struct Clip {
        std::vector<Uint8> bytes;  // in the device's format, owned here (the chunk borrows it)
        Mix_Chunk* chunk = nullptr;
        float seconds = 0;
    };
    Clip* clip(const std::string& name);
    Clip makeClip(const std::string& name);
    int channelFor(const AudioSource& source);
    void applyVolume(const AudioSource& source, int channel) const;

    Log& log_;
    bool open_ = false;
    int rate_ = 44100;
    Uint16 format_ = AUDIO_S16SYS;
    int channels_ = 2;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    struct Voice {
        Handle<const AudioSource> source;
        int channel;
    };
    std::map<std::uint64_t, Voice> voices_;  // by the source's serial
    std::vector<bool> channelTaken_;
    bool paused_ = false;
    float listenerVolume_ = 1;
};

}  // namespace rt::sdl
