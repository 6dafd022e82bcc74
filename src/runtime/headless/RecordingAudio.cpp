/*
 * Plays nothing: each start or stop of a source becomes an event stamped with unscaled time and
 * whether the listener was audible at that moment, which audibleStarts later counts.
 */
#include "runtime/headless/RecordingAudio.h"

#include "runtime/AudioSource.h"
#include "runtime/BoundedRecord.h"
#include "runtime/Runtime.h"

namespace rt {

float RecordingAudio::clipLength(const AudioClip& clip) {
    auto it = lengths_.find(clip.name);
    return it == lengths_.end() ? 0.5f : it->second;
}

void RecordingAudio::sourceStarted(const AudioSource& source) {
    Runtime& rt = Runtime::get();
    appendBounded(events_,
                  {rt.time().unscaledTime, source.clip.name, true, rt.audioListener().audible()},
                  limit_);
}

void RecordingAudio::sourceStopped(const AudioSource& source) {
    Runtime& rt = Runtime::get();
    appendBounded(events_,
                  {rt.time().unscaledTime, source.clip.name, false, rt.audioListener().audible()},
                  limit_);
}

// Stops are left out, and so are starts made while the listener was inaudible; after clear the
// count begins again from zero.
int RecordingAudio::audibleStarts(const std::string& clip) const {
    int n = 0;
    for (const Event& e : events_) n += (e.started && e.audible && e.clip == clip) ? 1 : 0;
    return n;
}

}  // namespace rt
