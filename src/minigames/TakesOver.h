#pragma once
// What the child made in one step panel, taken into the next: the first frame this object is
// shown, each of `things` moves into `into` at its place there (local to it), with everything
// it shows at that moment. So the dish eaten is the dish the child filled, not a copy.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class TakesOver : public rt::Component {
public:
    struct Thing {
        rt::Handle<rt::GameObject> thing;
        rt::Vec3 at{};
    };
    std::vector<Thing> things;
    rt::Handle<rt::GameObject> into;

    bool done() const { return done_; }

protected:
    void update() override;

private:
    bool done_ = false;
};
