#pragma once
// The kitchen scenes' effects board ("SoundManager_Own"): its audio source, its clip groups
// and named clips (synthesised sounds, see the sound designs), and its particle effects; and
// beside it the two-channel player ("SoundManager").
namespace rt {
class Runtime;
}
class SoundManager_Own;

namespace scenes {

SoundManager_Own& addEffectsBoard(rt::Runtime& rt);

}  // namespace scenes
