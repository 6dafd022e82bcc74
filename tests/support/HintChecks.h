#pragma once
// Checks of the hint hands a frame shows, shared by the scene and the route tests.
#include <string>
#include <vector>

#include "support/Harness.h"

namespace testing_support {

// The hand pictures drawn this frame at a size that shows, by their objects' names.
std::vector<std::string> handsDrawn(Harness& h);
// What is wrong with the drag hint shown now, or "" (also with no drag hint): "bare NAME" when
// it carries no copy of its thing, "under NAME" when its hand draws below the thing or the copy.
std::string dragHintFault(Harness& h);

}  // namespace testing_support
