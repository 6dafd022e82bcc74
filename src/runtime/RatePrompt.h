#pragma once
// The rate-this-game prompt seam. The game counts events toward the prompt's display
// condition and asks the prompt to show; both calls return at once and never call back into
// the caller.
#include <cstdint>
#include <string>

#include "engine/Handle.h"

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
    // Called by the runtime at the end of every frame's passes (for a prompt that waits).
    virtual void afterFrame() {}
};

// Our own prompt. Once `eventsBeforePrompt` events have been counted, the next show request
// opens a small panel on top of the current scene, at most once per run: the question
// "Do you like this game?", a "Rate" button that hands `rateAddress` to the device's
// open-address call (so through the parental gate), and a "Later" button just as big. Either
// button closes it; so does a scene load (the panel belongs to the scene it opened in). It is
// laid out for a view 1000 units high and scaled to the view of the scene's main camera, in
// the middle of it.
//
// It stays away from a child at play: never in the first session (launches are counted in the
// preference "LaunchCount" by countLaunch(), once per process), and never over a step the
// player set off (PlayerCause.h: its tweens, sequences and the scene's waits) or over the
// parental gate: a show request made then waits until they are over, as long as the scene that
// asked is still loaded.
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

    static constexpr const char* kLaunchKey = "LaunchCount";

    void countEvent() override { ++events_; }
    void requestShow() override;
    void afterFrame() override;

    // Counts this launch of the game in the preferences; call once per process.
    void countLaunch();
    // Launches counted so far, this one included once countLaunch() ran.
    int launches() const;
    // A show request waits for the animation the player set off.
    bool waiting() const { return waiting_; }

    int countedEvents() const { return events_; }
    bool shownThisRun() const { return shown_; }
    // The open panel's root object; null while none is shown.
    GameObject* visible() const { return root_.get(); }

    // What the two buttons do.
    void rate();
    void later();

private:
    bool calm();
    void open();
    void close();

    Runtime& runtime_;
    int events_ = 0;
    bool shown_ = false;
    bool waiting_ = false;
    std::uint64_t waitingInLoad_ = 0;  // the scene load the waiting request was made in
    Handle<GameObject> root_;
};

}  // namespace rt
