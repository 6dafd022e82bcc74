// Product selection: close the rate prompt if it is up, then page to the dessert this route
// makes next and tap it. What was made is remembered for the whole run, so a route that comes
// back here goes on to its next dessert.
#include <cmath>
#include <string>
#include <vector>

#include "autoplay/Players.h"
#include "engine/ProcessReset.h"
#include "shell/SceneIndex.h"

namespace autoplay {
namespace {

struct Dessert {
    scene::Index scene;
    const char* choice;  // the dessert's button on its page
};

constexpr Dessert kChocolateCone{scene::ChocolateCone, "ChocolateConeChoice"};
constexpr Dessert kCone{scene::Cone, "ConeChoice"};
constexpr Dessert kCup{scene::IceCreamCup, "CupChoice"};
constexpr Dessert kBox{scene::IceCreamBox, "BoxChoice"};

// The desserts each route makes, in order, one row per route; the last one is chosen again on
// later visits. A route without a row makes the main line's.
struct Plan {
    const char* route;
    std::vector<Dessert> desserts;
};

const std::vector<Dessert>& dessertsOf(const std::string& route) {
    static const std::vector<Plan> plans{
        {"main", {kChocolateCone, kBox}},
        {"cone", {kCone}},
        {"cup", {kCup}},
        {"box", {kBox}},
    };
    for (const Plan& p : plans)
        if (route == p.route) return p.desserts;
    return plans.front().desserts;
}

class SelectionPlayer : public ScenePlayer {
public:
    // The desserts chosen so far in this run.
    inline static std::vector<int> made;
    static void ResetClassState() { made.clear(); }

    void play(Actions& act) override {
        if (act.canPress("RatePromptLater")) {
            step = "close the rate prompt";
            act.tap("RatePromptLater");
            act.wait(0.3f);
            return;
        }
        const Dessert target = nextDessert(act.route());
        const rt::GameObject* choice = act.shown(target.choice);
        if (!choice) {
            step = "look for the dessert";
            act.wait(0.2f);
            return;
        }
        const float x = choice->transform().position().x;
        if (!pageInView(act)) {
            step = "watch the pages slide";
            act.wait(0.2f);
            return;
        }
        if (std::fabs(x) < kInView && act.canPress(target.choice)) {
            step = std::string("choose ") + target.choice;
            made.push_back(target.scene);
            act.tap(target.choice);
            act.wait(0.5f);
            return;
        }
        const char* paging = x > 0 ? "NextButton" : "PreviousButton";
        step = std::string("page towards ") + target.choice;
        if (act.canPress(paging)) act.tap(paging);
        act.wait(0.2f);
    }

private:
    static constexpr float kInView = 0.05f;  // world units from the middle

    // Some page stands still in the middle (none does while pages slide).
    static bool pageInView(const Actions& act) {
        for (const Dessert& d : {kChocolateCone, kCone, kCup, kBox})
            if (const rt::GameObject* c = act.shown(d.choice))
                if (std::fabs(c->transform().position().x) < kInView) return true;
        return false;
    }

    static Dessert nextDessert(const std::string& route) {
        const std::vector<Dessert>& plan = dessertsOf(route);
        for (const Dessert& d : plan) {
            bool done = false;
            for (int m : made) done = done || m == d.scene;
            if (!done) return d;
        }
        return plan.back();
    }
};

const rt::ProcessReset kSelectionPlayerReset{&SelectionPlayer::ResetClassState};

}  // namespace

std::unique_ptr<ScenePlayer> makeSelectionPlayer() {
    return std::make_unique<SelectionPlayer>();
}

}  // namespace autoplay
