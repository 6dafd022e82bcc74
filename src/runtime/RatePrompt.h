#pragma once
// The rate-this-game prompt seam. The game counts events toward the prompt's display
// condition and asks the prompt to show; both calls return at once and never call back into
// the caller.
#include <string>

#include "runtime/Handle.h"

namespace rt {

class Runtime;
class GameObject;

class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    // One event toward the display condition.
    virtual void countEvent() = 0;
    // Shows the prompt if its condition holds; otherwise does nothing.
    virtual void requestShow() = 0;
};

// Our own prompt. Once `eventsBeforePrompt` events have been counted, the next show request
// opens a small panel on top of the current scene, at most once per run: the question
// "Do you like this game?", a "Rate" button that hands `rateAddress` to the device's
// open-address call, and a "Later" button. Either button closes it; so does a scene load
// (the panel belongs to the scene it opened in). It is laid out for a view 1000 units high
// and scaled to the view of the scene's main camera, in the middle of it.
//
// The panel is made of ordinary scene objects, so the window draws it and tests and the
// autoplay press its buttons like any other: "RatePrompt" (root, an image that takes presses
// so nothing under it is dragged), "RatePromptQuestion" (label), "RatePromptRate" and
// "RatePromptLater" (buttons).
class LocalRatePrompt : public RatePrompt {
public:
    explicit LocalRatePrompt(Runtime& runtime) : runtime_(runtime) {}

    int eventsBeforePrompt = 5;
    std::string rateAddress;  // empty: the rate button only closes the panel

    void countEvent() override { ++events_; }
    void requestShow() override;

    int countedEvents() const { return events_; }
    bool shownThisRun() const { return shown_; }
    // The open panel's root object; null while none is shown.
    GameObject* visible() const { return root_.get(); }

    // What the two buttons do.
    void rate();
    void later();

private:
    void close();

    Runtime& runtime_;
    int events_ = 0;
    bool shown_ = false;
    Handle<GameObject> root_;
};

}  // namespace rt
