#pragma once
// The memory-match mini-game's scene (build index 13).
namespace rt {
class Runtime;
}

namespace scenes {

void buildMemoryMatch(rt::Runtime& rt);  // Scene13MemoryMatch.cpp

}  // namespace scenes
