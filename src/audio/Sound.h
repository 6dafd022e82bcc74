#pragma once
// One named sound of the registry: its clip and how it plays. All values but `source` come
// from scene data and have no defaults of their own (an unset volume is 0, an unset flag
// false); the registry creates `source` when it is created.
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"

struct Sound {
    std::string name;  // compared exactly, case included
    rt::AudioClip clip;
    float volum = 0;
    bool loop = false;
    bool playOnAwake = false;
    rt::Handle<rt::AudioSource> source;
};
