// Serving the box: open the lid, put the route's creams on the tub's parts and its toppings
// where the route's choice table says, press the arrow, feed the friend spoon by spoon, then
// make another dessert. The choices are rows of a table, one per route, so the routes that pass
// through here cover different creams, toppings and places.
#include <cmath>
#include <string>
#include <vector>

#include "autoplay/DessertStepsPlayer.h"
#include "autoplay/Players.h"

namespace autoplay {
namespace {

struct ToppingDrop {
    const char* topping;  // the topping's name on its tray
    int part;             // 0 left, 1 middle, 2 right
    rt::Vec3 offset;      // canvas units from the part's middle
};

struct Choices {
    const char* route;
    std::vector<const char*> creams;  // the jar carried onto each part, left to right
    std::vector<ToppingDrop> toppings;
};

const char* const kParts[] = {"LeftPart", "MiddlePart", "RightPart"};

const Choices& choicesOf(const std::string& route) {
    static const std::vector<Choices> table{
        {"main",
         {"StrawberryCreamJar", "MangoCreamJar", "GrapeCreamJar"},
         {{"CherryTopping", 0, {0, 60, 0}},
          {"SprinklesTopping", 1, {-30, 20, 0}},
          {"HeartTopping", 2, {40, 40, 0}}}},
        {"box",
         {"GrapeCreamJar", "GrapeCreamJar", "StrawberryCreamJar"},
         {{"StarTopping", 0, {-50, 30, 0}},
          {"ChipTopping", 0, {55, 10, 0}},
          {"WaferTopping", 1, {20, 70, 0}},
          {"CherryTopping", 2, {0, 80, 0}},
          {"ChipTopping", 2, {-60, -20, 0}}}},
    };
    for (const Choices& c : table)
        if (route == c.route) return c;
    return table.front();
}

class ServeBoxPlayer : public ScenePlayer {
public:
    void play(Actions& act) override {
        const Choices& choices = choicesOf(act.route());
        if (act.canPress("AnotherDessertButton")) {
            step = "press AnotherDessertButton";
            act.tap("AnotherDessertButton");
            act.wait(0.5f);
            return;
        }
        if (act.canPress("TubLid")) {
            step = "take the lid off";
            act.tap("TubLid");
            act.wait(0.3f);
            return;
        }
        if (trayIn(act, "CreamTray") && creams_ < choices.creams.size()) {
            const char* jar = choices.creams[creams_];
            step = std::string("put ") + jar + " on " + kParts[creams_];
            act.drag(jar, partAt(act, static_cast<int>(creams_), {}));
            act.wait(0.3f);
            ++creams_;
            return;
        }
        if (trayIn(act, "ToppingTray") && toppings_ < choices.toppings.size()) {
            const ToppingDrop& d = choices.toppings[toppings_];
            step = std::string("drop ") + d.topping + " on " + kParts[d.part] + " (" +
                   std::to_string(toppings_ + 1) + ")";
            act.drag(d.topping, partAt(act, d.part, d.offset));
            act.wait(0.3f);
            ++toppings_;
            return;
        }
        static constexpr const char* kButtons[] = {"ToppingsDoneButton", "Spoon"};
        pressReadyOrWatch(act, kButtons, presses_, step);
    }

private:
    static constexpr float kInPlace = 0.02f;  // world units

    // The tray has slid into the middle and stands still there.
    static bool trayIn(const Actions& act, const char* tray) {
        const rt::GameObject* t = act.shown(tray);
        return t && std::fabs(t->transform().position().x) < kInPlace;
    }

    static rt::Vec3 partAt(const Actions& act, int part, rt::Vec3 offset) {
        const rt::GameObject* p = act.shown(kParts[part]);
        const rt::Vec3 at = p ? p->transform().position() : rt::Vec3{};
        return at + offset * 0.01f;
    }

    std::size_t creams_ = 0;
    std::size_t toppings_ = 0;
    int presses_ = 0;
};

}  // namespace

std::unique_ptr<ScenePlayer> makeServeBoxPlayer() {
    return std::make_unique<ServeBoxPlayer>();
}

}  // namespace autoplay
