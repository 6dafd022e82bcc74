#pragma once
// The player of the desserts made press by press (the cone, the cup): it follows the route's
// plan first, in order (the cream picked for each scoop, each topping carried to a point on the
// dessert), then presses whichever of the scene's buttons is ready, the way out last of all.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/ScenePlayer.h"

namespace autoplay {

// One move of a plan: press `thing`, or carry it to `dropAt` (canvas units) and let go.
struct PlannedMove {
    const char* thing;
    std::optional<rt::Vec3> dropAt{};
};

// Presses the first of `buttons` that is ready; each press is a step of its own, counted in
// `presses`, also when a button is pressed again. With none ready, the dessert is watched.
template <class Buttons>
void pressReadyOrWatch(Actions& act, const Buttons& buttons, int& presses, std::string& step) {
    for (const char* b : buttons)
        if (act.canPress(b)) {
            step = std::string("press ") + b + " (" + std::to_string(++presses) + ")";
            act.tap(b);
            act.wait(0.3f);
            return;
        }
    step = "watch the dessert";
    act.wait(0.2f);
}

class DessertStepsPlayer : public ScenePlayer {
public:
    using Plan = std::vector<PlannedMove>;
    // `buttons`: the step buttons of the scene; `wayOut`: the finishing button to press;
    // `planOf`: the plan of the route being played (none: no plan).
    DessertStepsPlayer(std::vector<const char*> buttons, const char* wayOut,
                       std::function<Plan(const std::string& route)> planOf = {})
        : buttons_(std::move(buttons)), wayOut_(wayOut), planOf_(std::move(planOf)) {}

    void play(Actions& act) override {
        if (!planned_) {
            planned_ = true;
            if (planOf_) plan_ = planOf_(act.route());
        }
        if (act.canPress(wayOut_)) {
            step = std::string("press ") + wayOut_;
            act.tap(wayOut_);
            act.wait(0.5f);
            return;
        }
        if (next_ < plan_.size() && act.canPress(plan_[next_].thing)) {
            waitedForPlan_ = 0;
            const PlannedMove& m = plan_[next_++];
            if (m.dropAt) {
                constexpr float kWorldPerCanvas = 0.01f;
                step = std::string("put ") + m.thing + " on the dessert (" + std::to_string(next_) +
                       ")";
                act.drag(m.thing, *m.dropAt * kWorldPerCanvas);
                act.wait(0.4f);
            } else {
                step = std::string("pick ") + m.thing + " (" + std::to_string(next_) + ")";
                act.tap(m.thing);
                act.wait(0.3f);
            }
            return;
        }
        // The next planned thing may be on its way back to its tray: a moment for it before
        // the dessert is sent on without it.
        if (next_ < plan_.size() && waitedForPlan_ < kPlanPatience) {
            step = std::string("wait for ") + plan_[next_].thing;
            waitedForPlan_ += 0.2f;
            act.wait(0.2f);
            return;
        }
        pressReadyOrWatch(act, buttons_, presses_, step);
    }

private:
    std::vector<const char*> buttons_;
    const char* wayOut_;
    std::function<Plan(const std::string& route)> planOf_;
    bool planned_ = false;
    Plan plan_;
    std::size_t next_ = 0;
    int presses_ = 0;
    static constexpr float kPlanPatience = 3;  // seconds
    float waitedForPlan_ = 0;
};

}  // namespace autoplay
