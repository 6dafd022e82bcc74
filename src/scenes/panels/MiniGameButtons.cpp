/*
 * Lays out a centred row of buttons, one for each table row that passes the filter. Filtering
 * comes first because the starting position depends on how many remain.
 */
#include "scenes/panels/MiniGameButtons.h"

#include <vector>

#include "engine/Button.h"
#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "shell/RouteButton.h"

namespace scenes::kit {

void addMiniGameButtons(rt::Runtime& rt, rt::GameObject& canvas, std::span<const scene::Row> rows) {
    std::vector<scene::Row> present;
    for (const scene::Row& row : rows)
        if (row.entry.how == scene::Entered::ByMenu && rt.scenes().find(row.index))
            present.push_back(row);
    const float spacing = 220;
    // Three buttons stand at -220, 0 and 220. With none, the unsigned subtraction wraps, but x is
    // then never used because the loop below does not run.
    float x = -spacing * static_cast<float>(present.size() - 1) / 2;
    for (const scene::Row& row : present) {
        rt::GameObject& button = kit::button(rt, &canvas,
                                             {.name = scene::menuButtonName(row.index),
                                              .at = {x, -320, 0},
                                              .art = row.entry.menuPicture,
                                              .size = {180, 180}});
        auto& route = button.addComponent<RouteButton>();
        route.buildIndex = row.index;
        button.getComponent<rt::Button>()->onClick(kit::bind(route, &RouteButton::Go));
        x += spacing;
    }
}

}  // namespace scenes::kit
