#pragma once
// The player of the kitchen scenes: for the step panel that is shown, make its touches in
// order (carry a thing onto its spot, or tap a thing), each once it takes a finger, then press
// next once it shows. A panel's touches are a row of the table the scene's player is made
// with.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/ScenePlayer.h"

namespace autoplay {

struct KitchenTouch {
    const char* thing;
    const char* onto = nullptr;  // null: a tap on the thing
};

struct KitchenPanel {
    const char* name;
    std::vector<KitchenTouch> touches;
};

class KitchenPlayer : public ScenePlayer {
public:
    explicit KitchenPlayer(std::vector<KitchenPanel> panels) : panels_(std::move(panels)) {}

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
            step = std::string(panel.name) + ": " + (t.onto ? "carry " : "tap ") + t.thing;
            const rt::GameObject* spot = t.onto ? act.shown(t.onto) : nullptr;
            if (!act.canPress(t.thing) || (t.onto && (!spot || !act.canPress(t.onto)))) {
                act.wait(0.2f);  // not ready yet (a pot warming up)
                return;
            }
            if (spot)
                act.drag(t.thing, act.aimAt(*spot));
            else
                act.tap(t.thing);
            act.wait(0.5f);
            ++done;
            return;
        }
        step = "wait for a panel";
        act.wait(0.2f);
    }

private:
    std::vector<KitchenPanel> panels_;
    std::map<std::string, std::size_t> progress_;
};

}  // namespace autoplay
