#pragma once
// Scene 8's eating, beside the cone's own component: every bite the chocolate cone counts is a
// mouthful for the friend from the cone the child made. The dessert is carried to the friend's
// mouth and a bite is taken out of its topmost part (the parts' bitten pictures, see
// DessertEating.h); bites counted while a mouthful is on its way wait their turn, and bites
// after the last part is gone change nothing. Once the last part is gone: the reward (the
// celebration and its sticker).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "stages/desserts/ChocolateCone.h"

class ConeFeeding : public rt::Component {
public:
    struct Part {
        rt::Handle<rt::GameObject> part;  // a UI image
        int bites = 0;                    // bitten pictures before it is gone
        rt::Vec3 bitePoint{};             // where the friend bites it, local to `dessert`
    };

    rt::Handle<ChocolateCone> counter;  // whose bites are the mouthfuls
    rt::Handle<rt::GameObject> dessert;
    rt::Vec3 rest{};                        // the dessert's local position between mouthfuls
    float lift = 0;                         // lifted out of its stand first
    std::vector<Part> parts;                // in the order they are eaten
    rt::Handle<rt::ParticleSystem> crumbs;  // at each bite
    std::string sticker;
    rt::Vec3 mouthFallback{};  // without a friend

    // Mouthfuls eaten so far; whether the whole dessert is gone; whether the reward is over.
    int eaten() const { return eaten_; }
    bool allEaten() const { return part_ >= parts.size(); }
    bool rewarded() const { return rewarded_; }

    std::unique_ptr<Component> clone() const override;

protected:
    void update() override;

private:
    void nextMouthful();
    void biteNow();

    int seen_ = 0;
    int waiting_ = 0;
    int eaten_ = 0;
    std::size_t part_ = 0;
    int partBites_ = 0;
    bool busy_ = false;
    bool rewarding_ = false;
    bool rewarded_ = false;
};
