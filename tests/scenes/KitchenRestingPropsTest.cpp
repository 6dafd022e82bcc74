// Scene data: in every step panel of both kitchens, every prop at rest stands on something. A
// prop stands on the counter (its picture's foot on the counter's top), on the floor, on
// another prop (its foot inside that prop's picture: a board, a plate, a dish, a burner), or is
// held by one (its picture inside another's: a knob on the stove). Steam rises out of a pot or
// a pan, and a flame burns at a burner under its pan or pot. Nothing hangs on the wall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "minigames/KitchenPlay.h"
#include "scenes/Kit.h"
#include "shell/SceneIndex.h"

namespace {

using kitchen_play::Harness;

// Canvas units (the screen is 1500 x 1000 about its centre). The counter's top is drawn from
// 180 to 236 below the middle of the screen: a foot on it is on the counter.
constexpr float kCounterFront = -245;
constexpr float kCounterBack = -170;
constexpr float kFloor = -440;  // a foot below this stands on the floor (the stove does)
constexpr float kBurnerLow = -265;
constexpr float kBurnerHigh = -195;
constexpr float kSteamGap = 70;  // how far above a vessel's top its steam may begin

struct Box {
    std::string name;
    float left, right, bottom, top;
    bool contains(const Box& o) const {
        return o.left >= left && o.right <= right && o.bottom >= bottom && o.top <= top;
    }
    float middle() const { return (left + right) / 2; }
};

Box boxOf(const rt::GameObject& o, const rt::Image& img) {
    const rt::Rect r = img.bounds();
    const float k = 1 / scenes::kit::kCanvasScale;
    return {o.name(), (r.center.x - r.half.x) * k, (r.center.x + r.half.x) * k,
            (r.center.y - r.half.y) * k, (r.center.y + r.half.y) * k};
}

bool has(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

// The resting props of a holder: its shown children with a picture; a child without one (a
// group: a dough with its looks, a fire of two flames) stands for its shown pictured children.
void collect(const rt::GameObject& holder, std::vector<Box>& out) {
    for (const rt::Transform* t : holder.transform().children()) {
        const rt::GameObject& o = t->gameObject();
        if (!o.activeInHierarchy() || has(o.name(), "Hint")) continue;
        if (const auto* img = o.getComponent<rt::Image>(); img && !img->sprite.name.empty()) {
            out.push_back(boxOf(o, *img));
            continue;
        }
        for (const rt::Transform* c : t->children()) {
            const rt::GameObject& p = c->gameObject();
            const auto* img = p.getComponent<rt::Image>();
            if (p.activeInHierarchy() && img && !img->sprite.name.empty())
                out.push_back(boxOf(p, *img));
            else if (p.activeInHierarchy())
                collect(p, out);
        }
    }
}

bool isVessel(const Box& b) {
    return has(b.name, "Pot") || has(b.name, "Pan");
}

bool isAir(const Box& b) {
    return has(b.name, "Steam") || b.name == "Smoke" || has(b.name, "Flame");
}

// Why `p` does not rest, or empty when it does.
std::string fault(const Box& p, const std::vector<Box>& all) {
    if (isAir(p) && !has(p.name, "Flame")) {
        for (const Box& v : all)
            // From its mouth (the upper half of its picture) to a little above it.
            if (isVessel(v) && p.middle() > v.left && p.middle() < v.right &&
                p.bottom >= (v.top + v.bottom) / 2 && p.bottom <= v.top + kSteamGap)
                return "";
        return "rises from no pot";
    }
    if (has(p.name, "Flame")) {
        if (p.bottom < kBurnerLow || p.bottom > kBurnerHigh) return "burns away from the burner";
        for (const Box& v : all)
            if (isVessel(v) && p.left >= v.left && p.right <= v.right) return "";
        return "burns under no pan";
    }
    if (p.bottom >= kCounterFront && p.bottom <= kCounterBack) return "";
    if (p.bottom <= kFloor) return "";
    for (const Box& s : all) {
        if (&s == &p || s.name == p.name || isAir(s)) continue;
        if (s.contains(p)) return "";  // held by it
        if (p.middle() > s.left && p.middle() < s.right && p.bottom >= s.bottom &&
            p.bottom <= s.top)
            return "";  // stands on it
    }
    return "stands on nothing (foot at " + std::to_string(static_cast<int>(p.bottom)) + ")";
}

// Shows what a knob's turn brings (fires, steam), so that they are checked too.
void light(Harness& h) {
    for (const char* name :
         {"Fire", "Smoke", "FirstFire", "FirstSteam", "SecondFire", "SecondSteam"})
        if (rt::GameObject* o = h.rt().findIncludingInactive(name)) o->setActive(true);
}

std::string restingFaults(Harness& h, const std::vector<std::string>& holders) {
    std::vector<Box> all;
    for (const std::string& name : holders)
        if (const rt::GameObject* o = h.rt().find(name)) collect(*o, all);
    std::string faults;
    for (const Box& p : all)
        if (const std::string f = fault(p, all); !f.empty()) faults += "\n  " + p.name + ": " + f;
    return faults;
}

void skipStep(Harness& h) {
    h.object("next").setActive(true);
    kitchen_play::pressNext(h);
    h.frames(2);
}

TEST(KitchenRestingProps, EveryPropOfEveryStepPanelStandsOnSomethingOrIsHeld) {
    const struct {
        int scene;
        std::vector<std::string> panels;
        std::vector<std::string> alsoShown;  // holders that come and go with the panels
    } flows[] = {
        {scene::Stove,
         {"DoughMaking", "DoughFlatten", "DoughFrying", "DoughShape", "MeetMixer", "SaladMixer",
          "MakerSause", "TacoPreparation", "TabToEat"},
         {"Stove", "Drink"}},
        {scene::Boiling,
         {"BoilMeet", "SauseMixture", "BoilHarminary", "MakePozole", "Decorate", "SelectionOfbowl"},
         {"CooktopHolder", "BowlGrid"}},
    };
    for (const auto& f : flows) {
        Harness h(true);
        h.load(f.scene);
        h.frames(2);
        for (std::size_t k = 0; k < f.panels.size(); ++k) {
            SCOPED_TRACE(f.panels[k]);
            ASSERT_NE(h.rt().find(f.panels[k]), nullptr);
            light(h);
            h.frames(2);
            std::vector<std::string> holders = f.alsoShown;
            holders.push_back(f.panels[k]);
            EXPECT_EQ(restingFaults(h, holders), "");
            if (k + 1 < f.panels.size()) skipStep(h);
        }
    }
}

// The rule itself: a prop hung on the wall is found, one on a board is not.
TEST(KitchenRestingProps, APropOnTheWallIsFoundAndOneOnABoardIsNot) {
    const Box board{"Board", -150, 150, -205, -139};
    const Box onBoard{"Egg", -40, 40, -160, -40};
    const Box onWall{"Egg", -40, 40, 100, 220};
    const Box steamAfloat{"Smoke", -60, 60, 40, 190};
    const Box pan{"Pan", -160, 160, -240, -100};
    const std::vector<Box> all{board, onBoard, onWall, steamAfloat, pan};
    EXPECT_EQ(fault(onBoard, all), "");
    EXPECT_NE(fault(onWall, all), "");
    EXPECT_NE(fault(steamAfloat, all), "");
    EXPECT_EQ(fault(Box{"Smoke", -60, 60, -80, 70}, all), "");
}

}  // namespace
