#pragma once
// The stage of the two delivery scenes: a street, the van under the "Delivery" parent (whose
// world position puts the vans' local coordinates on screen: the van stops at local X 220,
// which is the middle of the street), the drop target "van" riding on the van, three kinds of
// goods waiting on the pavement above the road, their icons at the top right, a hint (a hand
// gliding from a good to the van), the next button and the effects. The scene adds its van
// component to the drop target.
#include <array>
#include <string>

#include "engine/Math.h"
#include "scenes/friend/Friend.h"

namespace rt {
class Runtime;
class GameObject;
class ParticleSystem;
}  // namespace rt

namespace scenes {

struct DeliveryArt {
    std::string vanName;  // the driving van object
    std::string vanSprite;
    std::string background;
    struct Good {
        std::string name;  // the name the van compares
        std::string sprite;
        rt::Vec2 size;
        std::string iconName;  // the icon shows the same picture, 100 units high
    };
    std::array<Good, 3> goods;  // left to right on the pavement
    kit::FriendDef friendAt;    // on the pavement, clear of the goods and the van
};

struct DeliveryStage {
    rt::GameObject* van;       // drives in and out along its local X
    rt::GameObject* receiver;  // "van": the trigger the goods are dropped on
    rt::GameObject* hint;
    rt::GameObject* nextbtn;  // inactive; the scene binds its click
    rt::ParticleSystem* fireworks;
    rt::ParticleSystem* ribbons;
    std::array<rt::GameObject*, 3> goods;
    std::array<rt::GameObject*, 3> icons;
};

DeliveryStage buildDeliveryStage(rt::Runtime& rt, const DeliveryArt& art);

}  // namespace scenes
