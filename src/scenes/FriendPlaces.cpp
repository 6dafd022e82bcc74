/*
 * Puts the friend character into the active scene by looking its place up in a table keyed by
 * scene index.
 */
#include "scenes/FriendPlaces.h"

#include "scenes/Friend.h"
#include "shell/SceneIndex.h"

namespace scenes::kit {
namespace {

// One row of the table: a scene and how the friend stands there. A row names only position and
// scale; the rest of `FriendDef` keeps its defaults.
struct Place {
    int scene;
    FriendDef def;
};

// clang-format off
const Place kPlaces[] = {
    {scene::Selection,     {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::FruitDelivery, {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::MilkDelivery,  {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Strawberry,    {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Mango,         {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Grape,         {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::ChocolateCone, {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Cone,          {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::IceCreamCup,   {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::IceCreamBox,   {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Finale,        {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::MemoryMatch,   {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Stove,         {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Stove2,        {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Boiling,       {.at = {-600, -470, 0}, .scale = 0.8f}},
    {scene::Boiling2,      {.at = {-600, -470, 0}, .scale = 0.8f}},
};
// clang-format on

}  // namespace

// Needs the scene to be active already, since the index is read from the runtime. A scene without
// a row gets no friend, and the first matching row ends the search, so a second row for the same
// scene would have no effect.
void placeSceneFriend(rt::Runtime& rt) {
    for (const Place& p : kPlaces)
        if (p.scene == rt.activeSceneIndex()) {
            friendChar(rt, p.def);
            return;
        }
}

}  // namespace scenes::kit
