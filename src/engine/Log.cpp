#include "engine/Log.h"

#include <algorithm>

namespace rt {

void Log::write(LogLevel level, std::string_view line) {
    // A sink may add or remove sinks: walk a copy.
    const auto sinks = sinks_;
    for (const Entry& e : sinks) e.sink(level, line);
}

int Log::addSink(Sink sink) {
    sinks_.push_back({nextId_, std::move(sink)});
    return nextId_++;
}

void Log::removeSink(int id) {
    sinks_.erase(
        std::remove_if(sinks_.begin(), sinks_.end(), [&](const Entry& e) { return e.id == id; }),
        sinks_.end());
}

}  // namespace rt
