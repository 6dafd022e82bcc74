#include <functional>

#include "audio/AudioManager.h"
#include "runtime/Canvas.h"
#include "runtime/Ref.h"
#include "runtime/Translation.h"
#include "scenes/Kit.h"
#include "scenes/SceneBuilders.h"
#include "shell/PrivacyPolicy.h"

namespace scenes {
namespace {

// The note on a dimmed panel; both of its buttons run `close`.
void fillNote(rt::Runtime& rt, rt::GameObject& panel, const std::function<void()>& close) {
    kit::dimmer(panel);
    rt::GameObject& box = kit::prop(
        rt, &panel,
        {.name = "PrivacyBox", .art = "ui/panel", .size = {1150, 820}, .takesPresses = true});
    kit::label(rt, &box,
               {.name = "PrivacyTitle",
                .at = {0, 300, 0},
                .text = N_("Privacy"),
                .fontSize = 80,
                .color = kit::kPanelInk});
    // A paragraph a sentence, each with room for two lines (translations run longer), a margin
    // of the board inside the frame on either side.
    const char* paragraphs[] = {
        N_("Scoop Studio keeps two small settings on this device, only so that it knows this "
           "note has been seen."),
        N_("It collects nothing about you."),
        N_("Between scenes it shows advertisements."),
        N_("Grown-ups can read this note again in the settings."),
    };
    // The first, the longest, gets room for three lines.
    const float ys[] = {150, 45, -40, -135};
    const float heights[] = {140, 96, 96, 96};
    for (int n = 0; n < 4; ++n)
        kit::label(rt, &box,
                   {.name = "PrivacyText" + std::to_string(n + 1),
                    .at = {0, ys[n], 0},
                    .text = paragraphs[n],
                    .fontSize = 34,
                    .size = {940, heights[n]},
                    .color = kit::kPanelInk});
    // clang-format off
    const kit::ButtonDef buttons[] = {
        {.name = "PrivacyOkButton", .at = {0, -290, 0}, .art = "ui/yes", .size = {170, 170},
         .onClick = close},
        {.name = "PrivacyCloseButton", .at = {500, 335, 0}, .art = "ui/close", .size = {130, 130},
         .onClick = close},
    };
    // clang-format on
    for (const auto& def : buttons) kit::button(rt, &box, def);
}

}  // namespace

rt::GameObject& addPrivacyPanel(rt::Runtime& rt, int order, bool shownAtStart) {
    auto& panel = kit::canvas(rt, "PrivacyPanel", order);
    auto& policy = panel.addComponent<PrivacyPolicy>();
    fillNote(rt, panel, kit::bind(policy, &PrivacyPolicy::OnDisablePolicy));
    panel.setActive(shownAtStart);
    return panel;
}

rt::GameObject& addPrivacyNote(rt::Runtime& rt, int order) {
    auto& panel = kit::canvas(rt, "PrivacyPanel", order);
    fillNote(rt, panel, [self = rt::Handle<rt::GameObject>(&panel)] {
        if (rt::GameObject* p = self.get()) p->setActive(false);
        if (auto* r = rt::need(AudioManager::instance, "AudioManager.instance")) r->Play("Clicked");
    });
    panel.setActive(false);
    return panel;
}

}  // namespace scenes
