#pragma once
// One more thing shows for each tap of the TapSpot on this object: after k taps, `shows[k - 1]`
// (the cheese landing on the plate a pinch at a time). Taps past the list show nothing more.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class ShowPerTap : public rt::Component {
public:
    std::vector<rt::Handle<rt::GameObject>> shows;

    void Tapped();  // the TapSpot's handler calls it
};
