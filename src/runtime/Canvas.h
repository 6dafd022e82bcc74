#pragma once
// Groups UI elements for drawing: images and labels take the sorting layer and order of their
// nearest canvas (on their own object or an ancestor).
#include <string>

#include "runtime/Component.h"

namespace rt {

class Canvas : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::unique_ptr<Component> clone() const override;
};

}  // namespace rt
