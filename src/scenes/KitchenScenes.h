#pragma once
// The kitchen flows. Each flow's two scenes are one kitchen: the first scene opens at the
// first panel, the second resumes where the first left off (the controller sees the step
// reached), so both build indices share a builder.
namespace rt {
class Runtime;
}

namespace scenes {

void buildStoveKitchen(rt::Runtime& rt);    // scenes 14 and 15, Scene14Stove.cpp
void buildBoilingKitchen(rt::Runtime& rt);  // scenes 16 and 17, Scene16Boiling.cpp

}  // namespace scenes
