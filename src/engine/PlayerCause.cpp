#include "engine/PlayerCause.h"

namespace rt::player_cause {
namespace {
// One main thread; every Scope puts back what it found, so nothing is left set between runs.
bool gActive = false;
}  // namespace

bool active() {
    return gActive;
}

Scope::Scope(bool on) : previous_(gActive) {
    gActive = on;
}

Scope::~Scope() {
    gActive = previous_;
}

}  // namespace rt::player_cause
