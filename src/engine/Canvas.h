#pragma once
// Groups UI elements for drawing: images and labels take the sorting layer and order of their
// nearest canvas (on their own object or an ancestor).
#include <string>

#include "engine/Copyable.h"

namespace rt {

class Canvas : public Copyable<Canvas> {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace rt
