#pragma once
// Headless audio: no device, every start and stop recorded with the game time.
#include <map>
#include <string>
#include <vector>

#include "runtime/Audio.h"

namespace rt {

class RecordingAudio : public AudioBackend {
public:
    struct Event {
        double time;  // unscaled seconds since start
        std::string clip;
        bool started;  // false: stopped
        bool audible;  // listener neither paused nor silent at that moment
    };

    // Clips are 0.5 s long unless set here; looping sources play until stopped.
    void setClipLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
    float clipLength(const AudioClip& clip) override;
    void sourceStarted(const AudioSource& source) override;
    void sourceStopped(const AudioSource& source) override;

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }
    // How many audible starts of a clip were recorded.
    int audibleStarts(const std::string& clip) const;

private:
    std::map<std::string, float> lengths_;
    std::vector<Event> events_;
};

}  // namespace rt
