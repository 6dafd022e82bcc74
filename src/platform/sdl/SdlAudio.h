#pragma once
// Sound through SDL2_mixer. Every audio source of the runtime plays on a mixer channel of its
// own, so sources never cut each other off: play starts (or restarts) the source's clip on its
// channel, looping or once; stop halts it; the source's volume times the listener's volume is
// the channel's volume; pausing the listener pauses every channel where it is. The clips are
// synthesised on the sound bank's worker (SoundSynth.h); a name without a sound of its own
// plays a pop.
//
// A bite, a pop or a click set off again within 1.5 s plays as one of its variants, a little
// lower or higher than the last (made when first wanted; until then the sound itself plays).
// The device is opened mono: every sound is mono, and SDL spreads it over the speakers.
//
// Only the sounds the scene shown may play are made and kept (SceneSoundLog.h): when the
// scene changes, its sounds and those of the scenes that follow it are asked for, and the
// others let go once they are silent. A scene not seen before, or no scene shown yet, wants
// every sound.
#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SplitMix.h"
#include "platform/sdl/SceneSoundLog.h"
#include "platform/sdl/SoundBank.h"

namespace rt::sdl {

class SdlAudio : public AudioBackend {
public:
    // Opens the default audio device; when there is none, ok() is false and nothing sounds
    // (clip lengths are still known, so the game runs the same). What each scene played, and
    // the sounds made, are kept in `cacheFolder` (none: learnt and made for this run only).
    explicit SdlAudio(Log& log, const std::filesystem::path& cacheFolder = {});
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
    int sampleRate() const { return format_.rate; }

    // On each scene load: the next pump() asks for the sounds of that scene (when it is not the
    // one shown already) and lets go of those it will not play. Only the last of several loads
    // before a pump() counts.
    void sceneLoaded(int scene) { loadedScene_ = scene; }
    // Every frame: the loaded scene's sounds (sceneLoaded), then the sounds finished since the
    // last call, and the sources that were waiting for them start.
    void pump();
    // Waits until every sound asked for is made, then pump()s (tests). With no scene shown
    // yet, every sound is asked for first.
    void waitForSounds();
    // Whether the sound of this clip name is made and ready to play.
    bool ready(const std::string& clipName) const { return clips_.count(clipName) > 0; }
    // The bytes of the sounds made and kept now.
    std::size_t keptBytes() const;

private:
    struct Clip {
        std::vector<Uint8> bytes;  // in the device's format, owned here (the chunk borrows it)
        Mix_Chunk* chunk = nullptr;
    };
    Clip* readyClip(const std::string& name);
    void showLoadedScene();
    void applyPlan(const std::optional<std::vector<std::string>>& plan);
    bool sounding(const Clip& clip) const;
    bool waitedFor(const std::string& name) const;
    void startNow(const AudioSource& source, Clip& clip);
    void dropWaiting(const AudioSource& source);
    int channelFor(const AudioSource& source);
    void applyVolume(const AudioSource& source, int channel) const;

    Log& log_;
    bool open_ = false;
    bool subsystem_ = false;  // SDL's audio subsystem started here
    DeviceFormat format_;
    std::unique_ptr<SoundBank> bank_;
    SceneSoundLog scenes_;
    bool planned_ = false;            // a scene's sounds (or every sound) have been asked for
    std::optional<int> loadedScene_;  // loaded since the last pump()
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::vector<Handle<const AudioSource>> waiting_;  // started before their sound was made
    struct Voice {
        Handle<const AudioSource> source;
        int channel;
    };
    std::map<std::uint64_t, Voice> voices_;  // by the source's serial
    std::vector<bool> channelTaken_;
    bool paused_ = false;
    float listenerVolume_ = 1;
    // A short sound started again within a moment plays as one of its variants (SoundSynth.h),
    // drawn from a source seeded by the game's seed: the same run hears the same sounds.
    struct LastStart {
        double at = -1e9;  // real seconds of the game
        int variant = 0;
    };
    std::map<std::string, LastStart, std::less<>> lastStarts_;
    SplitMix variety_{0};
    bool varietySeeded_ = false;
    std::string clipToPlay(const AudioSource& source);
};

}  // namespace rt::sdl
