/*
 * Logs source starts and stops, stamping each with the unscaled time and the listener's audibility
 * at that moment, so muting later does not change what audibleStarts() counts.
 */
#include "platform/headless/RecordingAudio.h"

#include "engine/AudioSource.h"
#include "engine/BoundedRecord.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace rt {

float RecordingAudio::clipLength(const AudioClip& clip) {
    // A lookup with find() adds no entry for an unknown clip.
    auto it = lengths_.find(clip.name);
    return it == lengths_.end() ? 0.5f : it->second;
}

void RecordingAudio::sourceStarted(const AudioSource& source) {
    const World& world = World::get();
    appendBounded(
        events_,
        {world.time().unscaledTime, source.clip.name, true, world.audioListener().audible()},
        limit_);
}

void RecordingAudio::sourceStopped(const AudioSource& source) {
    const World& world = World::get();
    appendBounded(
        events_,
        {world.time().unscaledTime, source.clip.name, false, world.audioListener().audible()},
        limit_);
}

// Counts only events still held: clear() and the record limit both lower the result.
int RecordingAudio::audibleStarts(const std::string& clip) const {
    int n = 0;
    for (const Event& e : events_) n += (e.started && e.audible && e.clip == clip) ? 1 : 0;
    return n;
}

}  // namespace rt
