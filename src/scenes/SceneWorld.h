#pragma once
// The world a scene is built in. Builders are handed the runtime; what most of them do with it
// is make, find and destroy objects and log a missing piece, which are the world's (World.h).
namespace rt {
class Runtime;
class World;
}  // namespace rt

namespace scenes {

rt::World& worldOf(rt::Runtime& rt);

}  // namespace scenes
