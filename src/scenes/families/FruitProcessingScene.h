#pragma once
// The stage shared by the three fruit-processing scenes (5, 6, 7): the washing panel, the
// cutting panel and the cream panel with every object of the Washingmanager record, the four
// receivers with their StrawberryWashing, the wipe, and the start state the steps expect.
// Each scene gives its fruit's art and the end handler of its cream-done button.
//
// Panel parents put the stage's local coordinates on screen: "NetRig" holds the net (it
// waits at the top, snaps onto the trolley at the bottom left, then over the tub), "Trolley
// Lane" the trolley, "BasketRig" the basket, "MilkRig" and "EssenceRig" the two bottles of
// the cream panel.
#include <array>
#include <string>

#include "engine/Animator.h"
#include "engine/Math.h"
#include "scenes/friend/Friend.h"

#include "stages/ingredients/StrawberryWashing.h"

namespace rt {
class Runtime;
}

namespace scenes {

// The room a fruit is made in: its own background behind all three panels (a floor the
// friend and the tools stand on, two wall shelves), the things on its shelves, and its own
// cutting machine with the blade that works in the machine's window.
struct FruitRoom {
    std::string background;                    // "bg/...", 1500 x 1000
    std::array<std::string, 4> shelfProps;     // "decor/...", 120 x 140, standing on a shelf
    std::string netHook;                       // "decor/...", 60 x 70: where the net hangs
    std::string cutter;                        // "tools/...", 460 x 500, window and funnel as drawn
    std::string blade;                         // "tools/...", the blade seen in the window
    rt::Vec2 bladeSize;                        // canvas units
    rt::Vec3 bladeAt{0, -50, 0};               // in the machine, where the pieces land (y -80..-50)
    rt::Motion bladeMotion = rt::Motion::Bob;  // a knife chops up and down, a blade spins
    float bladeSpeed = 3;                      // cycles per second
};

struct FruitScene {
    // Picture key: "fruit/<fruit>", "fruit/<fruit>_cut", "fruit/puree_<fruit>",
    // "tools/container_<fruit>", "goods/essence_<fruit>".
    std::string fruit;
    std::string pieceName;  // the pieces' object names: "<pieceName>1".."8", "<pieceName>Cut1"..
    rt::Vec2 pieceSize;     // a whole piece and a cut one, in scene units
    rt::Vec2 cutSize;
    void (StrawberryWashing::*creamDone)();
    rt::Color cream = rt::Color::rgb(0xffb3c7);  // the essence and the cream it makes
    FruitRoom room{};
    kit::FriendDef friendAt;  // on the room's floor, left of the sink
};

void buildFruitProcessingScene(rt::Runtime& rt, const FruitScene& scene);

}  // namespace scenes
