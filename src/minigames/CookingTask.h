#pragma once
// The play of one kitchen step: a few touches (drops and taps), each with its hint hand. While
// the panel is shown, the hand of the first touch not yet done is shown (after its delay, for
// a thing that only becomes ready a moment later); when every touch is done the next button
// is shown. Touches may come in any order; each counts once.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class CookingTask : public rt::Component {
public:
    using Object = rt::Handle<rt::GameObject>;

    std::vector<Object> hints;         // one per touch, in the order a child is shown them
    std::vector<float> hintDelays;     // seconds before a touch's hand shows; none: at once
    Object next;                       // shown once every touch is done
    std::function<void()> onFinished;  // with it (a cheer)
    // When set, next waits for it: it runs once every touch is done and is handed the showing
    // of next, to run when it is over (a dish's celebration).
    std::function<void(std::function<void()> showNext)> beforeNext;

    // Touch `touch` (0-based) is done; repeats and touches out of range change nothing.
    void Done(int touch);
    bool touchDone(int touch) const;
    bool finished() const;

protected:
    void onEnable() override;

private:
    void showHint();

    std::vector<bool> done_;
    int hintGeneration_ = 0;  // a pending hand of an earlier touch is dropped
};
