#pragma once
// Sounds of the ingredient stages, always through the sound registry's single instance; a
// missing registry is one log line and no sound.
namespace stage_sound {

void play(const char* name);
void stop(const char* name);

}  // namespace stage_sound
