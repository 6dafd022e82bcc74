// Ice-cream cup: the route's creams for the three scoops and its fruit, wafers and cherries
// where its choice table puts them, the arrow, then spoon by spoon; Complete goes back to the
// selection. The choices are rows of a table, one per route.
#include <string>
#include <vector>

#include "autoplay/DessertStepsPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {
namespace {

struct Choices {
    const char* route;
    DessertStepsPlayer::Plan plan;
};

// Canvas points on the cup's scoops: their middles at (158, 20), (302, 20) and (230, 100).
DessertStepsPlayer::Plan planOf(const std::string& route) {
    static const std::vector<Choices> table{
        {"cup",
         {{"MangoTub"},
          {"MangoTub"},
          {"StrawberryTub"},
          {"GrapePieces", rt::Vec3{150, 50, 0}},
          {"WaferTopping", rt::Vec3{260, 140, 0}},
          {"StrawberryPieces", rt::Vec3{310, 45, 0}},
          {"CherryTopping", rt::Vec3{215, 150, 0}}}},
    };
    for (const Choices& c : table)
        if (route == c.route) return c.plan;
    return table.front().plan;
}

}  // namespace

std::unique_ptr<ScenePlayer> makeIceCreamCupPlayer() {
    return std::make_unique<DessertStepsPlayer>(std::vector<const char*>{"FruitTrayDone", "Spoon"},
                                                "CompleteButton", planOf);
}

}  // namespace autoplay
