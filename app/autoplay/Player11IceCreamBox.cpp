// Ice-cream box: pour the three creams as soon as the shelf is in, press Next, press the three
// stamps, then Complete (on to serving the box).
#include <string>

#include "autoplay/Players.h"

namespace autoplay {
namespace {

class IceCreamBoxPlayer : public ScenePlayer {
public:
    void play(Actions& act) override {
        for (const char* b : {"CompleteButton", "NextButton", "MangoCream", "StrawberryCream",
                              "GrapeCream", "MangoStamp", "StrawberryStamp", "GrapeStamp"})
            if (act.canPress(b)) {
                step = std::string("press ") + b;
                act.tap(b);
                act.wait(0.3f);
                return;
            }
        step = "watch the box fill and the stamps come down";
        act.wait(0.2f);
    }
};

}  // namespace

std::unique_ptr<ScenePlayer> makeIceCreamBoxPlayer() {
    return std::make_unique<IceCreamBoxPlayer>();
}

}  // namespace autoplay
