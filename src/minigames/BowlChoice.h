#pragma once
// The choice of a bowl among a few on the counter, each a TapSpot of two taps. The first tap
// on one chooses it: the others go (and take no more taps), it glides to `middle` and fills,
// with the pouring sound. The second serves it: a celebration, the stew the child `made` (with
// everything put in it) moves into the bowl in place of the bowl's own, and the spoon shows.
// Then each
// spoonful the friend takes lowers the chosen bowl's stew; the last leaves the bowl clean.
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "minigames/FeedSpot.h"
#include "minigames/TapSpot.h"

class BowlChoice : public rt::Component {
public:
    struct Bowl {
        rt::Handle<TapSpot> spot;
        rt::Handle<rt::GameObject> stew;  // what the spoon takes from once it is served
    };
    std::vector<Bowl> bowls;
    rt::Handle<rt::GameObject> spoon;
    rt::Handle<rt::GameObject> made;  // none: the bowl's own stew is served
    rt::Handle<FeedSpot> feeding;
    rt::Vec3 middle{};  // local to the bowls' parent
    float glideSeconds = 0.3f;
    int spoonfuls = 3;

    void Tapped(std::size_t bowl);  // a bowl's TapSpot calls it with its place in `bowls`
    void Spoonful();                // the feeding calls it after each bite

    rt::GameObject* servedStew() const { return served_.get(); }

private:
    void choose(TapSpot& chosen);
    void serve();

    rt::Handle<rt::GameObject> served_;
};
