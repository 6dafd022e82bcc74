#pragma once
// The objects that the first scene carries and that live for the whole run: the sound registry
// and the ad manager. Every scene that can open first may call this; later
// copies remove themselves.
namespace rt {
class Runtime;
}

namespace scenes {

void addPersistentObjects(rt::Runtime& rt);

}  // namespace scenes
