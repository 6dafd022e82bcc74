#pragma once
// Scene 8, the chocolate cone.
namespace rt {
class Runtime;
}

namespace scenes {

void buildChocolateCone(rt::Runtime& rt);

}  // namespace scenes
