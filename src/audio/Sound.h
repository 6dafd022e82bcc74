#pragma once
// One named sound of the registry: its clip and how it plays. All values but `source` come
// from scene data; the registry creates `source` when it is created.
#include <string>

#include "runtime/AudioClip.h"
#include "runtime/AudioSource.h"
#include "runtime/Handle.h"

struct Sound {
    std::string name;  // compared exactly, case included
    rt::AudioClip clip;
    float volum = 1;
    bool loop = false;
    bool playOnAwake = false;
    rt::Handle<rt::AudioSource> source;
};
