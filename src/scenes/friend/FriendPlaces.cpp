#include "scenes/friend/FriendPlaces.h"

#include "scenes/friend/Friend.h"
#include "scenes/friend/IdleNudge.h"
#include "shell/SceneIndex.h"

namespace scenes::kit {
namespace {

struct Place {
    int scene;
    FriendDef def;
};

// In the two kitchens the friend stands on its step stool at the counter's left end.
// clang-format off
const Place kPlaces[] = {
    {scene::Selection,     {.at = {-430, -240, 0}, .scale = 0.7f}},
    {scene::FruitDelivery, {.at = {-670, -95, 0}, .scale = 0.55f}},
    {scene::MilkDelivery,  {.at = {-670, -95, 0}, .scale = 0.55f}},
    {scene::Strawberry,    {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Mango,         {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Grape,         {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::ChocolateCone, {.at = {-160, -470, 0}, .scale = 0.7f}},
    {scene::Cone,          {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::IceCreamCup,   {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::IceCreamBox,   {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::MemoryMatch,   {.at = {-590, -440, 0}, .scale = 0.9f}},
    {scene::Stove,         {.at = {-640, -393, 0}, .scale = 0.75f}},
    {scene::Stove2,        {.at = {-640, -393, 0}, .scale = 0.75f}},
    {scene::Boiling,       {.at = {-640, -393, 0}, .scale = 0.75f}},
    {scene::Boiling2,      {.at = {-640, -393, 0}, .scale = 0.75f}},
};
// clang-format on

}  // namespace

void placeSceneFriend(rt::Runtime& rt) {
    // Every play scene nudges a child who waits, whether the friend stands where this table
    // says or where the scene's builder puts it.
    rt.createObject("IdleNudge").addComponent<IdleNudge>();
    for (const Place& p : kPlaces)
        if (p.scene == rt.activeSceneIndex()) {
            friendChar(rt, p.def);
            return;
        }
}

}  // namespace scenes::kit
