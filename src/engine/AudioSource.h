#pragma once
// Plays one clip: from the start on play(), until stop() or the clip's end (looping clips go
// on until stopped). Playback time runs in real time and stands still while the global
// listener is paused.
#include "engine/AudioClip.h"
#include "engine/Copyable.h"

namespace rt {

// Where a clip is: a copy is silent until it plays.
struct AudioSourcePlay {
    bool playing_ = false;
    float position_ = 0;
};

class AudioSource : public Copyable<AudioSource>, private FreshOnCopy<AudioSourcePlay> {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void setVolume(float volume);

    // Starts the clip from its beginning, also when it is already playing; an audible start
    // is traced ("sound <clip>"), and so is a stop of a playing clip ("stop sound <clip>").
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip.
    float time() const { return position_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    friend class Runtime;
    void advance(float realSeconds);
    void end();  // stops without a trace line: the clip has played out

    float volume_ = 1;
};

}  // namespace rt
