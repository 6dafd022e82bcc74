/*
 * Counts launches in the preferences and opens a small rating panel built from ordinary scene
 * objects. requestShow opens it at once or, while the player's own animations or the gate are
 * active, sets waiting_; afterFrame then tries again each frame until it is calm or the scene
 * changes. Both paths end in open(), which sets shown_ for the rest of the run, and either button
 * ends in close().
 */
#include "runtime/RatePrompt.h"

#include <algorithm>
#include <limits>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Sequence.h"
#include "engine/Text.h"
#include "runtime/Runtime.h"
#include "services/Device.h"
#include "services/Preferences.h"
#include "services/Translation.h"

namespace rt {
namespace {

GameObject& addButton(Runtime& runtime, GameObject& parent, const char* name, const char* sprite,
                      const char* label, Vec3 at) {
    GameObject& object = runtime.createObject(name, &parent);
    object.transform().setLocalPosition(at);
    auto& image = object.addComponent<Image>();
    image.sprite = {sprite};
    image.size = {250, 100};
    auto& text = runtime.createObject(std::string(name) + "Label", &object).addComponent<Text>();
    text.text = label;
    text.fontSize = 40;
    text.size = {250, 100};
    text.color = Color::white();
    object.addComponent<Button>();
    return object;
}

}  // namespace

void LocalRatePrompt::countLaunch() {
    // The count comes from a file anyone may edit: it stops at the largest int instead of
    // overflowing.
    const int n = launches();
    runtime_.prefs().setInt(kLaunchKey, n < std::numeric_limits<int>::max() ? n + 1 : n);
}

int LocalRatePrompt::launches() const {
    // A negative count read from the file counts as none.
    return std::max(0, runtime_.prefs().getInt(kLaunchKey, 0));
}

bool LocalRatePrompt::calm() {
    return !runtime_.tweens().playerStartedRunning() &&
           !runtime_.sequences().playerStartedRunning() &&
           !runtime_.timers().playerStartedPending() && !runtime_.parentalGate().up();
}

void LocalRatePrompt::requestShow() {
    // A request turned down here is not remembered, so the game has to ask again. With the default
    // of 5, a request after four events is dropped and one after the fifth goes on.
    if (shown_ || waiting_ || events_ < eventsBeforePrompt) return;
    if (launches() < 2) return;  // the child's first session is for play only
    if (!calm()) {
        waiting_ = true;
        // The load count rather than the scene index, so that reloading the same scene also ends
        // the wait.
        waitingInLoad_ = runtime_.sceneLoadCount();
        return;
    }
    open();
}

void LocalRatePrompt::afterFrame() {
    if (!waiting_) return;
    // A pending load runs at the end of this same frame and would destroy the panel just opened,
    // with shown_ already spent.
    if (runtime_.sceneLoadCount() != waitingInLoad_ || runtime_.sceneLoadPending()) {
        waiting_ = false;  // the scene that asked is gone
        return;
    }
    if (!calm()) return;
    waiting_ = false;
    open();
}

void LocalRatePrompt::open() {
    // Set on opening, not on an answer: a panel lost to a scene load does not come back in this
    // run.
    shown_ = true;
    GameObject& root = runtime_.createObject("RatePrompt");
    // Laid out for a 1000 unit high screen: scaled to the height the main camera shows, in
    // the middle of its view.
    if (const Camera* cam = runtime_.mainCamera()) {
        // The orthographic size is half the view's height: 500 gives scale 1, 250 gives 0.5.
        const float scale = cam->orthographicSize / 500;
        root.transform().setLocalScale({scale, scale, scale});
        const Vec3 eye = cam->transform().position();
        root.transform().setLocalPosition({eye.x, eye.y, 0});
    }
    // The buttons and labels have no canvas of their own, so this one sorts them too.
    auto& canvas = root.addComponent<Canvas>();
    canvas.sortingLayerName = "Overlay";
    canvas.sortingOrder = 100;
    auto& panel = root.addComponent<Image>();
    panel.sprite = {"ui/panel_small"};
    panel.size = {620, 453};
    auto& question = runtime_.createObject("RatePromptQuestion", &root).addComponent<Text>();
    question.transform().setLocalPosition({0, 80, 0});
    question.text = N_("Do you like this game?");
    question.fontSize = 46;
    question.size = {600, 90};
    GameObject& rateButton =
        addButton(runtime_, root, "RatePromptRate", "ui/wide_green", N_("Rate"), {-140, -80, 0});
    GameObject& laterButton =
        addButton(runtime_, root, "RatePromptLater", "ui/wide_blue", N_("Later"), {140, -80, 0});
    // The handlers keep a plain pointer to this prompt, which must outlive the panel.
    rateButton.getComponent<Button>()->onClick([this] { rate(); });
    laterButton.getComponent<Button>()->onClick([this] { later(); });
    root_ = &root;
}

void LocalRatePrompt::rate() {
    if (!root_) return;
    if (!rateAddress.empty()) runtime_.device().openUrl(rateAddress);
    close();
}

void LocalRatePrompt::later() {
    close();
}

void LocalRatePrompt::close() {
    // The handle is empty when a scene load has already taken the panel; closing again then does
    // nothing.
    if (GameObject* root = root_.get()) runtime_.destroy(*root);
    root_.reset();
}

}  // namespace rt
