#pragma once
// Headless audio: no device, the starts and stops recorded with the game time.
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"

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

    // The newest starts and stops, oldest first: at least the last `limit` (BoundedRecord.h).
    const std::vector<Event>& events() const { return events_; }
    void setRecordLimit(std::size_t limit) { limit_ = limit; }
    void clear() { events_.clear(); }
    // How many audible starts of a clip were recorded.
    int audibleStarts(const std::string& clip) const;

private:
    std::map<std::string, float> lengths_;
    std::vector<Event> events_;
    std::size_t limit_ = 16384;
};

}  // namespace rt
