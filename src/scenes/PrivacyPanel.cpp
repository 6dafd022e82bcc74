/*
 * Builds the privacy note as a dimmed canvas in two variants that share one body, fillNote, and
 * differ in what its buttons run. One variant puts a PrivacyPolicy component on the panel and lets
 * it handle closing; the other switches the panel off with a lambda and asks for a click sound.
 * Both set the panel's active state after its content is built and return the panel by reference.
 */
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
    auto& box =
        kit::image(rt, panel, "PrivacyBox", "ui/panel", {0, 0, 0}, {1150, 820}).gameObject();
    kit::label(rt, box, "PrivacyTitle", N_("Privacy"), {0, 300, 0}, 80);
    // A paragraph a sentence, each with room for two lines (translations run longer).
    const char* paragraphs[] = {
        N_("Scoop Studio keeps two small settings on this device, only so that it knows this "
           "note has been seen."),
        N_("It collects nothing about you."),
        N_("Between scenes it shows advertisements."),
        N_("Grown-ups can read this note again in the settings."),
    };
    // The four paragraphs sit at y 175, 75, -25 and -125; a step of 100 leaves 4 units between
    // boxes 96 high.
    float y = 175;
    int n = 0;
    for (const char* paragraph : paragraphs) {
        kit::label(rt, box, "PrivacyText" + std::to_string(++n), paragraph, {0, y, 0}, 34,
                   {1050, 96});
        y -= 100;
    }
    kit::button(rt, box, "PrivacyOkButton", "ui/yes", {0, -290, 0}, {170, 170}, close);
    kit::button(rt, box, "PrivacyCloseButton", "ui/close", {500, 335, 0}, {130, 130}, close);
}

}  // namespace

rt::GameObject& addPrivacyPanel(rt::Runtime& rt, int order, bool shownAtStart) {
    auto& panel = kit::canvas(rt, "PrivacyPanel", order);
    auto& policy = panel.addComponent<PrivacyPolicy>();
    fillNote(rt, panel, kit::on(policy, &PrivacyPolicy::OnDisablePolicy));
    panel.setActive(shownAtStart);
    return panel;
}

rt::GameObject& addPrivacyNote(rt::Runtime& rt, int order) {
    auto& panel = kit::canvas(rt, "PrivacyPanel", order);
    // The lambda keeps a Handle instead of the reference, and a null result from get() skips the
    // hiding; the sound is tried either way.
    fillNote(rt, panel, [self = rt::Handle<rt::GameObject>(&panel)] {
        if (rt::GameObject* p = self.get()) p->setActive(false);
        if (auto* r = rt::need(AudioManager::instance, "AudioManager.instance")) r->Play("Clicked");
    });
    panel.setActive(false);
    return panel;
}

}  // namespace scenes
