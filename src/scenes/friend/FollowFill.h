#pragma once
// Keeps its object over the moving end of a horizontally filled image: the loading screen's
// friend walks along the bar as it fills.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"

class FollowFill : public rt::Component {
public:
    rt::Handle<rt::Image> bar;
    float left = 0;   // local x of the bar's empty end (the object's parent's units)
    float right = 0;  // local x of the bar's full end

protected:
    void update() override;
};
