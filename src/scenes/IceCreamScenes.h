#pragma once
// Builders of the ice-cream scenes made from the selection: the cone, the cup, the box and
// serving the box.
namespace rt {
class Runtime;
}

namespace scenes {

void buildConeScene(rt::Runtime& rt);         // 9
void buildIceCreamCupScene(rt::Runtime& rt);  // 10
void buildIceCreamBoxScene(rt::Runtime& rt);  // 11
void buildServeBoxScene(rt::Runtime& rt);     // 12

}  // namespace scenes
