#pragma once
// What the child loads stays on the truck: each good has a copy of its picture riding in the
// truck's bed (a child of the truck, hidden at first). While a good lives this component
// remembers where it is; once the van's load has taken it away (the good is destroyed at the
// end of its second leg), its copy appears there and settles into its own place in the bed, so
// the loads are seen side by side and ride away with the truck. When every load is aboard the
// truck honks once as it sets off (its own horn, not a scene sound).
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class LoadsInBed : public rt::Component {
public:
    struct Load {
        rt::Handle<rt::GameObject> good;   // on the pavement, then carried onto the truck
        rt::Handle<rt::GameObject> cargo;  // its copy in the bed, hidden until the good is gone
        rt::Vec3 slot{};                   // the copy's place in the bed, local to the truck
    };
    std::vector<Load> loads;
    float settledScale = 1;      // the copies' scale once in their places
    float settleSeconds = 0.3f;  // from where the good was let down to its place
    rt::Handle<rt::AudioSource> horn;

    // How many copies ride in the bed now.
    int aboard() const;

protected:
    void update() override;

private:
    std::vector<rt::Vec3> lastSeen_;  // world position of each good while it lives
    std::vector<bool> seen_;
    bool honked_ = false;
};
