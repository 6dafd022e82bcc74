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
#include <string>

#include "runtime/Math.h"

#include "stages/ingredients/StrawberryWashing.h"

namespace rt {
class Runtime;
}

namespace scenes {

struct FruitScene {
    // Picture key: "fruit/<fruit>", "fruit/<fruit>_cut", "fruit/puree_<fruit>",
    // "tools/container_<fruit>", "goods/essence_<fruit>".
    std::string fruit;
    std::string pieceName;  // the pieces' object names: "<pieceName>1".."8", "<pieceName>Cut1"..
    rt::Vec2 pieceSize;     // a whole piece and a cut one, in scene units
    rt::Vec2 cutSize;
    void (StrawberryWashing::*creamDone)();
    rt::Color cream = rt::Color::rgb(0xffb3c7);  // the essence and the cream it makes
};

void buildFruitProcessingScene(rt::Runtime& rt, const FruitScene& scene);

}  // namespace scenes
