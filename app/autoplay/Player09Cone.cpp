// Cone: the route's creams for the three scoops and its toppings where its choice table puts
// them, the arrow, then bite it all; Complete goes back to the selection. The choices are rows
// of a table, one per route, so the routes that pass through here cover different creams,
// toppings and places.
#include <string>
#include <vector>

#include "autoplay/DessertStepsPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {
namespace {

struct Choices {
    const char* route;
    std::vector<PlannedMove> plan;
};

// Canvas points on the cone: it stands at x 230, its scoops' middles at y 100, 185 and 270.
DessertStepsPlayer::Plan planOf(const std::string& route) {
    static const std::vector<Choices> table{
        {"cone",
         {{"GrapeTub"},
          {"StrawberryTub"},
          {"MangoTub"},
          {"CherryTopping", rt::Vec3{235, 320, 0}},
          {"SprinklesTopping", rt::Vec3{200, 200, 0}},
          {"HeartTopping", rt::Vec3{270, 110, 0}},
          {"StarTopping", rt::Vec3{190, 290, 0}}}},
    };
    for (const Choices& c : table)
        if (route == c.route) return c.plan;
    return table.front().plan;
}

}  // namespace

std::unique_ptr<ScenePlayer> makeConePlayer() {
    return std::make_unique<DessertStepsPlayer>(
        std::vector<const char*>{"ToppingTrayDone", "ConeBite"}, "CompleteButton", planOf);
}

}  // namespace autoplay
