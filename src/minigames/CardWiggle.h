#pragma once
// The memory match's hint for a child who waits (IdleHint.h): one face-down card that could be
// turned now wiggles on its place, a few quick turns about its middle, and lies still again.
// Each nudge picks another card. No card wiggles while a panel covers the board (the intro,
// the time-out, the win) or while the child touches the screen; a touch stops a wiggle at once.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "interaction/IdleHint.h"

class CardWiggle : public IdleHint {
public:
    std::vector<rt::Handle<rt::GameObject>> cards;   // the board's cards (Check.h)
    std::vector<rt::Handle<rt::GameObject>> covers;  // panels that cover the board when shown
    static constexpr float kSeconds = 1.2f;          // one wiggle
    static constexpr float kDegrees = 9;             // its widest turn either way
    static constexpr int kTurns = 3;                 // back and forth

    // The card wiggling now, or null.
    rt::GameObject* wiggling() const { return left_ > 0 ? card_.get() : nullptr; }

    bool ready() const override;
    void nudge() override;
    bool nudging() const override { return wiggling() != nullptr; }
    rt::Vec3 pointAt() const override;

protected:
    void update() override;

private:
    rt::GameObject* candidate() const;  // the next card a wiggle may show
    void stop();

    rt::Handle<rt::GameObject> card_;
    float left_ = 0;
    std::size_t turn_ = 0;
};
