#pragma once
// A UI button: a press and release over it (its Image, or its own size) is a click, which runs
// the click handlers in the order they were added.
#include <functional>
#include <vector>

#include "engine/Copyable.h"
#include "engine/Math.h"

namespace rt {

class Button : public Copyable<Button> {
public:
    bool interactable = true;
    Vec2 size{0, 0};  // hit size when the object has no Image

    void onClick(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    void clearHandlers() { handlers_.clear(); }
    // Runs the handlers (a copy of the list, so a handler may add or clear handlers).
    void click();
    Rect hitBounds() const;

private:
    std::vector<std::function<void()>> handlers_;
};

}  // namespace rt
