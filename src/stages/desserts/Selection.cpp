/*
 * Slides the dessert pages past the origin and routes a choice to its scene. A paging press goes
 * through Movenext, which refuses to leave the list, to slide, which locks both buttons and moves
 * two pages at once; slideEnded unlocks them when the arriving page's move is over. The counter
 * changes right after the slide is started, so slideEnded already finds the new page in it.
 */
#include "stages/desserts/Selection.h"

#include <string>

#include "audio/StageSound.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "runtime/RatePrompt.h"
#include "runtime/Runtime.h"
#include "shell/SceneFlow.h"
#include "shell/SceneIndex.h"

namespace {

constexpr float kSlideInSeconds = 1;
constexpr float kSlideSeconds = 0.5f;
constexpr float kOffScreenX = 15;  // world units: one screen width
constexpr int kLastPage = 3;       // the forward button greys out at this page

void setInteractable(const rt::Handle<rt::Button>& button, bool on, const char* field) {
    if (rt::Button* b = rt::need(button, std::string("Selection.") + field)) b->interactable = on;
}

}  // namespace

void Selection::start() {
    runtime().ratePrompt().countEvent();
    runtime().ratePrompt().requestShow();
    if (rt::GameObject* first = page(0))
        rt::Sequence(gameObject()).move(*first, {0, 0, 0}, kSlideInSeconds).start();
}

rt::GameObject* Selection::page(int index) {
    // An index outside the list, such as page 0 of an empty one, gives a log line and null, and
    // callers skip that page's move.
    if (index >= 0 && static_cast<std::size_t>(index) < Scenes.size())
        return rt::need(Scenes[static_cast<std::size_t>(index)],
                        "Selection.Scenes " + std::to_string(index));
    log().info("missing reference: Selection.Scenes " + std::to_string(index));
    return nullptr;
}

void Selection::Movenext(bool moveNext) {
    const int pages = static_cast<int>(Scenes.size());
    if (moveNext && counter + 1 < pages) {
        // Takes the old counter, so it runs before the increment: from page 0, page 0 leaves to x
        // -15 while page 1 comes to the origin.
        slide(counter, counter + 1, -kOffScreenX);
        ++counter;
    } else if (!moveNext && counter - 1 >= 0) {
        slide(counter, counter - 1, kOffScreenX);
        --counter;
    }
    log().info(std::to_string(counter));
}

void Selection::slide(int leaving, int arriving, float leaveX) {
    stage_sound::play("play");
    setInteractable(next, false, "next");
    setInteractable(previous, false, "previous");
    const bool forward = arriving > leaving;
    if (rt::GameObject* out = page(leaving))
        rt::Sequence(gameObject())
            .move(*out, {leaveX, 0, 0}, kSlideSeconds, rt::Ease::Linear)
            .start();
    // The buttons are released by the arriving page's move; without that page they are
    // released after the same time, so paging never stays locked.
    rt::Sequence in(gameObject());
    if (rt::GameObject* arrivingPage = page(arriving))
        in.move(*arrivingPage, {0, 0, 0}, kSlideSeconds, rt::Ease::Linear);
    else
        in.wait(kSlideSeconds);
    // Holds a handle, not a bare pointer, because the component may be gone when the move ends.
    in.call([self = rt::Handle<Selection>(this), forward] {
          if (Selection* s = self.get()) s->slideEnded(forward);
      }).start();
}

// Reads the index of the page that has just arrived.
void Selection::slideEnded(bool forward) {
    // Both are unlocked first, then the one just used is checked again: going from page 2 to 3
    // locks next, while previous stays open because a page now lies behind.
    setInteractable(next, true, "next");
    setInteractable(previous, true, "previous");
    if (forward)
        setInteractable(next, counter != kLastPage, "next");
    else
        setInteractable(previous, counter != 0, "previous");
}

void Selection::choose(int scene) {
    stage_sound::play("Clicked");
    shell::routeTo(runtime(), scene);
}

void Selection::ChocolateCone() {
    choose(scene::ChocolateCone);
}
void Selection::Cone() {
    choose(scene::Cone);
}
void Selection::IceCreamCup() {
    choose(scene::IceCreamCup);
}
void Selection::IceCreamBox() {
    choose(scene::IceCreamBox);
}
