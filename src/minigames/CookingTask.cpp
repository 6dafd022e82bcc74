/*
 * Keeps one done flag per hint and, after each change, moves the hand to the first flag still
 * false. Flags are resized to the hints before showHint runs, since it indexes both lists
 * together. The last touch leads to the next button, directly or through beforeNext.
 */
#include "minigames/CookingTask.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"

void CookingTask::onEnable() {
    done_.resize(hints.size(), false);
    showHint();
}

bool CookingTask::touchDone(int touch) const {
    return touch >= 0 && static_cast<std::size_t>(touch) < done_.size() &&
           done_[static_cast<std::size_t>(touch)];
}

bool CookingTask::finished() const {
    for (bool d : done_)
        if (!d) return false;
    // A task without hints does not count as finished.
    return !done_.empty();
}

void CookingTask::Done(int touch) {
    done_.resize(hints.size(), false);
    if (touch < 0 || static_cast<std::size_t>(touch) >= done_.size() || touchDone(touch)) return;
    done_[static_cast<std::size_t>(touch)] = true;
    showHint();
    if (!finished()) return;
    const auto showNext = [n = next] {
        if (rt::GameObject* o = rt::need(n, "CookingTask.next")) o->setActive(true);
    };
    // Without beforeNext the button shows before onFinished runs; with it, onFinished runs first
    // and the callback decides when the button shows.
    if (!beforeNext) showNext();
    if (onFinished) onFinished();
    if (beforeNext) beforeNext(showNext);
}

void CookingTask::showHint() {
    const int generation = ++hintGeneration_;
    std::size_t first = done_.size();
    for (std::size_t i = 0; i < done_.size(); ++i) {
        if (rt::GameObject* h = hints[i].get()) h->setActive(false);
        if (first == done_.size() && !done_[i]) first = i;
    }
    if (first == done_.size()) return;
    const float delay = first < hintDelays.size() ? hintDelays[first] : 0.f;
    const auto reveal = [this, first, generation] {
        // If touch 0's hand waits 2 s but the touch is done after 1 s, the generation has moved on
        // and the old reveal stops here.
        if (generation != hintGeneration_) return;
        if (rt::GameObject* h = rt::need(hints[first], "CookingTask.hints")) h->setActive(true);
    };
    if (delay > 0)
        startRoutine(delay, rt::TimeKind::Scaled, reveal);
    else
        reveal();
}
