#pragma once
// Shows `target` while any of `panels` is shown, and hides it otherwise (a cooktop that
// several step panels stand at). It lives on an object that stays active; the target's state
// at build time holds until the first frame.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class ShownWith : public rt::Component {
public:
    rt::Handle<rt::GameObject> target;
    std::vector<rt::Handle<rt::GameObject>> panels;

protected:
    void update() override;
};
