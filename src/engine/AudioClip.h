#pragma once
// A sound by name; the audio backend makes or loads the samples for that name.
#include <string>

namespace rt {

struct AudioClip {
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace rt
