#pragma once
// What goes where in the two kitchens: for each step panel, its touches in order, each the
// thing a finger takes, where it goes (for a carry or a pour) and the gesture asked. The
// builders wire these touches; the autoplay and the tests play a panel from its row. Each
// kitchen checks its panels against these rows as it is built, so the two cannot drift apart.
#include <span>
#include <vector>

#include "shell/SceneIndex.h"

namespace rt {
class Runtime;
}

namespace scenes::kitchen {

enum class Gesture { Tap, Carry, Pour, Stir, Hold, Swipe, Flick };

struct Touch {
    const char* thing;
    const char* onto = nullptr;  // for Carry and Pour: where the thing goes
    Gesture gesture = Gesture::Tap;
    int counts = 1;  // the task's touches this gesture makes (a long hold presses on and on)
};

struct Panel {
    const char* name;
    scene::Index scene;  // the scene of the flow that shows it
    std::vector<Touch> touches;
};

std::span<const Panel> stove();    // scenes 14 and 15, in the order they are shown
std::span<const Panel> boiling();  // scenes 16 and 17

// One log line for each panel, thing or spot of `panels` the built scene lacks, and for each
// panel whose task counts another number of touches.
void checkBuilt(rt::Runtime& rt, std::span<const Panel> panels);

}  // namespace scenes::kitchen
