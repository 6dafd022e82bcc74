#pragma once
// Scene 2, the product selection ("2.Selection").
namespace rt {
class Runtime;
}

namespace scenes {

void buildSelection(rt::Runtime& rt);

}  // namespace scenes
