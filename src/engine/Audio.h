#pragma once
// The audio seam: the global listener and the backend that turns sources into sound.
#include <string>

#include "engine/AudioClip.h"

namespace rt {

class AudioSource;

// Where sound goes: a real mixer in the window, a recorder headless.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Length of a clip in seconds; 0 for an unknown clip (which then never ends by itself).
    virtual float clipLength(const AudioClip& clip) = 0;
    virtual void sourceStarted(const AudioSource& source) = 0;
    virtual void sourceStopped(const AudioSource& source) = 0;
    virtual void sourceVolumeChanged(const AudioSource& /*source*/) {}
    virtual void listenerChanged(bool /*paused*/, float /*volume*/) {}
};

// The global listener: pausing halts every source where it is; the volume scales them all.
class AudioListener {
public:
    explicit AudioListener(AudioBackend*& backend) : backend_(backend) {}
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool audible() const { return !paused_ && volume_ > 0; }

private:
    AudioBackend*& backend_;
    bool paused_ = false;
    float volume_ = 1;
};

}  // namespace rt
