#include <functional>

#include "audio/AudioManager.h"
#include "engine/Canvas.h"
#include "engine/Ref.h"
#include "runtime/Runtime.h"
#include "scenes/Kit.h"
#include "scenes/SceneBuilders.h"
#include "services/AdNetwork.h"
#include "services/Translation.h"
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
    // A paragraph a sentence, with room for two lines (translations run longer) or, for the
    // first, three. What the game keeps between launches is in its preference file, one key
    // family a thing: the note seen (StartPolicy, ConsentSet), the launch count of the rating
    // question (LaunchCount) and the stickers won (Sticker.<name>). Nothing else is written.
    const bool showsAds = rt.ads().servesAds();
    struct Paragraph {
        const char* text;
        float height;
    };
    const Paragraph paragraphs[] = {
        {N_("On this device it keeps only that this note was seen, how often the game was "
            "started (for the rating question) and the stickers won."),
         144},
        {N_("It collects nothing about you."), 96},
        {showsAds ? N_("Between scenes it shows advertisements.")
                  : N_("It shows no advertisements and sends nothing anywhere: nothing leaves "
                       "this device."),
         96},
        {N_("Grown-ups can read this note again in the settings."), 96},
    };
    float top = 250;  // under the title, down to the OK button
    int n = 0;
    for (const Paragraph& paragraph : paragraphs) {
        kit::label(rt, &box,
                   {.name = "PrivacyText" + std::to_string(++n),
                    .at = {0, top - paragraph.height / 2, 0},
                    .text = paragraph.text,
                    .fontSize = 34,
                    .size = {1000, paragraph.height},
                    .color = kit::kPanelInk});
        top -= paragraph.height + 4;
    }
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
    // The action keeps a handle instead of a reference, so it can check that the panel still
    // exists before hiding it. The sound is looked up at the press, not while the scene is being
    // built.
    fillNote(rt, panel, [self = rt::Handle<rt::GameObject>(&panel)] {
        if (rt::GameObject* p = self.get()) p->setActive(false);
        if (auto* r = rt::need(AudioManager::instance, "AudioManager.instance")) r->Play("Clicked");
    });
    panel.setActive(false);
    return panel;
}

}  // namespace scenes
