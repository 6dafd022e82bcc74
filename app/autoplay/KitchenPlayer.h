#pragma once
// The player of the kitchen scenes: for the step panel that is shown, make its touches in
// order, each with its gesture (a tap, carrying a thing onto its spot, a pour held over the
// pan, circling the spoon in a bowl, holding the dough down, a stroke across, a flick up),
// each once it takes a finger, then press next once it shows. A panel's touches are its row of
// the kitchen's own table (scenes/families/KitchenTouches.h).
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "autoplay/ScenePlayer.h"
#include "scenes/families/KitchenTouches.h"

namespace autoplay {

using Gesture = scenes::kitchen::Gesture;
using KitchenTouch = scenes::kitchen::Touch;
using KitchenPanel = scenes::kitchen::Panel;

// The finger's path of a gesture from `at` (world units), for the gestures that move.
inline std::vector<rt::Vec3> gesturePath(Gesture g, rt::Vec3 at, rt::Vec3 onto) {
    switch (g) {
        case Gesture::Pour:
            return {onto + rt::Vec3{0, 1.4f, 0}};
        case Gesture::Stir: {
            // Out from the middle of the bowl to its rim, then three times round.
            std::vector<rt::Vec3> round;
            for (int i = 0; i <= 36; ++i) {
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 12;
                round.push_back(at + rt::Vec3{0.9f * std::cos(a), 0.35f * std::sin(a), 0});
            }
            return round;
        }
        case Gesture::Swipe:
            return {at + rt::Vec3{1.6f, -0.3f, 0}};
        case Gesture::Flick:
            return {at + rt::Vec3{0, 1.3f, 0}};
        default:
            return {};
    }
}

class KitchenPlayer : public ScenePlayer {
public:
    explicit KitchenPlayer(std::span<const KitchenPanel> panels) : panels_(panels) {}

    void play(Actions& act) override {
        if (act.canPress("next")) {
            step = "press next";
            act.tap("next");
            act.wait(1.0f);
            return;
        }
        for (const KitchenPanel& panel : panels_) {
            if (!act.shown(panel.name)) continue;
            std::size_t& done = progress_[panel.name];
            if (done >= panel.touches.size()) {
                step = std::string(panel.name) + ": wait for next";
                act.wait(0.2f);
                return;
            }
            const KitchenTouch& t = panel.touches[done];
            step = std::string(panel.name) + ": " + t.thing;
            const rt::GameObject* spot = t.onto ? act.shown(t.onto) : nullptr;
            if (!act.canPress(t.thing) || (t.onto && (!spot || !act.canPress(t.onto)))) {
                act.wait(0.2f);  // not ready yet (a pot warming up)
                return;
            }
            const rt::Vec3 at = act.aimAt(*act.shown(t.thing));
            const rt::Vec3 onto = spot ? act.aimAt(*spot) : at;
            switch (t.gesture) {
                case Gesture::Tap:
                    act.tap(t.thing);
                    break;
                case Gesture::Carry:
                    act.drag(t.thing, onto);
                    break;
                case Gesture::Hold:
                    act.hold(t.thing, 1.8f);
                    break;
                case Gesture::Pour:
                    act.trace(t.thing, gesturePath(t.gesture, at, onto), 0.8f, 1.6f);
                    break;
                case Gesture::Stir:
                    act.trace(t.thing, gesturePath(t.gesture, at, onto), 3.0f);
                    break;
                case Gesture::Swipe:
                case Gesture::Flick:
                    act.trace(t.thing, gesturePath(t.gesture, at, onto), 0.2f);
                    break;
            }
            act.wait(0.7f);
            ++done;
            return;
        }
        step = "wait for a panel";
        act.wait(0.2f);
    }

private:
    std::span<const KitchenPanel> panels_;
    std::map<std::string, std::size_t> progress_;
};

}  // namespace autoplay
